#pragma once
// Widgets shared by the equipment, shop and store screens (and the item
// lists of other screens): the item grid over an ItemMenu, the wallet line,
// the sprite dictionaries of items and bonus badges, and panels whose box
// sits at the bottom of the screen (so a balloon above stays readable).
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Scene/Game/GameScene.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxBalloons.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"

namespace Tolvane::Game {

struct ItemGridStyle {
  int columns = 5;
  Engine::Vector2 cell{180, 220};
  bool selectable = true;  // rows carry a toggle (a selection frame) and the menu a group
  bool levelText = true;   // "Lv{0}" under the picture
  bool priceText = false;  // a price line under the picture (written by the list's owner)
  bool scrollbar = true;   // a bar at the right edge showing where the view is
};

// A scroll view at `rect` of `parent` holding the virtual grid (the tile of
// record i, while in view, is "<name>/Viewport/Content/Item<i>") and, unless
// the style says otherwise, a scroll bar ("<name>/Scrollbar"); the template
// tile and the pool are kept under an inactive child. Returns the menu (on
// the object `name`).
ItemMenu& BuildItemGrid(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                        const ItemGridStyle& style);

// A row of tabs across the page at `top` ("<name>/<tabNames[i]>", captions
// keyed by `keys`), one on at a time, tab `on` first.
Vexlo::VxToggleGroup& BuildTabRow(Engine::Scene& scene, const std::string& name, Engine::GameObject& page, float top,
                                  const std::vector<std::string>& tabNames, const std::vector<std::string>& keys,
                                  int on);

// The money and diamonds at the top right of a page ("Wallet/txtMoney", "Wallet/txtCrystal").
void BuildWallet(Engine::Scene& scene, Engine::GameObject& page);

// "ItemDict" (every item of the item table) and "PercentageDict" (the bonus
// badges 10, 20, 30, 50), under `parent`, unless the scene holds them.
void BuildTradeSprites(Engine::Scene& scene, Engine::GameObject& parent);

// The head of a trade page under its root: the trade sprites, the page's
// component, back button and title (as PageHead), and the wallet.
template <class Page>
Page& TradePageHead(Engine::Scene& scene, Engine::GameObject& page, const std::string& titleKey,
                    Engine::Ref<Engine::Button> Page::*back) {
  BuildTradeSprites(scene, page);
  Page& component = PageHead(scene, page, titleKey, back);
  BuildWallet(scene, page);
  return component;
}

// A balloon tip `width` wide over the area {0, 0, 1080, areaHeight} of the
// panels canvas ("<name>/Box/txtContent"), hidden.
Vexlo::VxBalloons& BuildBalloon(Engine::Scene& scene, const std::string& name, Engine::GameObject& panels,
                                float areaHeight, float width = 560);

// A question panel (VxPanelCheck) with OK and cancel at the bottom of its box;
// `bottom` puts the box at the bottom of the screen instead of the centre,
// as a sheet that leaves the page above usable.
struct CheckPanelParts {
  PanelFrame frame;
  Engine::Button* ok = nullptr;
  Engine::Button* cancel = nullptr;
};
CheckPanelParts BuildCheckPanel(Engine::Scene& scene, const std::string& name, Engine::GameObject& panels,
                                float boxHeight, bool bottom, const std::string& okKey = "ui_ok");

// Makes sure the shared message panel is a panel (the scene skeleton may
// build its widgets before wiring them).
void EnsureMessagePanel(Engine::Scene& scene, Engine::GameObject& panels);

}  // namespace Tolvane::Game
