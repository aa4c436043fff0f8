/*
 * Checks both arguments before it changes anything, then sets up the road, the speed and the
 * distance, and turns to the fight page last, when all of that is in place.
 */
#include "Scene/Game/WatchedWalk.h"

#include <string>

#include "Engine/Core/Error.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace Tolvane::Game {

void StartWatchedWalk(int64_t mapId, int32_t speed) {
  if (mapId < 1 || !TableManager::map().Exist(mapId))
    throw Engine::Error("There is no road " + std::to_string(mapId) + " to walk");
  if (!BattleSpeed::IsSpeed(speed))
    throw Engine::Error("A walk is watched at 1, 2 or 4 times, not " + std::to_string(speed));
  // Road 1 needs no unlocking. For road 4 this opens 2, 3 and 4, passing over numbers the table
  // lacks.
  for (int64_t m = 2; m <= mapId; ++m)
    if (TableManager::map().Exist(m)) MapService::UnlockMapId(m);
  if (!MapService::SelectMapId(mapId)) throw Engine::Error("There is no road " + std::to_string(mapId) + " to walk");
  if (!BattleSpeed::SetSpeed(speed))
    throw Engine::Error("A walk is watched at 1, 2 or 4 times, not " + std::to_string(speed));
  FightingService::SetKmMax(100);
  Vexlo::VxPage::NextPage(PageName::PageFighting);
}

}  // namespace Tolvane::Game
