#pragma once
// The login page: the game's title, the name input (first start only), the
// start button and the line that says why a name was refused.
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

Engine::GameObject& BuildLoginPage(GameBuild& build);

}  // namespace Tolvane::Game
