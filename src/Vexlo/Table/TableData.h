#pragma once
// The tables of the game: a VxTableData whose text comes from the text assets
// by resource path ("Json/ItemTableData").
#include "Engine/Resources/Resources.h"
#include "Vexlo/Table/VxTableData.h"

namespace Vexlo {

// Parses a table asset and calls `row(index, value)` for each row (a JSON
// object, or null for an empty element); false when the text is not one JSON
// array of objects (the reason goes to the log). The values live only during
// the call: the parse uses one arena for the whole asset.
bool ParseTableRows(const std::string& textJson, const std::function<void(size_t, const boost::json::value&)>& row);

// The text as an error quotes it: whole when short, else its first 200 bytes
// (cut at a character boundary) and "...".
std::string Excerpt(const std::string& text);

template <class T>
class TableData : public VxTableData<T> {
 public:
  TableData() = default;
  explicit TableData(std::string key) : VxTableData<T>(std::move(key)) {}
  TableData(std::string key, const std::string& jsonPath) : VxTableData<T>(std::move(key)) { this->AddTable(jsonPath); }

 protected:
  std::string ImportJson(const std::string& jsonPath) override {
    std::optional<std::string> text = Engine::Resources::LoadText(jsonPath);
    if (!text) throw Engine::Error("Resources load json path fail, TableData::ImportJson jsonPath = " + jsonPath);
    return std::move(*text);
  }

  std::optional<std::vector<std::optional<T>>> ParseObjectArrayFromJson(const std::string& textJson) override {
    const auto fail = [&] {
      return Engine::Error("JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = " +
                           Excerpt("{\"items\":" + textJson + "}"));
    };
    std::vector<std::optional<T>> records;
    const std::string where = Engine::Json::ShortName<T>();
    const bool ok = ParseTableRows(textJson, [&](size_t i, const boost::json::value& json) {
      records.emplace_back();
      if (json.is_null()) return;
      try {
        Engine::Json::ReadValue(json, records.back().emplace(), where);
      } catch (const Engine::ParseError& e) {
        Engine::Log::Error(Engine::Format("Row {0} of the table: {1}", i, e.what()));
        throw fail();
      }
    });
    if (!ok) throw fail();
    return records;
  }
};

}  // namespace Vexlo
