/*
 * Lets the keyboard walk through and operate the scene's controls. Update turns keys into actions:
 * Tab goes to Step, arrows to Slide or Move, Return to Activate or the modal stack. Step and Move
 * gather the reachable controls afresh on each call, so no list can go stale between key presses.
 * They share focused_, which Update clears once its control is out of reach. LateUpdate then draws
 * the ring around whatever is focused after those changes.
 */
#include "Vexlo/Stageworks/2D/Focus/VxKeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Scrollbar.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Panel/VxModalStack.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleBase.h"

namespace Vexlo {

using Engine::GameObject;
using Engine::Key;
using Engine::Vector2;
using Engine::Input::GetKey;
using Engine::Input::GetKeyDown;

namespace {

Engine::Rect RectOf(const GameObject& o) { return o.rectTransform()->WorldRect(); }
Vector2 CentreOf(const GameObject& o) {
  const Engine::Rect r = RectOf(o);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Walks up the parents, so a hit on a button's caption counts as the button. A null object is
// inside nothing.
bool IsInside(const GameObject* o, const GameObject& root) {
  for (; o; o = o->Parent())
    if (o == &root) return true;
  return false;
}

// A text input that has the keys now.
bool TypingInAField() {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  GameObject* selected = events ? events->Selected() : nullptr;
  const auto* field = selected ? selected->GetComponent<Engine::InputField>() : nullptr;
  return field && field->IsFocused();
}

// An object carrying several of the searched components is listed once. A duplicate could trap
// Step, which finds the first occurrence and would then step onto the same object again.
template <class T>
void Collect(Engine::Scene& scene, std::vector<GameObject*>& out) {
  for (T* c : scene.FindComponents<T>())
    if (std::find(out.begin(), out.end(), &c->gameObject()) == out.end()) out.push_back(&c->gameObject());
}

}  // namespace

// The raycast at the centre must hit the control or one of its children, so a control covered
// there by a panel is left out. The rectTransform test has to come before RectOf, which
// dereferences it.
bool VxKeyboardFocus::Reachable(GameObject& control) const {
  if (!control.ActiveInHierarchy() || !control.rectTransform()) return false;
  if (const auto* s = control.GetComponent<Engine::Selectable>(); s && !s->IsInteractable()) return false;
  const Engine::Rect r = RectOf(control);
  if (r.width <= 0 || r.height <= 0) return false;
  const GameObject* hit = Engine::EventSystem::Raycast(control.GetScene(), CentreOf(control));
  return IsInside(hit, control);
}

std::vector<GameObject*> VxKeyboardFocus::Controls() const {
  Engine::Scene& scene = gameObject().GetScene();
  std::vector<GameObject*> all;
  Collect<Engine::Button>(scene, all);
  Collect<VxButton>(scene, all);
  Collect<VxToggleBase>(scene, all);
  Collect<Engine::InputField>(scene, all);
  Collect<Engine::Scrollbar>(scene, all);
  std::vector<GameObject*> out;
  for (GameObject* o : all)
    if (Reachable(*o)) out.push_back(o);
  // Reading order: rows from the top (y grows upward on screen), then left to
  // right; controls whose centres are within half a row count as one row.
  std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    const Vector2 ca = CentreOf(*a), cb = CentreOf(*b);
    const float row = std::min(RectOf(*a).height, RectOf(*b).height) / 2;
    if (std::abs(ca.y - cb.y) > row) return ca.y > cb.y;
    return ca.x < cb.x;
  });
  return out;
}

void VxKeyboardFocus::Focus(GameObject* control) { focused_ = control; }

void VxKeyboardFocus::Step(int by) {
  const std::vector<GameObject*> controls = Controls();
  if (controls.empty()) return;
  const auto at = std::find(controls.begin(), controls.end(), focused_.Get());
  // Without a focused control in the list, forward starts at the first one and backward at the
  // last.
  if (at == controls.end()) {
    Focus(by > 0 ? controls.front() : controls.back());
    return;
  }
  const int n = static_cast<int>(controls.size());
  const int i = static_cast<int>(at - controls.begin());
  // Wraps at both ends; the extra + n is needed because % keeps the sign in C++. With 5 controls,
  // going back from 0 gives (-1 + 5) % 5 = 4.
  Focus(controls[static_cast<size_t>(((i + by) % n + n) % n)]);
}

// Picks the control with the lowest score in the given direction and leaves the focus alone when
// nothing lies that way. The direction must have length 1, so that along and across are real
// distances.
void VxKeyboardFocus::Move(Vector2 direction) {
  const std::vector<GameObject*> controls = Controls();
  if (controls.empty()) return;
  GameObject* from = focused_.Get();
  if (!from || std::find(controls.begin(), controls.end(), from) == controls.end()) {
    Focus(controls.front());
    return;
  }
  const Vector2 c = CentreOf(*from);
  GameObject* best = nullptr;
  float bestScore = 0;
  for (GameObject* o : controls) {
    if (o == from) continue;
    const Vector2 d = CentreOf(*o) - c;
    const float along = d.x * direction.x + d.y * direction.y;
    // Drops controls behind or level with the current one, with one unit of slack for nearly
    // aligned centres.
    if (along <= 1) continue;
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    // Going up, a control 100 above and 30 aside scores 100 + 2 * 30 = 160 and loses to one 150
    // straight above, which scores 150.
    const float score = along + 2 * across;  // straight ahead before off to a side
    if (!best || score < bestScore) {
      best = o;
      bestScore = score;
    }
  }
  if (best) Focus(best);
}

