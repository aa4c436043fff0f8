#pragma once
#include <vector>

#include "Scene/Game/Tour/TourShots.h"

namespace Tolvane::Game {

// What the game tells the player happened: a walk's result after a fall and
// after a covered walk, a level-up during a fight, the reward panel, the
// lobby with its badges.
void AddFeedbackShots(std::vector<TourShot>& shots);

}  // namespace Tolvane::Game
