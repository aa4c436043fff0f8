#pragma once
#include "Engine/Core/GameObject.h"
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

// The fight page: the top row (exit, kilometre, battle speed), the weapon
// and ammunition texts, the enemy's panel above the player's, the found
// items, the three tabs and the text area.
Engine::GameObject& BuildFightingPage(GameBuild& build);

}  // namespace Tolvane::Game
