#pragma once
// The walk's result panel under the shared panels' canvas ("Panels/WalkResultPanel").
#include "Scene/Game/GameScene.h"
#include "Tolvane/Fighting/WalkResultPanel.h"

namespace Tolvane::Game {

WalkResultPanel& BuildWalkResultPanel(GameBuild& build);

}  // namespace Tolvane::Game
