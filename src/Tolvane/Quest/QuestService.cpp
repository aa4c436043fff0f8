#include "Tolvane/Quest/QuestService.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"

namespace Tolvane {
namespace {

using Set = Vexlo::VxStringSet<QuestSchema>;

std::vector<int64_t> RowsOf(RunType runType) {
  std::vector<int64_t> ids;
  for (const auto& row : TableManager::quest().Rows())
    if (row->runType == runType) ids.push_back(row->questId);
  return ids;
}

// Redraws every timed-out quest from the pool of its run type. A quest whose
// row is no longer in the table is redrawn as a daily quest.
void RefreshSet(Set& set) {
  const std::vector<int64_t> daily = RowsOf(RunType::DayLoop);
  const std::vector<int64_t> weekly = RowsOf(RunType::WeekLoop);
  const std::vector<QuestService::Ptr> quests = set.ToArray();  // Update rebuilds the live array
  for (const auto& quest : quests) {
    if (!quest) continue;
    // Tested first because IsTimeout and runType both look the row up and would throw for an id
    // without one.
    const bool known = TableManager::quest().Exist(quest->questId);
    if (known && !quest->IsTimeout()) continue;
    const std::vector<int64_t>& pool = known && quest->runType() == RunType::WeekLoop ? weekly : daily;
    // With nothing to draw from, the old quest stays as it is.
    if (pool.empty()) continue;
    quest->Reset(Vexlo::VxRand::Next(pool));
    set.Update(quest->questUid, quest);
  }
}

void FirstDraw(Set& set) {
  std::vector<int64_t> daily = RowsOf(RunType::DayLoop);
  std::vector<int64_t> weekly = RowsOf(RunType::WeekLoop);
  Vexlo::VxRand::RandSTL(daily);
  Vexlo::VxRand::RandSTL(weekly);
  // Shuffling and then cutting gives distinct rows. With only three daily rows, min keeps the size
  // at 3, where a plain resize to 5 would add two ids of 0.
  daily.resize(std::min<size_t>(daily.size(), QuestConfig::DayLoopCount));
  weekly.resize(std::min<size_t>(weekly.size(), QuestConfig::WeekLoopCount));
  for (const std::vector<int64_t>* ids : {&daily, &weekly}) {
    for (int64_t id : *ids) {
      QuestSchema quest;
      quest.Reset(id);
      set.Create(quest);
    }
  }
}

// The quests a count reaches, by the count's kind (its quest type and the map
// or attribute it names): a fight counts every critical hit, miss, kill and
// kilometre, and the set changes far less often. Kept while the set's version
// and the tables stay as they were.
struct MatchCache {
  struct Entry {
    bool byMap;  // matched by map, else by attribute
    QuestType type;
    int64_t mapId;
    BasicValueType basicValueType;
    std::vector<QuestService::Ptr> quests;
  };
  uint64_t version = 0;
  uint64_t generation = 0;
  bool valid = false;
  std::vector<Entry> entries;
};

struct State {
  Set questSet{Vexlo::AStrSetSetting{"", "questUid"}};
  Engine::Event<const QuestService::Ptr&> updateQuestEvent;
  MatchCache matches;

