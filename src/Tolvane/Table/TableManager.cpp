#include "Tolvane/Table/TableManager.h"

#include <cmath>
#include <map>
#include <unordered_map>

#include "Engine/Core/Runtime.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {
namespace {

template <class T>
using Table = Vexlo::TableData<T>;

// Member order is load order.
struct Tables {
  Table<PlayerLvUpTableData> playerLvUp{"playerLv", "Json/PlayerLvUpTableData"};
  Table<ItemTableData> item{"itemId", "Json/ItemTableData"};
  Table<ItemAttributeTableData> itemAttribute{"itemAttributeId", "Json/ItemAttributeTableData"};
  Table<StoreItemTableData> storeItem{"shopItemId", "Json/StoreItemTableData"};
  Table<CareerTableData> career{"careerId", "Json/CareerTableData"};
  Table<SkillTableData> skill{"skillId", "Json/SkillTableData"};
  Table<BufferTableData> buffer{"bufferId", "Json/BufferTableData"};
  Table<EnemyTableData> enemy{"enemyId", "Json/EnemyTableData"};
  Table<MapTableData> map{"mapId", "Json/MapTableData"};
  Table<QuestTableData> quest{"questId", "Json/QuestTableData"};

  // The skill rows of each type by level, first row of a level kept.
  std::unordered_map<int32_t, std::map<int64_t, const SkillTableData*>> skillLevels;

  Tables() {
    // The first row wins because emplace ignores a level already present. The index only borrows
    // pointers; the skill table's rows own the data.
    for (const auto& row : skill.Rows())
      skillLevels[static_cast<int32_t>(row->skillType)].emplace(row->skillLv, row.get());
    // LanguageAssets() has its own static list, so this call does not re-enter Get().
    for (const std::string& path : TableManager::LanguageAssets()) Vexlo::VxLanguageManager::AddTable(path);
  }
};

// The tables are read once per data folder and kept across restarts. What a
// first use did at a start is still done after each restart: the language
// manager starts (reading or storing the language choice) when a table is first
// asked for.
struct Started {};

Engine::DataCache<Tables>& Cache() {
  static Engine::DataCache<Tables> tables;
  return tables;
}

const Tables& Get() {
  static Engine::Lazy<Started> started;
  const Tables& held = Cache().Get();
  if (!started.Built()) [[unlikely]] {
    (void)Vexlo::VxLanguageManager::schema();
    started.Get();
  }
  return held;
}

}  // namespace

void TableManager::Preload() { (void)Cache().Get(); }

const Table<PlayerLvUpTableData>& TableManager::playerLvUp() { return Get().playerLvUp; }
const Table<ItemTableData>& TableManager::item() { return Get().item; }
const Table<ItemAttributeTableData>& TableManager::itemAttribute() { return Get().itemAttribute; }
const Table<StoreItemTableData>& TableManager::storeItem() { return Get().storeItem; }
const Table<CareerTableData>& TableManager::career() { return Get().career; }
const Table<SkillTableData>& TableManager::skill() { return Get().skill; }
const Table<BufferTableData>& TableManager::buffer() { return Get().buffer; }
const Table<EnemyTableData>& TableManager::enemy() { return Get().enemy; }
const Table<MapTableData>& TableManager::map() { return Get().map; }
const Table<QuestTableData>& TableManager::quest() { return Get().quest; }

// With rows at levels 1, 3 and 5, level 3 gives row 3, levels 4 and 4.5 also give row 3, level 9
// gives row 5 and level 0.5 gives nothing.
const SkillTableData* TableManager::SkillRowAtLevel(SkillType type, float level) {
  const auto& byType = Get().skillLevels;
  const auto it = byType.find(static_cast<int32_t>(type));
  // NaN compares false with everything, so it would slip past the upper check and reach the
  // integer casts.
  if (it == byType.end() || std::isnan(level)) return nullptr;
  const auto& levels = it->second;
  if (levels.empty()) return nullptr;
  // Settling levels past the end here also keeps huge positive values away from the casts below.
  if (level > static_cast<float>(levels.rbegin()->first)) return levels.rbegin()->second;
  // An exact level first (a level with a fraction matches no row exactly).
  const double floor = std::floor(static_cast<double>(level));
  if (floor == level) {
    if (auto exact = levels.find(static_cast<int64_t>(floor)); exact != levels.end()) return exact->second;
  }
  // Else the highest row strictly below the level.
  auto above = levels.lower_bound(static_cast<int64_t>(std::ceil(static_cast<double>(level))));
  if (above == levels.begin()) return nullptr;
  return std::prev(above)->second;
}

// Reaching the table first also means the language assets are registered before Name() looks up
// its key.
std::string TableManager::GetItemAttributeName(int64_t id) { return itemAttribute().Find(id).Name(); }

const std::vector<std::string>& TableManager::LanguageAssets() {
  static const std::vector<std::string> paths = {"Json/LanguageEnum",   "Json/LanguageAttribute", "Json/LanguageItem",
                                                 "Json/LanguageCareer", "Json/LanguageSkill",     "Json/LanguageMap",
                                                 "Json/LanguageQuest",  "Json/LanguageEnemy"};
  return paths;
}

}  // namespace Tolvane
