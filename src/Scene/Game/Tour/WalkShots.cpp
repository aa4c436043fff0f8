#include "Scene/Game/Tour/WalkShots.h"

#include <memory>
#include <string>

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Scrollbar.h"
#include "Scene/Fight/FightingPage.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Helper/VxRand.h"

namespace Tolvane::Game {
namespace {

constexpr uint64_t kSeed = 20270102;
constexpr int kFramesMax = 60 * 120;

Fight::FightingPage& Page(TourStage& s) {
  Engine::GameObject* page = s.GetScene().Find("FightingPage");
  auto* fighting = page ? page->GetComponent<Fight::FightingPage>() : nullptr;
  if (!fighting) throw Engine::Error("The tour finds no fight page");
  return *fighting;
}

// Lobby -> map page with `km` on the slider -> start.
void StartWalk(TourStage& s, int km) {
  Vexlo::VxRand::Seed(kSeed);
  s.Press("LobbyPage/buttonStart");
  if (Engine::GameObject* bar = s.GetScene().Find("MapPage/scrollbarMoveEnd"))
    bar->GetComponent<Engine::Scrollbar>()->SetValue((km - 1) / 99.0f);
  s.Press("MapPage/btnStart");
}

// Runs frames until `done` or the frame limit.
template <class Done>
void StepUntil(TourStage& s, Done done) {
  for (int i = 0; i < kFramesMax && !done(); ++i) s.Step(1);
}

// Every road up to `mapId` open and `mapId` chosen, as a player who got that far.
void OnRoad(int64_t mapId) {
  for (int64_t m = 2; m <= mapId; ++m) MapService::UnlockMapId(m);
  if (!MapService::SelectMapId(mapId)) throw Engine::Error("The tour cannot choose map " + std::to_string(mapId));
}

// The later roads: their carousel card and a fight on each (the first eight
// are drawn by the shots above and by the map carousel).
constexpr int64_t kFirstLongRoad = 9;
constexpr int64_t kLastRoad = 16;

}  // namespace

void AddWalkShots(std::vector<TourShot>& shots) {
  shots.push_back({"map", SaveState::MidGame, [](TourStage& s) {
                     MapService::UnlockMapId(2);
                     MapService::UnlockMapId(3);
                     s.Press("LobbyPage/buttonStart");
                     s.Press("MapPage/btnRight");
                   }});
  shots.push_back({"fight_encounter", SaveState::MidGame, [](TourStage& s) {
                     StartWalk(s, 30);
                     s.Step(40);
                   }});
  shots.push_back({"fight_crit", SaveState::MidGame, [](TourStage& s) {
                     StartWalk(s, 30);
                     auto crit = std::make_shared<bool>(false);
                     Page(s).Display().enemy().addLogTextEvent.Add([crit](bool, const FightingActionDefer& d) {
                       if (d.elementType == static_cast<int32_t>(ElementType::Crit)) *crit = true;
                     });
                     StepUntil(s, [crit] { return *crit; });
                     s.Step(12);  // the number has risen a little
                   }});
  shots.push_back({"fight_boss", SaveState::MidGame, [](TourStage& s) {
                     StartWalk(s, 30);
                     // Straight on to the tenth kilometre's boss.
                     while (FightingService::kmNow() < 10) FightingService::NextFighting();
                     Page(s).Display().ExitFighting();
                     s.Step(90);
                   }});
  shots.push_back({"fight_end", SaveState::MidGame, [](TourStage& s) {
                     StartWalk(s, 1);
                     StepUntil(s, [&s] { return Page(s).EndMessageShown(); });
                   }});
  shots.push_back({"fight_stats", SaveState::MidGame, [](TourStage& s) {
                     StartWalk(s, 30);
                     s.Step(60);
                     s.Press("FightingPage/logTextUi/buttonMenu2");
                   }});
  for (int64_t m = kFirstLongRoad; m <= kLastRoad; ++m) {
    shots.push_back({"map_" + std::to_string(m), SaveState::MidGame, [m](TourStage& s) {
                       OnRoad(m);
                       s.Press("LobbyPage/buttonStart");
                     }});
    shots.push_back({"fight_map_" + std::to_string(m), SaveState::MidGame, [m](TourStage& s) {
                       OnRoad(m);
                       // the mid-game player would fall at the first blow there: one who holds out
                       PlayerService::player().hpMax = 1000000000;
                       StartWalk(s, 30);
                       s.Step(40);
                     }});
  }
}

}  // namespace Tolvane::Game
