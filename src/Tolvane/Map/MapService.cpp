/*
 * Keeps a position in the ordered set of unlocked map ids and builds the enemy list for a walk on
 * the map at that position. One lazily built state holds the set, the position and the event;
 * AddMapId, SubMapId and SelectMapId move the position and raise the event with it. GetMapEnemyIds
 * reads the selected map's row, lets AddEnemyIdList append ten segments, and cuts the list to the
 * distance asked for.
 */
#include "Tolvane/Map/MapService.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/LocalStore/VxHashSet.h"

namespace Tolvane {
namespace {

struct State {
  Vexlo::VxHashSet<int64_t> mapHashSet;  // under its element type's name, "Int64"
  // Held in memory only, so each run starts at the first map of the set.
  int32_t mapIndex = 0;
  Engine::Event<int32_t> updateMapInxEvent;

  State() {
    if (mapHashSet.Count() == 0) mapHashSet.Add(int64_t{1});
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

constexpr int kSegmentEnemies = 9;

}  // namespace

int64_t MapService::MapId() {
  State& s = Get();
  return s.mapHashSet.GetIndex(s.mapIndex);
}

int32_t MapService::mapIndex() { return Get().mapIndex; }

std::vector<int64_t> MapService::GetUnlockMapIds() { return Get().mapHashSet.ToArray(); }

void MapService::UnlockMap(int64_t completeMapId) {
  const MapTableData& row = TableManager::map().Find(completeMapId);
  Get().mapHashSet.Add(row.GetUnlockMapIds().value_or(std::vector<int64_t>{}));
}

void MapService::AddMapId() {
  State& s = Get();
  const int32_t count = s.mapHashSet.Count();
  ++s.mapIndex;
  if (s.mapIndex >= count) s.mapIndex = 0;
  s.updateMapInxEvent.Raise(s.mapIndex);
}

void MapService::SubMapId() {
  State& s = Get();
  const int32_t count = s.mapHashSet.Count();
  --s.mapIndex;
  // From 0 the step gives -1 and wraps to the last map, position 2 of three; an empty set stays at
  // 0.
  if (s.mapIndex < 0) s.mapIndex = count > 0 ? count - 1 : 0;
  s.updateMapInxEvent.Raise(s.mapIndex);
}

Engine::Event<int32_t>& MapService::updateMapInxEvent() { return Get().updateMapInxEvent; }

void MapService::UnlockMapId(int64_t mapId) { Get().mapHashSet.Add(mapId); }

bool MapService::SelectMapId(int64_t mapId) {
  State& s = Get();
  for (int32_t i = 0; i < s.mapHashSet.Count(); ++i) {
    if (s.mapHashSet.GetIndex(i) != mapId) continue;
    s.mapIndex = i;
    s.updateMapInxEvent.Raise(s.mapIndex);
    return true;
  }
  return false;
}

void MapService::AddEnemyIdList(std::vector<int64_t>& enemyIdList, std::vector<int64_t>& enemyIds, int64_t bossId) {
  Vexlo::VxRand::RandSTL(enemyIds);
  if (enemyIds.empty()) {
    enemyIdList.insert(enemyIdList.end(), kSegmentEnemies, int64_t{0});
  } else {
    int added = 0;
    // Four ids fill the nine places as 4 + 4 + 1, shuffled anew before each pass; of twelve ids,
    // the first nine after the shuffle are used.
    while (added < kSegmentEnemies) {
      for (size_t i = 0; i < enemyIds.size() && added < kSegmentEnemies; ++i, ++added)
        enemyIdList.push_back(enemyIds[i]);
      if (added < kSegmentEnemies) Vexlo::VxRand::RandSTL(enemyIds);
    }
  }
  enemyIdList.push_back(bossId);
}

std::vector<int64_t> MapService::GetMapEnemyIds(int32_t kmEnd) {
  const int64_t mapId = MapId();
  if (!TableManager::map().Exist(mapId)) throw Engine::Error(Engine::Format("Can not find map, mapId = {0}", mapId));
  if (kmEnd <= 0) throw Engine::Error(Engine::Format("MapService::GetMapEnemyIds() kmEnd  = {0}", kmEnd));
  if (kmEnd > KM_MAX)
    throw Engine::ArgumentError(
        Engine::Format("MapService::GetMapEnemyIds() kmEnd  = {0}, a map has {1} km", kmEnd, KM_MAX));
  const MapTableData& row = TableManager::map().Find(mapId);
  std::vector<int64_t> enemyIdList;
  enemyIdList.reserve(KM_MAX);
  for (int segment = 1; segment <= 10; ++segment) {
    std::vector<int64_t> ids = row.GetEnemyIds(segment).value_or(std::vector<int64_t>{});
    AddEnemyIdList(enemyIdList, ids, row.BossId(segment));
  }
  // The checks above keep kmEnd within 1 to 100, so this only shortens: 25 keeps two whole
  // segments and five enemies of the third, without its boss.
  enemyIdList.resize(static_cast<size_t>(kmEnd));
  return enemyIdList;
}

}  // namespace Tolvane
