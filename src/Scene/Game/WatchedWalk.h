#pragma once
// A walk started at once, for measuring a fight in the window: the roads up
// to `mapId` opened, that road chosen, the watch speed set (and stored, as
// the player's choice is), a walk of 100 km begun on the fight page. Throws
// Engine::Error for a road that cannot be chosen or a speed that is not 1, 2
// or 4. The scene must be built.
#include <cstdint>

namespace Tolvane::Game {

void StartWatchedWalk(int64_t mapId, int32_t speed);

}  // namespace Tolvane::Game
