#pragma once
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

// "EquipPage": the ten slots, the mode tabs, the item grid; its panels
// ("EquipCheckPanel", "AlloyPanel", the balloon "EquipBalloon") under the panels canvas.
Engine::GameObject& BuildEquipPage(GameBuild& build);

}  // namespace Tolvane::Game
