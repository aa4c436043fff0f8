/*
 * Checks the enemy, map and quest tables against the rules the game relies on and files each
 * breach in a Report under table file, row key and field. The three checks run independently over
 * one DataSet and change nothing in it. Each gives up at once when its own table is not usable,
 * and looks ids up in another table only when that one is usable. Maps need the most work: their
 * id lists are stored as JSON text, which IdArray has to parse first, and their unlock lists form
 * a graph that is walked from map 1.
 */
#include <map>
#include <set>

#include "App/tolvane-data/CheckSupport.h"
#include "App/tolvane-data/GameTableChecks.h"
#include "Tolvane/Quest/QuestSchema.h"
#include "Tolvane/Quest/QuestService.h"

namespace Tolvane::DataCheck {
namespace {

// The ids of a map's text field, or nothing when it is not a JSON array of integers.
std::optional<std::vector<int64_t>> IdArray(const std::string& text) {
  // Parsing with an error code turns malformed text into a result instead of an exception. Empty
  // text fails here too, while "[]" passes and gives an empty list; CheckMaps relies on that
  // difference.
  boost::system::error_code ec;
  const boost::json::value json = boost::json::parse(text, ec);
  if (ec || !json.is_array()) return std::nullopt;
  std::vector<int64_t> ids;
  try {
    // An element that does not fit int64_t, such as a string, throws here, so one bad element
    // rejects the whole list and no partial list gets out.
    Engine::Json::ReadValue(json, ids, "ids");
  } catch (const Engine::ParseError&) {
    return std::nullopt;
  }
  return ids;
}

// Keeps report lines short: 40 bytes are shown whole, while 41 are cut to the first 37 plus "...",
// which is 40 again.
std::string Quoted(const std::string& text) {
  std::string shown = text.size() > 40 ? text.substr(0, 37) + "..." : text;
  return "\"" + shown + "\"";
}

}  // namespace

// ---- enemies and maps -----------------------------------------------------------------

void CheckEnemies(const DataSet& data, Report& report) {
  const auto& t = data.enemy;
  if (!t.usable) return;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const EnemyTableData& row = t.rows[i];
    // Keys and rows run in parallel, so index i must name the same row in both.
    const std::string& key = t.keys[i];
    if (row.enemyId == 0)
      report.Add(t.file, key, "enemyId", "enemy id 0 is the player's own fighter; no enemy row may use it");
    if (row.hpMax <= 0)
      report.Add(
          t.file, key, "hpMax",
          "hpMax " + Num(int64_t{row.hpMax}) + ": a fighter whose hpMax is 0 or less raises an error when it acts");
    // Without the usable test, an unusable skill table would make every skill id here look
    // missing. Ids of 0 or less are passed over for skills only; the drops below get no such
    // exemption.
    if (data.skill.usable)
      for (int64_t id : row.skillIds)
        if (id > 0 && !data.skill.Has(id))
          report.Add(t.file, key, "skillIds", "skill " + Num(id) + " has no row in SkillTableData");
    if (data.item.usable)
      for (int64_t id : row.itemDrops)
        if (!data.item.Has(id))
          report.Add(t.file, key, "itemDrops",
                     "item " + Num(id) + " has no row in ItemTableData (a kill drops one of them)");
  }
}

