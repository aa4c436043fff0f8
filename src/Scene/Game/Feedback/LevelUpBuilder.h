#pragma once
// The level-up moment of the fight page, over the player's portrait
// ("FightingPage/levelUp").
#include "Engine/Core/Scene.h"
#include "Scene/Fight/LevelUpShow.h"

namespace Tolvane::Game {

Fight::LevelUpShow& BuildLevelUp(Engine::Scene& scene, Engine::GameObject& page);

}  // namespace Tolvane::Game
