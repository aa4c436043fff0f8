#pragma once
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

// "ShopPage": the tier tabs, the offers grid and the advertisement button;
// its buy panel ("BuyPanel") under the panels canvas; the advertising
// components ("ShopPage/Ads").
Engine::GameObject& BuildShopPage(GameBuild& build);

// "StorePage": the diamond packages.
Engine::GameObject& BuildStorePage(GameBuild& build);

}  // namespace Tolvane::Game
