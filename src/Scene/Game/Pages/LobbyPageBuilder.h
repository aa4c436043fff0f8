#pragma once
// The lobby: the top bar, one button per destination, the settings button
// and the settings panel.
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

Engine::GameObject& BuildLobbyPage(GameBuild& build);

}  // namespace Tolvane::Game