  State() {
    if (questSet.Count() > 0)
      RefreshSet(questSet);
    else
      FirstDraw(questSet);
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

// Quests whose rows match, in set order; quests without a row never match.
template <class Match>
std::vector<QuestService::Ptr> Matching(Match match) {
  // Exist has to come before Row, which throws for an id without a row; one such quest would
  // otherwise stop the whole search.
  return Get().questSet.FindAll(
      [&](const QuestSchema& quest) { return TableManager::quest().Exist(quest.questId) && match(quest.Row()); });
}

// True while the cached lists were made from the set and the tables as they are.
bool CacheFresh(const State& s) {
  const MatchCache& cache = s.matches;
  return cache.valid && cache.version == s.questSet.Version() && cache.generation == Engine::Runtime::dataGeneration;
}

// The quests of one kind, from the cache while the set and the tables are as they were.
template <class Match>
const std::vector<QuestService::Ptr>& MatchingOfKind(bool byMap, QuestType type, int64_t mapId,
                                                     BasicValueType basicValueType, Match match) {
  State& s = Get();
  MatchCache& cache = s.matches;
  if (!CacheFresh(s)) {
    cache.entries.clear();
    cache.version = s.questSet.Version();
    cache.generation = Engine::Runtime::dataGeneration;
    cache.valid = true;
  }
  for (const MatchCache::Entry& e : cache.entries)
    if (e.byMap == byMap && e.type == type && e.mapId == mapId && e.basicValueType == basicValueType) return e.quests;
  cache.entries.push_back({byMap, type, mapId, basicValueType, Matching(match)});
  return cache.entries.back().quests;
}

// A real attribute counts in hundredths, truncated toward zero (and held in range).
int32_t Hundredths(float value) {
  // 0.25 becomes 25 and -1.5 becomes -150. The value stays a double until it is clamped, because
  // casting one outside the int32 range is undefined.
  const double v = static_cast<double>(value * 100.0f);
  // Only NaN differs from itself; the clamp would not catch it, so it counts as 0.
  if (!(v == v)) return 0;
  return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The quests of a type and map (as FindAll), cached.
const std::vector<QuestService::Ptr>& OfMap(QuestType type, int64_t mapId) {
  return MatchingOfKind(true, type, mapId, BasicValueType::None,
                        [&](const QuestTableData& row) { return row.questType == type && row.mapId == mapId; });
}

// The quests of a type and attribute (as FindAll), cached.
const std::vector<QuestService::Ptr>& OfAttribute(QuestType type, BasicValueType basicValueType) {
  return MatchingOfKind(false, type, 0, basicValueType, [&](const QuestTableData& row) {
    return row.questType == type && row.basicValueType == basicValueType;
  });
}

// Counts on the quests of one kind with count(quests). The list is copied
// first: the cache's lists may be rebuilt meanwhile. Counting writes the
// quests it reaches (and so moves the set's version) but changes only their
// counts and states, never which quests a kind reaches: a cache fresh before
// the count stays fresh after it.
template <class Count>
void CountOn(const std::vector<QuestService::Ptr>& quests, Count count) {
  if (quests.empty()) return;
  const std::vector<QuestService::Ptr> copy = quests;
  State& s = Get();
  const bool fresh = CacheFresh(s);
  count(copy);
  if (fresh) s.matches.version = s.questSet.Version();
}

void CountOne(QuestType type) {
  CountOn(OfMap(type, 0), [](const auto& quests) { QuestService::AddCostToArray(quests, 1); });
}

}  // namespace

Set& QuestService::questSet() { return Get().questSet; }
Engine::Event<const QuestService::Ptr&>& QuestService::updateQuestEvent() { return Get().updateQuestEvent; }

void QuestService::Refresh() { RefreshSet(questSet()); }

std::vector<QuestService::Ptr> QuestService::GetLoopArray(RunType runType) {
  return Matching([runType](const QuestTableData& row) { return row.runType == runType; });
}

void QuestService::ReceiveRewards(int64_t questUid) {
  Ptr quest = questSet().Find(questUid);
  if (!quest) return;
  // The count stays at the goal after collection, so the TurnedIn test is what keeps a second call
  // from paying again.
  if (quest->costNumber < quest->CompletedNumber() || quest->state == QuestState::TurnedIn) return;
  const QuestTableData& row = quest->Row();
  // Every reward item is checked before anything is paid, so a bad row pays nothing.
  for (int64_t id : row.itemIds)
    if (!TableManager::item().Exist(id))
      throw Engine::Error(Engine::Format("Can not find table item, itemId = {0}", id));
  if (row.money > 0) PlayerService::AddMoney(row.money);
  for (int64_t id : row.itemIds) ItemService::Add(id, false);
  quest->Collect();
  questSet().Update(quest->questUid, quest);
  updateQuestEvent().Raise(quest);
}

std::vector<QuestService::Ptr> QuestService::FindAll(QuestType type, int64_t mapId) {
  return Matching([&](const QuestTableData& row) { return row.questType == type && row.mapId == mapId; });
}

std::vector<QuestService::Ptr> QuestService::FindAll(QuestType type, BasicValueType basicValueType) {
  return Matching(
      [&](const QuestTableData& row) { return row.questType == type && row.basicValueType == basicValueType; });
}

void QuestService::SetCostToArray(const std::vector<Ptr>& quests, int32_t costNumber) {
  for (const Ptr& quest : quests) {
    if (quest->costNumber >= costNumber) continue;
    quest->SetNumber(costNumber);
    // Counts come many a frame (every critical hit): written at the commit.
    questSet().UpdateAtCommit(quest->questUid, quest, &QuestSchema::costNumber);
  }
}

void QuestService::AddCostToArray(const std::vector<Ptr>& quests, int32_t costNumber) {
  for (const Ptr& quest : quests) {
    quest->AddNumber(costNumber);
    questSet().UpdateAtCommit(quest->questUid, quest, &QuestSchema::costNumber);
  }
}

void QuestService::DeadPlayer() { CountOne(QuestType::CountDead); }
void QuestService::AddCritical() { CountOne(QuestType::CountCritical); }
void QuestService::AddMiss() { CountOne(QuestType::CountMiss); }
void QuestService::KillEnemy() { CountOne(QuestType::CountEnemyKill); }
void QuestService::UpCareer() { CountOne(QuestType::CountCareerUp); }
void QuestService::ChangeCareer() { CountOne(QuestType::CountCareerChange); }

void QuestService::SetPlayerValue(BasicValueType type, int32_t value) {
  CountOn(OfAttribute(QuestType::OverPlayerValue, type),
          [value](const auto& quests) { SetCostToArray(quests, value); });
}

void QuestService::SetPlayerValue(BasicValueType type, float value) { SetPlayerValue(type, Hundredths(value)); }

void QuestService::AddEquitValue(BasicValueType type, int32_t value) {
  if (value < 0) {
    // A merged item can lower an attribute; a count never goes back.
    Engine::Log::Info(Engine::Format("QuestService::AddEquitValue() skips a negative amount, type = {0}, value = {1}",
                                     Engine::Json::EnumName(type), value));
    return;
  }
  CountOn(OfAttribute(QuestType::OverPlayerValue, type),
          [value](const auto& quests) { AddCostToArray(quests, value); });
}

// Truncation comes before the sign test, so -0.004 becomes 0 and is not logged as negative.
void QuestService::AddEquitValue(BasicValueType type, float value) { AddEquitValue(type, Hundredths(value)); }

// A map quest's row names its map; a row with map 0 is one of "any road" and
// counts on every map (an id of 0 names no map, so nothing else is lost).
void QuestService::MoveMap(int64_t mapId, int32_t km) {
  const auto setKm = [km](const auto& quests) { SetCostToArray(quests, km); };
  CountOn(OfMap(QuestType::MapMove, mapId), setKm);
  if (mapId != kAnyRoad) CountOn(OfMap(QuestType::MapMove, kAnyRoad), setKm);
}

void QuestService::CompleteMap(int64_t mapId) {
  AddCostToArray(FindAll(QuestType::MapComplete, mapId), 1);
  if (mapId != kAnyRoad) AddCostToArray(FindAll(QuestType::MapComplete, kAnyRoad), 1);
}

}  // namespace Tolvane