// Returns false only when the control has no scrollbar, which tells Update to move the focus
// instead. A VxScrollbar on the control or its direct parent takes precedence, so the change is
// made in its own units.
bool VxKeyboardFocus::Slide(GameObject& control, int by) {
  auto* bar = control.GetComponent<Engine::Scrollbar>();
  if (!bar) return false;
  VxScrollbar* slider = control.GetComponent<VxScrollbar>();
  if (!slider && control.Parent()) slider = control.Parent()->GetComponent<VxScrollbar>();
  if (slider) {
    // One whole unit over a wide or whole-number range (kilometres), else a twentieth (volumes).
    const float range = slider->PointMax() - slider->PointMin();
    // A fractional range of 0 to 1 moves by 0.05, and a range of 0 to 100 by 1.
    const float step = slider->setting.isInteger || range >= 20 ? 1.0f : range / 20;
    slider->SetScrollPoint(slider->PointNow() + static_cast<float>(by) * step);
  } else {
    const int steps = bar->NumberOfSteps();
    // Moves by one notch of a stepped bar: 11 steps give 1 / 10 = 0.1. Testing for more than one
    // step also avoids a division by zero.
    bar->SetValue(bar->Value() + static_cast<float>(by) * (steps > 1 ? 1.0f / static_cast<float>(steps - 1) : 0.05f));
  }
  return true;
}

// Builds a pointer event whose press and release share the control's centre. VxButton therefore
// measures no travel, and the immediate release makes a click rather than a long press unless its
// countdown had already run out.
void VxKeyboardFocus::Activate(GameObject& control) {
  Engine::PointerEvent e;
  e.position = CentreOf(control);
  e.pressPosition = e.position;
  e.worldPosition = {e.position.x, e.position.y, 0};
  e.hit = &control;
  e.pressed = &control;
  if (auto* field = control.GetComponent<Engine::InputField>()) {
    field->ActivateInputField();
  } else if (auto* button = control.GetComponent<Engine::Button>()) {
    button->Press();
  } else if (auto* vx = control.GetComponent<VxButton>()) {
    vx->OnPointerDown(e);
    vx->OnPointerUp(e);
  } else if (auto* toggle = control.GetComponent<VxToggleBase>()) {
    toggle->OnPointerDown(e);
    toggle->OnPointerUp(e);
  }
}

void VxKeyboardFocus::Update() {
  // A left press hands control back to the mouse and hides the ring.
  if (Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left)) focused_ = nullptr;
  // What went out of reach (a page changed, a panel opened) is not in focus.
  if (GameObject* f = focused_.Get(); f && !Reachable(*f)) focused_ = nullptr;
  const bool shift = GetKey(Key::LeftShift) || GetKey(Key::RightShift);
  if (GetKeyDown(Key::Tab)) {
    // Tab leaves the text field before moving on. Current() can't be null here, because
    // TypingInAField has just found a selection through it.
    if (TypingInAField()) Engine::EventSystem::Current()->SetSelected(nullptr);
    Step(shift ? -1 : 1);
    return;
  }
  // Leaves the arrows and Return to the text field while it is being edited.
  if (TypingInAField()) return;
  struct Arrow {
    Key key;
    Vector2 direction;
    int slide;
  };
  for (const Arrow& a : {Arrow{Key::UpArrow, {0, 1}, 0}, Arrow{Key::DownArrow, {0, -1}, 0},
                         Arrow{Key::LeftArrow, {-1, 0}, -1}, Arrow{Key::RightArrow, {1, 0}, 1}})
    if (GetKeyDown(a.key)) {
      // Up and down carry a slide of 0, so they move the focus even from a scrollbar, while left
      // and right change its value.
      if (GameObject* f = focused_.Get(); f && a.slide && Slide(*f, a.slide)) return;
      Move(a.direction);
      return;
    }
  if (GetKeyDown(Key::Return) || GetKeyDown(Key::KeypadEnter)) {
    if (GameObject* f = focused_.Get())
      Activate(*f);
    else
      VxModalStack::Confirm();
  }
}

// Runs after Update, so the ring follows this frame's focus. It also hides when the focused object
// has been switched off since.
void VxKeyboardFocus::LateUpdate() {
  Engine::RectTransform* r = ring.Get();
  if (!r) return;
  GameObject* f = focused_.Get();
  const bool shown = f && f->ActiveInHierarchy();
  if (r->gameObject().ActiveSelf() != shown) r->gameObject().SetActive(shown);
  if (!shown) return;
  const Engine::Rect at = RectOf(*f);
  // With anchors and pivot at the lower left, the position is that of the ring's corner. A margin
  // of 4 around a 100 by 40 control gives a 108 by 48 ring, shifted 4 left and 4 down.
  r->SetAnchors({0, 0}, {0, 0});
  r->SetPivot({0, 0});
  r->SetAnchoredPosition({at.x - ringMargin, at.y - ringMargin});
  r->SetSizeDelta({at.width + 2 * ringMargin, at.height + 2 * ringMargin});
}

}  // namespace Vexlo
