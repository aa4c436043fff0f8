// A walk begun at once for measuring: the road chosen, the speed stored, the
// fight page shown with the walk under way; a road or speed that cannot be is
// an error that leaves the lobby as it was.
#include <gtest/gtest.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Store/Store.h"
#include "Scene/Game/GameScene.h"
#include "Scene/Game/WatchedWalk.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

using namespace Tolvane;

TEST(WatchedWalk, BeginsAWalkOnTheRoadAtTheSpeed) {
  Engine::Runtime::Restart();
  Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  Engine::TestHost host;
  PlayerService::EditName("Ayla");
  Game::BuildGameScene(host.GetScene());
  host.Step();
  EXPECT_THROW(Game::StartWatchedWalk(3, 3), Engine::Error);
  EXPECT_THROW(Game::StartWatchedWalk(999, 1), Engine::Error);
  EXPECT_EQ(Vexlo::VxPage::PageNameCurrent(), "LobbyPage");
  Game::StartWatchedWalk(3, 4);
  for (int i = 0; i < 30; ++i) host.Step();
  EXPECT_EQ(MapService::MapId(), 3);
  EXPECT_EQ(BattleSpeed::Speed(), 4);
  EXPECT_EQ(FightingService::kmEnd(), 100);
  EXPECT_EQ(Vexlo::VxPage::PageNameCurrent(), "FightingPage");
  EXPECT_FALSE(FightingService::isEndFighting());
}
