#include "Vexlo/Table/TableData.h"

#include <fstream>
#include <sstream>

namespace Vexlo {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Engine::Error("Can not read the table file " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<std::vector<boost::json::value>> ParseTableRows(const std::string& textJson) {
  boost::system::error_code ec;
  boost::json::value json = boost::json::parse(textJson, ec);
  if (ec) {
    Engine::Log::Error("The table text is not JSON: " + ec.message());
    return std::nullopt;
  }
  if (!json.is_array()) {
    Engine::Log::Error("The table text is not one JSON array of rows");
    return std::nullopt;
  }
  std::vector<boost::json::value> rows;
  rows.reserve(json.get_array().size());
  for (auto& row : json.get_array()) {
    if (!row.is_object() && !row.is_null()) {
      Engine::Log::Error("A row of the table is not a JSON object");
      return std::nullopt;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Vexlo
