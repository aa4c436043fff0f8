#pragma once
#include "Engine/Core/GameObject.h"
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

// The map page: the back button and title, the five-picture carousel with
// its left and right buttons, the map's description, the distance slider
// with its value, and the start button. The lobby's start button opens it.
Engine::GameObject& BuildMapPage(GameBuild& build);

}  // namespace Tolvane::Game