void CheckMaps(const DataSet& data, Report& report) {
  const auto& t = data.map;
  if (!t.usable) return;
  // Reported once here; the reachability test at the end is skipped in this case, as it would
  // otherwise blame every row for the same cause.
  if (!t.Has(1)) report.Add(t.file, "1", "mapId", "map 1 has no row; a new player starts with map 1 unlocked");

  // One ten-kilometre stretch of a map: its three columns as pointers to members, each beside the
  // column name that a report shows. This lets one loop handle all the segments.
  struct Segment {
    const char* enemies;
    std::string MapTableData::*enemyIds;
    const char* boss;
    int64_t MapTableData::*bossId;
    const char* drops;
    std::string MapTableData::*itemDrop;
  };
  using M = MapTableData;
  // The numbers in the names must stay in step within a line: the second segment pairs enemyIds11
  // with boosId20 and itemDrop20km. A wrong pairing would still compile and report the wrong
  // column.
  const Segment segments[] = {
      {"enemyIds01", &M::enemyIds01, "boosId10", &M::boosId10, "itemDrop10km", &M::itemDrop10km},
      {"enemyIds11", &M::enemyIds11, "boosId20", &M::boosId20, "itemDrop20km", &M::itemDrop20km},
      {"enemyIds21", &M::enemyIds21, "boosId30", &M::boosId30, "itemDrop30km", &M::itemDrop30km},
      {"enemyIds31", &M::enemyIds31, "boosId40", &M::boosId40, "itemDrop40km", &M::itemDrop40km},
      {"enemyIds41", &M::enemyIds41, "boosId50", &M::boosId50, "itemDrop50km", &M::itemDrop50km},
      {"enemyIds51", &M::enemyIds51, "boosId60", &M::boosId60, "itemDrop60km", &M::itemDrop60km},
      {"enemyIds61", &M::enemyIds61, "boosId70", &M::boosId70, "itemDrop70km", &M::itemDrop70km},
      {"enemyIds71", &M::enemyIds71, "boosId80", &M::boosId80, "itemDrop80km", &M::itemDrop80km},
      {"enemyIds81", &M::enemyIds81, "boosId90", &M::boosId90, "itemDrop90km", &M::itemDrop90km},
      {"enemyIds91", &M::enemyIds91, "boosId100", &M::boosId100, "itemDrop100km", &M::itemDrop100km},
  };

  // For each map id, the maps that completing it opens. It is filled row by row and can be walked
  // only after the loop, since a map may list one from a later row.
  std::map<int64_t, std::vector<int64_t>> unlocks;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const MapTableData& row = t.rows[i];
    const std::string& key = t.keys[i];
    // Reports a field that is not a JSON array of ids and returns its ids.
    const auto ids = [&](const std::string& text, const char* field) {
      // The result keeps "unreadable" (nothing) apart from "readable but empty", so a caller can
      // avoid reporting the same field twice.
      std::optional<std::vector<int64_t>> parsed = IdArray(text);
      if (!parsed)
        report.Add(
            t.file, key, field,
            (text.empty() ? std::string("the field is empty; it must hold") : "the text " + Quoted(text) + " is not") +
                " a JSON array of ids, such as [1001,1002,1003]");
      return parsed;
    };
    for (const Segment& s : segments) {
      const std::optional<std::vector<int64_t>> parsed = ids(row.*s.enemyIds, s.enemies);
      const std::vector<int64_t> enemies = parsed.value_or(std::vector<int64_t>{});
      // Only a list that was parsed can be called empty; an unreadable one was already reported by
      // ids. An enemy id of 0 inside the list is reported even if the enemy table has a row 0.
      if (parsed && enemies.empty())
        report.Add(t.file, key, s.enemies,
                   "the segment has no enemies; its kilometres would meet enemy 0, which has no row");
      if (data.enemy.usable)
        for (int64_t id : enemies)
          if (!data.enemy.Has(id) || id == 0)
            report.Add(t.file, key, s.enemies, "enemy " + Num(id) + " has no row in EnemyTableData");
      // A boss of 0 is wrong whatever the enemy table holds, so it is tested before asking whether
      // that table is usable.
      const int64_t boss = row.*s.bossId;
      if (boss == 0)
        report.Add(t.file, key, s.boss, "the segment has no boss (0); its tenth kilometre would meet enemy 0");
      else if (data.enemy.usable && !data.enemy.Has(boss))
        report.Add(t.file, key, s.boss, "boss " + Num(boss) + " has no row in EnemyTableData");
      // An empty drop list is accepted, unlike an empty enemy list. Unreadable text becomes an
      // empty list after its report, so the loop has nothing to look up.
      const std::vector<int64_t> drops = ids(row.*s.itemDrop, s.drops).value_or(std::vector<int64_t>{});
      if (data.item.usable)
        for (int64_t id : drops)
          if (!data.item.Has(id)) report.Add(t.file, key, s.drops, "item " + Num(id) + " has no row in ItemTableData");
    }
    const std::vector<int64_t> next = ids(row.unlockMapIds, "unlockMapIds").value_or(std::vector<int64_t>{});
    for (int64_t id : next)
      if (!t.Has(id)) report.Add(t.file, key, "unlockMapIds", "map " + Num(id) + " has no row in MapTableData");
    // Ids without a row are stored too. They do no harm in the walk below, which finds no entry
    // for them and goes no further.
    unlocks[row.mapId] = next;
  }
  // Every map must be reachable: map 1 is open from the start, the others open when a map listing them is completed.
  std::set<int64_t> reached;
  // The maps still to visit, used as a stack; the order does not matter, because only the set of
  // reached maps is read afterwards.
  std::vector<int64_t> open = {1};
  while (!open.empty()) {
    const int64_t id = open.back();
    open.pop_back();
    // Stops at a map already visited, which is what ends the walk on a cycle. If map 1 lists 2 and
    // map 2 lists 1, the walk takes 1, then 2, then 1 again, which is skipped, and the stack is
    // empty.
    if (!reached.insert(id).second) continue;
    if (auto it = unlocks.find(id); it != unlocks.end())
      for (int64_t n : it->second) open.push_back(n);
  }
  if (t.Has(1))
    for (size_t i = 0; i < t.rows.size(); ++i)
      if (!reached.count(t.rows[i].mapId))
        report.Add(t.file, t.keys[i], "mapId",
                   "no map reachable from map 1 lists this map in its unlockMapIds, so the player can never walk it");
}

// ---- quests -------------------------------------------------------------------------

