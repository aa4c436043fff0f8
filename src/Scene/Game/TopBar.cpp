#include "Scene/Game/TopBar.h"

#include <string>

#include "Scene/Game/Widgets.h"

namespace Tolvane::Game {

using namespace Engine;

TopBarWidgets BuildTopBarWidgets(Scene& scene, GameObject& page, int lifeIcons) {
  TopBarWidgets w;
  GameObject& bar = Box(scene, "TopBar", page, {0, 0, Theme::kWidth, Theme::kTopBar});
  bar.AddComponent<Image>().SetColor(Theme::kPanel);
  w.root = &bar;
  constexpr float m = Theme::kMargin;

  w.textUser = &Label(scene, "textUser", bar, {m, 24, 380, 64}, "", Theme::kTypeBody, TextAnchor::MiddleLeft);
  w.textUser->SetRichText(false);  // a name is shown as typed, tags and all

  GameObject& lives = Box(scene, "lifeAr", bar, {m, 112, 380, 56});
  for (int i = 0; i < lifeIcons; ++i)
    w.lifeAr.push_back(&Fill(scene, "life" + std::to_string(i), lives, {i * 64.0f, 4, 48, 48}, Theme::kLife));

  Fill(scene, "imgMoney", bar, {452, 32, 48, 48}, Theme::kAccent);
  w.textMoney = &Label(scene, "textMoney", bar, {510, 24, 170, 64}, "0", Theme::kTypeNumber, TextAnchor::MiddleLeft);
  Fill(scene, "imgCrystal", bar, {690, 32, 48, 48}, Theme::kExp);
  w.textCrystal =
      &Label(scene, "textCrystal", bar, {748, 24, 150, 64}, "0", Theme::kTypeNumber, TextAnchor::MiddleLeft);
  w.btnGotoStroePage = &TextButton(scene, "btnGotoStroePage", bar, {912, 24, 120, 120}, "", Theme::kGood);
  w.btnGotoStroePage->GetComponentInChildren<Text>()->SetText("+");

  Fill(scene, "barExp", bar, {452, 120, 330, 48}, Theme::kTrack);
  w.barExpNow = &Fill(scene, "barExpNow", bar, {452, 120, 330, 48}, Theme::kExp);
  w.barExpNow->SetType(ImageType::Filled);
  w.barExpNow->SetFillMethod(FillMethod::Horizontal);
  w.barExpNow->SetFillAmount(0);
  w.textExp = &Label(scene, "textExp", bar, {452, 120, 330, 48}, "0", Theme::kTypeSecondary, TextAnchor::MiddleCenter);
  w.textExpPer = &Label(scene, "textExpPer", bar, {790, 120, 110, 48}, "(0%)", Theme::kTypeSecondary,
                        TextAnchor::MiddleLeft, Theme::kTextDim);
  return w;
}

}  // namespace Tolvane::Game
