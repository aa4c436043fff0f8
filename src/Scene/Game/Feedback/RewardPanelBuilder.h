#pragma once
// The shared reward panel under the panels' canvas ("Panels/RewardPanel"),
// registered at once so that any screen can open it.
#include "Scene/Game/GameScene.h"
#include "Tolvane/Common/RewardPanel.h"

namespace Tolvane::Game {

RewardPanel& BuildRewardPanel(GameBuild& build);

}  // namespace Tolvane::Game
