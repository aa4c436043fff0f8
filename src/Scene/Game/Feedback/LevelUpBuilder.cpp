/*
 * Builds the level-up moment as a dark band with a text that rises over it, and gives LevelUpShow
 * the pieces to play. Both animations draw on the same length, kSeconds, so band and text vanish
 * together.
 */
#include "Scene/Game/Feedback/LevelUpBuilder.h"

#include "Engine/Animation/AnimationCurve.h"
#include "Scene/Game/Widgets.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {
constexpr float kTop = 780;  // over the player's portrait
constexpr float kSeconds = 1.6f;

// Fades in quickly, holds, fades out by the end.
AnimationCurve FadeInOut(float peak) {
  // Alpha reaches the peak at 0.15 s, holds it until 1.6 - 0.4 = 1.2 s and is back at 0 at 1.6 s.
  // A kSeconds of 0.55 or less would put the keys out of order.
  AnimationCurve curve;
  curve.AddKey(0, 0);
  curve.AddKey(0.15f, peak);
  curve.AddKey(kSeconds - 0.4f, peak);
  curve.AddKey(kSeconds, 0);
  return curve;
}
}  // namespace

Fight::LevelUpShow& BuildLevelUp(Scene& scene, GameObject& page) {
  // Added to the page, not to the root, which starts inactive.
  auto& show = page.AddComponent<Fight::LevelUpShow>();
  GameObject& root = Box(scene, "levelUp", page, {0, kTop, Theme::kWidth, 200});
  show.root = &root;

  Image& glow = Fill(scene, "imgGlow", root, {0, 40, Theme::kWidth, 120},
                     {Theme::kBackground.r, Theme::kBackground.g, Theme::kBackground.b, 1});
  glow.SetRaycastTarget(false);
  auto& aniGlow = glow.gameObject().AddComponent<Vexlo::AniUpImage>();
  aniGlow.colorAlphaCurve = FadeInOut(0.8f);  // a dark band: the text reads over the fight
  show.aniGlow = &aniGlow;

  Text& text = Label(scene, "txtLevel", root, {Theme::kMargin, 40, Theme::kWidth - 2 * Theme::kMargin, 120}, "",
                     Theme::kTypeTitle, TextAnchor::MiddleCenter, Theme::kTextAccent);
  auto& aniText = text.gameObject().AddComponent<Vexlo::AniUpText>();
  aniText.movePosCurve = AnimationCurve::EaseInOut(0, 0, kSeconds, 90);  // rises
  aniText.constraints.freezePosition.x = true;
  aniText.colorAlphaCurve = FadeInOut(1);
  show.txtLevel = &text;
  show.aniText = &aniText;

  root.SetActive(false);
  return show;
}

}  // namespace Tolvane::Game
