#include "Scene/Game/Tour/LobbyShots.h"

namespace Tolvane::Game {

void AddLobbyShots(std::vector<TourShot>& shots) {
  shots.push_back({"login_first", SaveState::FirstStart, nullptr});
  shots.push_back({"lobby", SaveState::MidGame, nullptr});
}

}  // namespace Tolvane::Game
