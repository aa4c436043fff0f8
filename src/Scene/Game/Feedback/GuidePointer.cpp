/*
 * Leads a new player through the first walk by putting one pointer beside the button the current
 * step needs. FirstWalkGuide holds the step; page, panel and dismiss events are passed on to it,
 * and nothing about the step is stored here. Each LateUpdate asks for the step, finds its target
 * by path, shows or hides the pointer, and lets Place choose the side and position.
 * BuildGuidePointer makes the objects once and leaves the pointer hidden until a target is seen.
 */
#include "Scene/Game/Feedback/GuidePointer.h"

#include <algorithm>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Fighting/WalkResultPanel.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpImage.h"
#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

// The bubble gets what the two arrows leave: 300 - 2 * 96 = 108. Room is kept for both arrows
// although one shows at a time, so the bubble does not shift when the side changes.
constexpr float kWidth = 760, kHeight = 300, kArrow = 96, kBubble = kHeight - 2 * kArrow;

// Shown as the test host and the player see it: active, and under enabled canvases.
bool IsShown(const GameObject& o) {
  if (!o.ActiveInHierarchy()) return false;
  // A disabled canvas hides its children while they stay active, so the walk up to the root checks
  // the object itself and every ancestor.
  for (const GameObject* p = &o; p; p = p->Parent())
    if (const Canvas* canvas = p->GetComponent<Canvas>(); canvas && !canvas->Enabled()) return false;
  return true;
}

}  // namespace

// The paths must match the names the pages and panels are built with. If a button is renamed
// there, Find returns nothing and the pointer stays hidden for that step.
std::string GuidePointer::TargetOf(GuideStep step) {
  switch (step) {
    case GuideStep::Walk:
      return std::string(PageName::PageLobby) + "/buttonStart";
    case GuideStep::StartWalking:
      return std::string(PageName::PageMap) + "/btnStart";
    case GuideStep::Result:
      return std::string("Panels/") + WalkResultPanel::kName + "/Box/btnOK";
    default:
      return "";
  }
}

std::string GuidePointer::HintOf(GuideStep step) {
  switch (step) {
    case GuideStep::Walk:
      return "ui_guide_walk";
    case GuideStep::StartWalking:
      return "ui_guide_start";
    case GuideStep::Result:
      return "ui_guide_result";
    default:
      return "";
  }
}

void GuidePointer::Start() {
  FirstWalkGuide::Init();
  Ref<GuidePointer> self = this;
  // These handlers capture nothing and only forward to static functions, so they do not depend on
  // this component staying alive.
  Vexlo::VxPage::openPageEvent().Add([](const std::string& page) { FirstWalkGuide::OnPageOpened(page); });
  Vexlo::VxPanel::closePanelEvent().Add([](const std::string& panel) { FirstWalkGuide::OnPanelClosed(panel); });
  if (btnDismiss) btnDismiss->onClick += [] { FirstWalkGuide::Dismiss(); };
  // Settles the pointer at once, without waiting for the first regular LateUpdate.
  LateUpdate();
}

void GuidePointer::LateUpdate() {
  if (!pointer) return;
  const GuideStep step = FirstWalkGuide::Step();
  // Looked up afresh each time and never kept, so a target that is missing or replaced between
  // frames leaves no stale pointer behind. With no step there is no lookup at all.
  const GameObject* target = step == GuideStep::None ? nullptr : gameObject().GetScene().Find(TargetOf(step));
  const bool show = target && IsShown(*target);
  // SetActive is called only on a change, not every frame.
  if (pointer->ActiveSelf() != show) pointer->SetActive(show);
  if (!show) return;
  if (txtHint) txtHint->SetText(Vexlo::VxLanguageManager::GetLanguageText(HintOf(step)));
  Place(*target);
}

