/*
 * Lays out the widgets of the top bar at fixed positions inside one sliced panel and hands back
 * pointers to those that change later. Texts start as empty or zero and the experience fill at
 * nothing, so the caller has to put the player's values in. Fixed decorations such as the coin and
 * the plate are not returned.
 */
#include "Scene/Game/TopBar.h"

#include <string>

#include "Scene/Game/Widgets.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {
Image* Icon(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& icon) {
  Image& image = Fill(scene, name, parent, rect, {1, 1, 1, 1});
  image.SetSprite(Sprite::Load("Sprites/UI/icon_" + icon));
  image.SetPreserveAspect(true);
  return &image;
}
}  // namespace

TopBarWidgets BuildTopBarWidgets(Scene& scene, GameObject& page, int lifeIcons) {
  TopBarWidgets w;
  GameObject& bar = Box(scene, "TopBar", page, {0, 0, Theme::kWidth, Theme::kTopBar});
  UseSliced(bar.AddComponent<Image>(), Theme::kSpritePanel);
  w.root = &bar;
  constexpr float m = Theme::kMargin;

  w.textUser = &Label(scene, "textUser", bar, {m, 12, 392, 98}, "", Theme::kTypeBody, TextAnchor::MiddleLeft);
  w.textUser->SetRichText(false);  // a name is shown as typed, tags and all

  GameObject& lives = Box(scene, "lifeAr", bar, {m, 112, 380, 56});
  // A step of 64 for icons 56 wide leaves gaps of 8. Six icons end at 5 * 64 + 56 = 376, inside
  // the box of 380; a seventh would start at 384, beyond it.
  for (int i = 0; i < lifeIcons; ++i) {
    // A lost life shows the struck-through heart under the full one.
    Icon(scene, "lifeOff" + std::to_string(i), lives, {i * 64.0f, 0, 56, 56}, "life_off");
    // Just the full heart goes into lifeAr, at the index of its life, so hiding entry i uncovers
    // the struck-through one.
    w.lifeAr.push_back(Icon(scene, "life" + std::to_string(i), lives, {i * 64.0f, 0, 56, 56}, "life_on"));
  }

  Icon(scene, "imgMoney", bar, {448, 28, 56, 56}, "coin");
  w.textMoney = &Label(scene, "textMoney", bar, {510, 24, 170, 64}, "0", Theme::kTypeNumber, TextAnchor::MiddleLeft);
  Icon(scene, "imgCrystal", bar, {686, 28, 56, 56}, "diamond");
  w.textCrystal =
      &Label(scene, "textCrystal", bar, {748, 24, 150, 64}, "0", Theme::kTypeNumber, TextAnchor::MiddleLeft);
  w.btnGotoStroePage = &TextButton(scene, "btnGotoStroePage", bar, {912, 40, 120, 120}, "", Theme::kButtonQuiet);
  Icon(scene, "Icon", w.btnGotoStroePage->gameObject(), {20, 20, 80, 80}, "plus");

  // Back, fill, plate and number overlap, so they are created from the bottom layer to the top
  // one.
  Picture(scene, "barExp", bar, {452, 120, 330, 48}, Theme::kSpriteBarBack);
  w.barExpNow = &Fill(scene, "barExpNow", bar, {452, 120, 330, 48}, {1, 1, 1, 1});
  w.barExpNow->SetSprite(Engine::Sprite::Load(Theme::kSpriteBarExp));
  w.barExpNow->SetType(ImageType::Filled);
  w.barExpNow->SetFillMethod(FillMethod::Horizontal);
  // The fill amount is a share of the width: 0.5 would show 165 of the 330.
  w.barExpNow->SetFillAmount(0);
  // A dark plate under the number, so it reads over the bright fill and the dark back alike.
  Fill(scene, "plateExp", bar, {452 + 75, 124, 180, 40}, {0.02f, 0.03f, 0.06f, 0.7f}).SetRaycastTarget(false);
  w.textExp = &Label(scene, "textExp", bar, {452, 120, 330, 48}, "0", Theme::kTypeSecondary, TextAnchor::MiddleCenter);
  w.textExpPer = &Label(scene, "textExpPer", bar, {790, 120, 110, 48}, "(0%)", Theme::kTypeSecondary,
                        TextAnchor::MiddleLeft, Theme::kTextDim);
  return w;
}

}  // namespace Tolvane::Game
