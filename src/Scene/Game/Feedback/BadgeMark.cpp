/*
 * Keeps a small count marker in step with the number its count function returns. AddBadge builds
 * the marker hidden and hands over the function; Start subscribes Refresh to badge changes and
 * page openings, and Refresh alone decides what is seen.
 */
#include "Scene/Game/Feedback/BadgeMark.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/BadgeService.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace Tolvane::Game {

using namespace Engine;

void BadgeMark::Start() {
  // The handlers hold a Ref, not a bare this, so an event raised after the badge is gone does
  // nothing.
  Ref<BadgeMark> self = this;
  BadgeService::changedEvent().Add([self] {
    if (self) self->Refresh();
  });
  Vexlo::VxPage::openPageEvent().Add([self](const std::string&) {
    if (self) self->Refresh();
  });
  Refresh();
}

void BadgeMark::Refresh() {
  // Without a count function the badge reads 0 and hides. At 100 the mark shows but the text does
  // not.
  shown_ = count ? count() : 0;
  if (mark) mark->SetActive(shown_ > 0);
  if (!txtCount) return;
  // A count that does not fit leaves the dot alone.
  txtCount->gameObject().SetActive(shown_ > 0 && shown_ <= kMostShown);
  txtCount->SetText(std::to_string(shown_));
}

BadgeMark& AddBadge(Scene& scene, GameObject& target, std::function<int32_t()> count) {
  constexpr float kSide = 64;
  auto& badge = target.AddComponent<BadgeMark>();
  badge.count = std::move(count);
  GameObject& mark = scene.CreateUIObject("badge", &target);
  RectTransform* r = mark.rectTransform();
  r->SetAnchors({1, 1}, {1, 1});
  // With a centred pivot, the offset of -32 + 8 = -24 makes the box run from 56 inside the corner
  // to 8 outside it.
  r->SetPivot({0.5f, 0.5f});
  r->SetAnchoredPosition({-kSide / 2 + 8, -kSide / 2 + 8});  // over the corner, a little outside
  r->SetSizeDelta({kSide, kSide});
  Image& disc = mark.AddComponent<Image>();
  UseSliced(disc, "Sprites/UI/tooltip");
  disc.SetColor(Theme::kDanger);
  disc.SetRaycastTarget(false);
  Text& text = Label(scene, "txtCount", mark, {0, 0, kSide, kSide}, "", Theme::kTypeSecondary, TextAnchor::MiddleCenter,
                     Theme::kText);
  text.SetRaycastTarget(false);
  badge.mark = &mark;
  badge.txtCount = &text;
  mark.SetActive(false);
  return badge;
}

}  // namespace Tolvane::Game