void CheckQuests(const DataSet& data, Report& report) {
  const auto& t = data.quest;
  if (!t.usable) return;
  // Each row adds to these totals whatever else is wrong with it; they are compared with the
  // numbers the quest service draws once all rows are read.
  int daily = 0, weekly = 0;
  bool anyRoad = false;     // a distance or completion quest of any road (map 0)
  std::set<int64_t> roads;  // the maps that distance or completion quests name
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const QuestTableData& row = t.rows[i];
    const std::string& key = t.keys[i];
    const int32_t run = static_cast<int32_t>(row.runType);
    if (row.runType == RunType::DayLoop)
      ++daily;
    else if (row.runType == RunType::WeekLoop)
      ++weekly;
    else
      report.Add(t.file, key, "runType",
                 "runType " + Num(int64_t{run}) + ": only daily (1) and weekly (2) quests are ever drawn");
    const int32_t type = static_cast<int32_t>(row.questType);
    const std::string typeName = Engine::Json::EnumName(row.questType);
    // Each quest type gives mapId and needNumber its own meaning, so the tests differ by type. The
    // tests after the switch apply to every type.
    switch (row.questType) {
      case QuestType::CountDead:
      case QuestType::CountCritical:
      case QuestType::CountMiss:
      case QuestType::CountEnemyKill:
      case QuestType::CountCareerUp:
      case QuestType::CountCareerChange:
        if (row.mapId != 0)
          report.Add(
              t.file, key, "mapId",
              "mapId " + Num(row.mapId) + ": " + typeName + " quests count only with mapId 0, so it never counts");
        break;
      case QuestType::OverPlayerValue: {
        // The number is taken from the enum as stored, so a value outside the named ones still
        // reaches the range test and can be shown.
        const int32_t v = static_cast<int32_t>(row.basicValueType);
        if (v < 1 || v > 25)
          report.Add(t.file, key, "basicValueType",
                     "basicValueType " + Num(int64_t{v}) + " names no attribute (1 to 25); the quest never counts");
        break;
      }
      case QuestType::MapMove:
      case QuestType::MapComplete:
        // Notes which roads are covered. A single any-road quest covers them all, and the per-map
        // test after the loop is then not needed.
        if (row.mapId == QuestService::kAnyRoad)
          anyRoad = true;
        else
          roads.insert(row.mapId);
        if (row.mapId != QuestService::kAnyRoad && data.map.usable && !data.map.Has(row.mapId))
          report.Add(t.file, key, "mapId", "map " + Num(row.mapId) + " has no row in MapTableData");
        // The limit is 100 km x 10 = 1000: a needNumber of 1000 can still be met, 1001 cannot.
        // Completion quests are not held to it.
        if (row.questType == QuestType::MapMove && row.needNumber > 1000)
          report.Add(
              t.file, key, "needNumber",
              "needNumber " + Num(int64_t{row.needNumber}) +
                  ": a walk reports its distance as kilometres x 10, at most 1000, so the quest never completes");
        break;
      case QuestType::EquipUpValue:
        report.Add(t.file, key, "questType",
                   "questType 300 (EquipUpValue) is counted by nothing, so the quest can never be completed");
        break;
      case QuestType::None:
        report.Add(t.file, key, "questType", "questType 0 (None) counts nothing, so the quest can never be completed");
        break;
      default:
        report.Add(t.file, key, "questType", "questType " + Num(int64_t{type}) + " is no quest type");
    }
    if (row.needNumber <= 0)
      report.Add(t.file, key, "needNumber",
                 "needNumber " + Num(int64_t{row.needNumber}) + ": the quest would be complete before anything counts");
    if (data.item.usable)
      for (int64_t id : row.itemIds)
        if (!data.item.Has(id))
          report.Add(t.file, key, "itemIds", "reward item " + Num(id) + " has no row in ItemTableData");
  }
  // Every road has a quest for walking it, its own or one of any road.
  if (!anyRoad && data.map.usable)
    for (const MapTableData& map : data.map.rows)
      if (!roads.count(map.mapId))
        report.Add(t.file, "", "mapId",
                   "no distance or completion quest counts on map " + Num(map.mapId) +
                       " (one naming it, or one of any road with mapId 0)");
  // This and the weekly test look at the table as a whole, so they are filed under an empty row
  // key. Exactly as many quests as are drawn is enough.
  if (daily < QuestConfig::DayLoopCount)
    report.Add(t.file, "", "runType",
               "only " + Num(int64_t{daily}) + " daily quests (runType 1); the quest service draws " +
                   Num(int64_t{QuestConfig::DayLoopCount}));
  if (weekly < QuestConfig::WeekLoopCount)
    report.Add(t.file, "", "runType",
               "only " + Num(int64_t{weekly}) + " weekly quests (runType 2); the quest service draws " +
                   Num(int64_t{QuestConfig::WeekLoopCount}));
}

}  // namespace Tolvane::DataCheck
