#pragma once
// The skill page: back button, free points, the career in use, its skills
// with their levels and buttons, and the player's attribute list.
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

Engine::GameObject& BuildSkillPage(GameBuild& build);

}  // namespace Tolvane::Game
