#pragma once
#include <vector>

#include "Scene/Game/Tour/TourShots.h"

namespace Tolvane::Game {

// The map page, and the fight page at fixed moments of a seeded walk: the
// first encounter, a critical hit with its number, a boss, the end message.
void AddWalkShots(std::vector<TourShot>& shots);

}  // namespace Tolvane::Game
