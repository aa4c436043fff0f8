/*
 * Reads table text and splits it into rows for the templates that build records. ReadWholeFile
 * throws on failure, while ParseTableRows logs the reason and returns false, leaving the throw to
 * its caller.
 */
#include "Vexlo/Table/TableData.h"

#include <fstream>
#include <sstream>

#include "Engine/Core/FileRead.h"

namespace Vexlo {

std::string ReadWholeFile(const std::string& path) {
  std::string why;
  std::optional<std::string> text = Engine::ReadRegularFile(path, Engine::kDataFileMax, why);
  if (!text) throw Engine::Error("Can not read the table file " + path + (why.empty() ? "" : ": " + why));
  return std::move(*text);
}

std::string Excerpt(const std::string& text) {
  constexpr size_t kLimit = 200;
  if (text.size() <= kLimit) return text;
  // Leaves 3 bytes for the dots, then backs over UTF-8 continuation bytes so that no character is
  // split.
  size_t cut = kLimit - 3;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

bool ParseTableRows(const std::string& textJson, const std::function<void(size_t, const boost::json::value&)>& row) {
  boost::json::monotonic_resource arena;
  boost::system::error_code ec;
  const boost::json::value json = boost::json::parse(textJson, ec, &arena);
  if (ec) {
    Engine::Log::Error("The table text is not JSON: " + ec.message());
    return false;
  }
  if (!json.is_array()) {
    Engine::Log::Error("The table text is not one JSON array of rows");
    return false;
  }
  // A full pass before the first callback: with a bad last row, no row is handed out.
  for (const auto& element : json.get_array()) {
    if (!element.is_object() && !element.is_null()) {
      Engine::Log::Error("A row of the table is not a JSON object");
      return false;
    }
  }
  size_t i = 0;
  for (const auto& element : json.get_array()) row(i++, element);
  return true;
}

}  // namespace Vexlo
