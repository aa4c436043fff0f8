#pragma once
// A data folder read the way the game reads it (one JSON array of row objects
// per asset, rows keyed by one field, a later row under a key replacing the
// earlier one in place), with every deviation reported on the way: a missing
// or unparsable asset, a row that is not an object, a member of the wrong
// kind, a member the record lacks, a row without its key, a repeated key.
#include <boost/json.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "App/tolvane-data/Problem.h"
#include "Engine/Json/Record.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/LanguageData.h"

namespace Tolvane::DataCheck {

// One asset's rows as the game would hold them.
template <class T>
struct LoadedTable {
  std::string resource;  // "Json/ItemTableData"
  std::string file;      // "Json/ItemTableData.json"
  std::string keyName;
  bool present = false;           // the asset exists and was read
  bool usable = false;            // it is one JSON array, so the rows below are what it holds
  std::vector<T> rows;            // table order
  std::vector<std::string> keys;  // the key text of each row
  std::vector<size_t> positions;  // where each row stands in the asset's array
  std::unordered_map<std::string, size_t> index;

  const T* Find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &rows[it->second];
  }
  const T* Find(int64_t id) const { return Find(std::to_string(id)); }
  bool Has(int64_t id) const { return Find(id) != nullptr; }
};

struct LanguageRowRef {
  size_t asset;  // position in DataSet::language
  size_t row;
};

struct DataSet {
  LoadedTable<PlayerLvUpTableData> playerLvUp;
  LoadedTable<ItemTableData> item;
  LoadedTable<ItemAttributeTableData> itemAttribute;
  LoadedTable<StoreItemTableData> storeItem;
  LoadedTable<CareerTableData> career;
  LoadedTable<SkillTableData> skill;
  LoadedTable<BufferTableData> buffer;
  LoadedTable<EnemyTableData> enemy;
  LoadedTable<MapTableData> map;
  LoadedTable<QuestTableData> quest;
  // "Json/LanguageTable" first, then the row-text assets in the order the game merges them.
  std::vector<LoadedTable<Vexlo::LanguageTableData>> language;
  // The merged language table: each key's winning row (a later asset replaces an earlier one).
  std::unordered_map<std::string, LanguageRowRef> texts;

  size_t AssetCount() const { return 10 + language.size(); }
  size_t RowCount() const;
  const Vexlo::LanguageTableData* Text(const std::string& key) const;
  const std::string& TextFile(const std::string& key) const;
};

// Reads every asset of the folder; problems of reading go to `report`.
DataSet LoadDataSet(const std::filesystem::path& folder, Report& report);

// The resource paths of every asset a data folder must hold, in load order.
std::vector<std::string> AssetPaths();

// ---- reading one asset ----------------------------------------------------------

struct AssetRead {
  bool present = false;  // the file exists and was read
  bool usable = false;   // it is one JSON array
};

// Reads the asset and calls `row` for each element that is a JSON object; the
// asset's own problems (missing, not JSON, not one array, an element that is
// not an object, no rows) go to `report`.
AssetRead ReadAsset(const std::filesystem::path& folder, const std::string& resource, Report& report,
                    const std::function<void(size_t, const boost::json::object&)>& row);

// "data[3]", the position form of a row without a usable key.
std::string RowPosition(size_t i);

template <class T>
void LoadTable(const std::filesystem::path& folder, const std::string& resource, const std::string& keyName,
               LoadedTable<T>& table, Report& report) {
  table.resource = resource;
  table.file = resource + ".json";
  table.keyName = keyName;
  const AssetRead read = ReadAsset(folder, resource, report, [&](size_t i, const boost::json::object& object) {
    T record{};
    std::optional<std::string> key;
    std::string label = RowPosition(i);
    if (const auto* member = object.if_contains(keyName)) {
      Engine::Json::VisitField(record, keyName, [&](auto& field) {
        try {
          Engine::Json::ReadValue(*member, field, keyName);
          key = Engine::Json::FieldText(record, keyName);
        } catch (const Engine::ParseError& e) {
          report.Add(table.file, label, keyName, std::string(e.what()) + "; the game cannot load this asset");
        }
      });
      if (key && key->empty()) {
        report.Add(table.file, label, keyName, "the key is empty; the game leaves the row out");
        key.reset();
      }
      if (key) label = *key;
    } else {
      bool textKey = false;
      Engine::Json::VisitField(record, keyName, [&](const auto& field) {
        textKey = std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>;
      });
      report.Add(
          table.file, label, keyName,
          "the row has no " + keyName + (textKey ? "; the game leaves it out" : ", so the game files it under 0"));
    }
    boost::mp11::mp_for_each<Engine::Json::Members<T>>([&](auto d) {
      if (d.name == keyName) return;
      const auto* member = object.if_contains(d.name);
      if (!member) return;
      try {
        Engine::Json::ReadValue(*member, record.*d.pointer, d.name);
      } catch (const Engine::ParseError& e) {
        report.AddUnreadable(table.file, label, d.name, std::string(e.what()) + "; the game cannot load this asset");
      }
    });
    for (const auto& member : object) {
      const std::string name(member.key());
      if (!Engine::Json::HasField<T>(name))
        report.Add(table.file, label, name,
                   "not a field of " + Engine::Json::ShortName<T>() + "; the game ignores it (a misspelt name?)");
    }
    if (!key) return;
    if (auto it = table.index.find(*key); it != table.index.end()) {
      report.Add(table.file, label, keyName,
                 "the key " + *key + " is used again; this row replaces the earlier one (" +
                     RowPosition(table.positions[it->second]) + ") and the earlier row is lost");
      table.rows[it->second] = std::move(record);
      return;
    }
    table.index.emplace(*key, table.rows.size());
    table.rows.push_back(std::move(record));
    table.keys.push_back(*key);
    table.positions.push_back(i);
  });
  table.present = read.present;
  table.usable = read.usable;
}

}  // namespace Tolvane::DataCheck
