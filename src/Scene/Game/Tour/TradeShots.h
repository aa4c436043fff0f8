#pragma once
#include <vector>

#include "Scene/Game/Tour/TourShots.h"

namespace Tolvane::Game {

// The equipment, shop and store screens, their panels, the simulated
// advertisement and the simulated purchase.
void AddTradeShots(std::vector<TourShot>& shots);

}  // namespace Tolvane::Game
