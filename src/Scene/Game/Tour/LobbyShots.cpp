#include "Scene/Game/Tour/LobbyShots.h"

#include "Scene/Game/Debug/DebugOverlay.h"

namespace Tolvane::Game {

void AddLobbyShots(std::vector<TourShot>& shots) {
  shots.push_back({"login_first", SaveState::FirstStart, nullptr});
  shots.push_back({"lobby", SaveState::MidGame, nullptr});
  shots.push_back({"debug_overlay", SaveState::MidGame, [](TourStage& s) {
                     if (Engine::GameObject* o = s.GetScene().Find("DebugOverlay"))
                       o->GetComponent<DebugOverlay>()->Show(true);
                   }});
}

}  // namespace Tolvane::Game
