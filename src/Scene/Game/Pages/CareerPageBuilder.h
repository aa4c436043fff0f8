#pragma once
// The career page: back button, free skill points, the breadcrumb over the
// career tree, the card rows of the selected career's siblings and of its
// successors, and the info panel.
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

Engine::GameObject& BuildCareerPage(GameBuild& build);

}  // namespace Tolvane::Game
