#pragma once
// The keyboard focus of the game scene and its ring: a frame in the theme's
// accent colour on a screen canvas of its own, above the panels and the
// developers' overlay.
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

void BuildKeyboardFocus(GameBuild& build);

}  // namespace Tolvane::Game
