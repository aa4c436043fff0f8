#pragma once
// The maps the player has unlocked (persisted as a set of ids under "Int64",
// in order of unlocking; map 1 for a new player), the map selected on the map
// screen, and the enemy of each kilometre of a walk on it.
#include <cstdint>
#include <vector>

#include "Engine/Core/Event.h"

namespace Tolvane {

class MapService {
 public:
  // A map has ten segments of ten kilometres: nine enemies and a boss.
  static constexpr int32_t KM_MAX = 100;

  // The id at the selected position; 0 when the position is outside the set.
  static int64_t MapId();
  static int32_t mapIndex();
  static std::vector<int64_t> GetUnlockMapIds();
  // Adds the maps that completing `completeMapId` opens (present ones are
  // ignored) and stores the set. A map id without a row raises the table's error.
  static void UnlockMap(int64_t completeMapId);
  // Next and previous map, wrapping around; both report the new position.
  static void AddMapId();
  static void SubMapId();
  static Engine::Event<int32_t>& updateMapInxEvent();

  // Tools: adds one map to the unlocked set (stored); selects a map that is
  // in the set, reporting the new position. False when it is not unlocked.
  static void UnlockMapId(int64_t mapId);
  static bool SelectMapId(int64_t mapId);

  // Appends one segment: nine of `enemyIds` in random order (repeating the
  // list in new orders when it is shorter, 0s when it is empty), then the boss.
  static void AddEnemyIdList(std::vector<int64_t>& enemyIdList, std::vector<int64_t>& enemyIds, int64_t bossId);
  // The enemy of each kilometre 1..kmEnd of the selected map. Errors: no row
  // for the map; kmEnd of 0 or less; kmEnd above the map's 100 kilometres.
  static std::vector<int64_t> GetMapEnemyIds(int32_t kmEnd);
};

}  // namespace Tolvane
