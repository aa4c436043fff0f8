#pragma once
// The game scene on the real data, run headless: a named player in the lobby
// (or a fresh save for the whole loop), seeded randomness, and small helpers
// to walk the map and fight pages as a player would.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Scrollbar.h"
#include "Scene/Fight/FightingPage.h"
#include "Scene/Game/GameScene.h"
#include "TestSupport.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

namespace WalkScreens {

class Screens : public ::testing::Test {
 protected:
  Engine::TestHost host;

  // A named player (so the lobby is the first page), then the scene.
  void Build(bool named = true) {
    Vexlo::VxRand::Seed(20270102);
    if (named) Tolvane::PlayerService::EditName("Ayla");
    Tolvane::Game::BuildGameScene(host.GetScene());
    host.Step();
  }
  std::string Shown() { return Vexlo::VxPage::PageNameCurrent(); }
  Tolvane::Fight::FightingPage& Fighting() { return host.Get<Tolvane::Fight::FightingPage>("FightingPage"); }
  // Lobby -> map, a distance, start.
  void StartWalk(int km) {
    if (Shown() != "MapPage") host.Click("LobbyPage/buttonStart");
    SetDistance(km);
    host.Click("MapPage/btnStart");
  }
  void SetDistance(float km) { host.Get<Vexlo::VxScrollbar>("MapPage/scrollbarMoveEnd").SetScrollPoint(km); }
  // Steps the clock until the end message shows (or `seconds` pass).
  bool WatchToEnd(double seconds = 900) {
    for (double t = 0; t < seconds; t += 0.5) {
      host.StepSeconds(0.5);
      if (Fighting().EndMessageShown()) return true;
    }
    return false;
  }
};

}  // namespace WalkScreens
