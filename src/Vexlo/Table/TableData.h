#pragma once
// The tables of the game: a VxTableData whose text comes from the text assets
// by resource path ("Json/ItemTableData").
#include "Engine/Resources/Resources.h"
#include "Vexlo/Table/VxTableData.h"

namespace Vexlo {

// Parses a table asset's rows; nothing when the text is not one JSON array of
// objects (the reason goes to the log).
std::optional<std::vector<boost::json::value>> ParseTableRows(const std::string& textJson);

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
      return Engine::Error("JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = {\"items\":" + textJson + "}");
    };
    std::optional<std::vector<boost::json::value>> rows = ParseTableRows(textJson);
    if (!rows) throw fail();
    std::vector<std::optional<T>> records(rows->size());
    for (size_t i = 0; i < rows->size(); ++i) {
      if ((*rows)[i].is_null()) continue;
      try {
        T record{};
        Engine::Json::ReadValue((*rows)[i], record, Engine::Json::ShortName<T>());
        records[i] = std::move(record);
      } catch (const Engine::ParseError& e) {
        Engine::Log::Error(Engine::Format("Row {0} of the table: {1}", i, e.what()));
        throw fail();
      }
    }
    return records;
  }
};

}  // namespace Vexlo
