#pragma once
// The top bar of the hub screens ("TopBar", 200 px): the character's name,
// the lives, money, diamonds with the store button, and the experience bar
// of the career in use with its percentage.
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Tolvane::Game {

struct TopBarWidgets {
  Engine::GameObject* root = nullptr;
  Engine::Text* textUser = nullptr;
  Engine::Text* textExp = nullptr;
  Engine::Text* textExpPer = nullptr;
  Engine::Image* barExpNow = nullptr;
  Engine::Text* textMoney = nullptr;
  Engine::Text* textCrystal = nullptr;
  Engine::Button* btnGotoStroePage = nullptr;
  std::vector<Engine::Image*> lifeAr;
};

// Builds the bar's widgets at the top of `page` with `lifeIcons` life icons.
TopBarWidgets BuildTopBarWidgets(Engine::Scene& scene, Engine::GameObject& page, int lifeIcons);

}  // namespace Tolvane::Game
