#pragma once
// Tour shots of the login page, the lobby and the settings panel.
#include <vector>

#include "Scene/Game/Tour/TourShots.h"

namespace Tolvane::Game {

void AddLobbyShots(std::vector<TourShot>& shots);

}  // namespace Tolvane::Game