// Works in the local space of the guide's own canvas, since the target may lie under another
// canvas with its own scale. Both edges of the target are converted through world space, at its
// horizontal middle.
void GuidePointer::Place(const GameObject& target) {
  RectTransform* own = gameObject().rectTransform();
  RectTransform* r = pointer->rectTransform();
  const RectTransform* t = target.rectTransform();
  if (!own || !r || !t) return;
  // Below the target when there is room, else above it; the arrow points at it.
  const Rect world = t->WorldRect();
  const Vector2 top = own->WorldToLocalPoint({world.x + world.width / 2, world.y});
  const Vector2 bottom = own->WorldToLocalPoint({world.x + world.width / 2, world.y + world.height});
  // Local y is measured from the canvas's centre, so the bottom edge is at minus half the height.
  const float lowest = -own->Size().y / 2;
  // Whichever way the world's y runs, locally the target's top edge has the larger y.
  const bool flipped = top.y < bottom.y;
  const Vector2 targetTop = flipped ? bottom : top;
  const Vector2 targetBottom = flipped ? top : bottom;
  // On the map page the distance slider lies just above Start: the pointer
  // keeps clear of it, so that even its dismiss button covers nothing there.
  const float clear = FirstWalkGuide::Step() == GuideStep::StartWalking ? 230.0f : 0.0f;
  // The whole pointer must fit under the target. On a canvas 1920 high the lowest y is -960: a
  // target ending at -600 needs -900 and gets the pointer below, one ending at -700 would need
  // -1000 and gets it above.
  const bool below = targetBottom.y - kHeight - clear > lowest;
  if (arrowUp) arrowUp->gameObject().SetActive(below);
  if (arrowDown) arrowDown->gameObject().SetActive(!below);
  Vector2 at = below ? Vector2{targetBottom.x, targetBottom.y - kHeight / 2 - clear}
                     : Vector2{targetTop.x, targetTop.y + kHeight / 2 + clear};
  // Never past the canvas's edges, which on a phone are the safe area's.
  const float room = std::max(0.0f, own->Size().y / 2 - kHeight / 2);
  at.y = std::clamp(at.y, -room, room);
  r->SetAnchoredPosition(at);
}

GuidePointer& BuildGuidePointer(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& root = scene.CreateUIObject("Guide");
  root.AddComponent<Canvas>().SetSortOrder(Theme::kOrderPanels + 50);
  root.AddComponent<CanvasScaler>().SetReferenceResolution({Theme::kWidth, Theme::kHeight});
  root.AddComponent<Vexlo::VxAutoCanvasMatch>();
  // The component sits on the root, not on the pointer it switches off, so it keeps running and
  // can show the pointer again.
  auto& guide = root.AddComponent<GuidePointer>();

  // The pointer is centred on its anchored position; it takes no tap.
  GameObject& pointer = scene.CreateUIObject("pointer", &root);
  RectTransform* r = pointer.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({kWidth, kHeight});
  guide.pointer = &pointer;

  auto arrow = [&](const char* name, const char* icon, float y, float bob) -> RectTransform& {
    Image& image = Box(scene, name, pointer, {(kWidth - kArrow) / 2, y, kArrow, kArrow}).AddComponent<Image>();
    image.SetSprite(Sprite::Load(std::string("Sprites/UI/icon_") + icon));
    image.SetColor(Theme::kAccent);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& ani = image.gameObject().AddComponent<Vexlo::AniUpImage>();
    ani.bLoop = true;
    ani.bRun = true;
    // Half a second out and, by PingPong, half a second back. The signs differ so that each arrow
    // moves 16 away from its target and returns.
    ani.movePosCurve = AnimationCurve::EaseInOut(0, 0, 0.5f, bob);
    ani.movePosCurve.postWrapMode = WrapMode::PingPong;
    ani.constraints.freezePosition.x = true;
    return *image.rectTransform();
  };
  guide.arrowUp = &arrow("arrowUp", "arrow_up", 0, -16);
  guide.arrowDown = &arrow("arrowDown", "arrow_down", kHeight - kArrow, 16);

  GameObject& bubble = Box(scene, "bubble", pointer, {0, kArrow, kWidth, kBubble});
  Image& back = bubble.AddComponent<Image>();
  UseSliced(back, "Sprites/UI/tooltip");
  back.SetRaycastTarget(false);
  // The hint ends at 24 + 616 = 640, clear of the dismiss button, which starts at 648.
  guide.txtHint = &Label(scene, "txtHint", bubble, {24, 0, kWidth - 24 - 120, kBubble}, "", Theme::kTypeSecondary,
                         TextAnchor::MiddleLeft, Theme::kTextOnAccent);
  guide.txtHint->SetRaycastTarget(false);
  // The one thing that takes a tap: small, at the bubble's end.
  Button& dismiss =
      TextButton(scene, "btnDismiss", bubble, {kWidth - 112, (kBubble - 100) / 2, 100, 100}, "", Theme::kButtonQuiet);
  Image& cross = Box(scene, "icon", dismiss.gameObject(), {22, 22, 56, 56}).AddComponent<Image>();
  cross.SetSprite(Sprite::Load("Sprites/UI/icon_close"));
  cross.SetPreserveAspect(true);
  cross.SetRaycastTarget(false);
  guide.btnDismiss = &dismiss;
  pointer.SetActive(false);
  return guide;
}

}  // namespace Tolvane::Game
