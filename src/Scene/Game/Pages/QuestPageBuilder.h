#pragma once
// The quest page: back button, the day and week tabs, the period heading,
// the quest list, the selected quest's text and the receive button.
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

Engine::GameObject& BuildQuestPage(GameBuild& build);

}  // namespace Tolvane::Game
