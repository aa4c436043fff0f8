#pragma once
// The panels every screen opens by name: the message panel (one confirm
// button), the check panel (confirm and cancel) and the reward panel (what
// just arrived).
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

// Builds the "Panels" canvas above the pages (build.panels) and the two
// shared panels under it.
void BuildSharedPanels(GameBuild& build);

}  // namespace Tolvane::Game
