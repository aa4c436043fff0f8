/*
 * Turns input events into calls on the handler components of game objects. Process passes each
 * event to Input and then routes it. Pointer presses and releases go through Move first, which
 * raycasts, renews the hover chain and drives a running drag; the object hit is then the front of
 * that chain. Press chooses the targets for press, click and drag, and Move and Release work with
 * them until Release clears them. Keys and text go to the selected object. Targets are looked up
 * again through their Refs, because a handler may destroy objects.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/VectorMath.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicOrder.h"

namespace Engine {
namespace {

std::vector<EventSystem*>& Stack() {
  static std::vector<EventSystem*> stack;
  return stack;
}

// Only active and enabled components count, so FirstUp passes over an object whose handler is
// disabled and goes on to its parent.
template <class H>
bool HasHandler(const GameObject& o) {
  for (size_t i = 0; i < o.ComponentCount(); ++i) {
    Component& c = o.ComponentAt(i);
    if (c.IsActiveAndEnabled() && dynamic_cast<H*>(&c)) return true;
  }
  return false;
}

template <class H>
GameObject* FirstUp(GameObject* from) {
  for (GameObject* o = from; o; o = o->Parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// Calls `call` on every enabled handler component of `target`.
template <class H, class F>
void Deliver(Scene& scene, GameObject* target, const char* what, F call) {
  if (!target || !target->Alive()) return;
  // Collected before the first call, because a handler may add, remove or destroy components while
  // the list is walked. Each one is checked again just before its turn, so a handler that an
  // earlier one disabled is skipped.
  std::vector<Ref<Component>> handlers;
  for (size_t i = 0; i < target->ComponentCount(); ++i) {
    Component& c = target->ComponentAt(i);
    if (dynamic_cast<H*>(&c)) handlers.emplace_back(&c);
  }
  for (auto& ref : handlers) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    Lifecycle::Guard(scene, *c, what, [&] { call(*dynamic_cast<H*>(c)); });
  }
}

}  // namespace

EventSystem::EventSystem() { Stack().push_back(this); }
EventSystem::~EventSystem() {
  auto& s = Stack();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

// The system made last is current; when it is destroyed, the one made before it takes over again.
EventSystem* EventSystem::Current() { return Stack().empty() ? nullptr : Stack().back(); }

GameObject* EventSystem::Raycast(Scene& scene, Vector2 point) {
  const auto graphics = GraphicsInDrawOrder(scene);
  // Backwards through the drawing order, so the topmost graphic is tried first. The first hit ends
  // the search even when its object handles nothing: it still covers what lies below.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    const Graphic& g = *it->graphic;
    if (!g.RaycastTarget()) continue;
    // The clip's edges count as inside: with x 10 and width 20, both 10 and 30 pass.
    if (const auto& c = it->clip;
        c && !(point.x >= c->x && point.x <= c->x + c->width && point.y >= c->y && point.y <= c->y + c->height))
      continue;
    if (g.HitTest(point)) return &g.gameObject();
  }
  return nullptr;
}

// A snapshot of the current state: an event made before press_ or dragging_ changes keeps the old
// values, so callers make a new one after such a change.
PointerEvent EventSystem::MakeEvent(GameObject* hit) const {
  PointerEvent e;
  e.position = position_;
  e.delta = position_ - lastPosition_;
  e.pressPosition = pressPosition_;
  e.worldPosition = {position_.x, position_.y, 0};
  e.button = pressButton_;
  e.hit = hit;
  e.pressed = press_;
  e.dragging = dragging_;
  return e;
}

void EventSystem::SetSelected(GameObject* object) {
  if (selected_.Get() == object) return;
  Scene* scene = object ? &object->GetScene() : (selected_ ? &selected_->GetScene() : nullptr);
  GameObject* previous = selected_.Get();
  // Set before the handlers run, so a handler that calls SetSelected itself is compared with the
  // new selection.
  selected_ = object;
  if (!scene) return;
  if (previous) Deliver<SelectHandler>(*scene, previous, "OnDeselect", [](SelectHandler& h) { h.OnDeselect(); });
  if (object) Deliver<SelectHandler>(*scene, object, "OnSelect", [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::UpdateHover(Scene& scene, GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  // The hit object comes first and its ancestors follow; without a hit the chain is empty, and
  // everything hovered before gets its exit.
  for (GameObject* o = hit; o; o = o->Parent()) chain.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == o; });
  };
  const std::vector<Ref<GameObject>> old = hover_;
  hover_ = chain;
  const PointerEvent e = MakeEvent(hit);
  // Only the difference between the chains is told. When the pointer goes from a button's label to
  // the button itself, the label gets an exit, but the button is in both chains and gets neither
  // exit nor enter.
  for (const auto& r : old)
    if (GameObject* o = r.Get(); o && !contains(chain, o))
      Deliver<PointerExitHandler>(scene, o, "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(e); });
  for (const auto& r : chain)
    if (GameObject* o = r.Get(); o && !contains(old, o))
      Deliver<PointerEnterHandler>(scene, o, "OnPointerEnter", [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Move(Scene& scene, Vector2 position) {
  lastPosition_ = position_;
  position_ = position;
  GameObject* hit = Raycast(scene, position);
  UpdateHover(scene, hit);
  const PointerEvent e = MakeEvent(hit);
  if (position_ != lastPosition_) {
    // A copy, since a handler may cause hover_ to be replaced during the loop.
    const std::vector<Ref<GameObject>> chain = hover_;
    for (const auto& r : chain)
      Deliver<PointerMoveHandler>(scene, r.Get(), "OnPointerMove", [&](PointerMoveHandler& h) { h.OnPointerMove(e); });
  }
  if (!pressing_ || !dragTarget_) return;
  // Measured from where the press began, not from the last position: with a threshold of 10, a
  // press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
  if (!dragging_ && Distance(position_, pressPosition_) >= dragThreshold_) {
    dragging_ = true;
    // Made after dragging_ is set but before HandOverPress clears press_, so OnBeginDrag still
    // learns which object was pressed.
    const PointerEvent begin = MakeEvent(hit);
    HandOverPress(scene, begin);
    Deliver<DragHandler>(scene, dragTarget_.Get(), "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(begin); });
  }
  // Also runs in the Move that began the drag, so OnBeginDrag is followed at once by a first
  // OnDrag.
  if (dragging_ && position_ != lastPosition_) {
    const PointerEvent drag = MakeEvent(hit);
    Deliver<DragHandler>(scene, dragTarget_.Get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(drag); });
  }
}

// When a drag starts on another object than the pressed one, as when a list is dragged by a button
// in it, the pressed object gets its OnPointerUp now and loses the click. Release then finds no
// press and sends no second OnPointerUp. An object that takes both press and drag keeps its press.
void EventSystem::HandOverPress(Scene& scene, const PointerEvent& e) {
  GameObject* pressed = press_.Get();
  if (!pressed || pressed == dragTarget_.Get()) return;
  press_ = nullptr;
  clickTarget_ = nullptr;
  Deliver<PointerUpHandler>(scene, pressed, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
}

void EventSystem::Press(Scene& scene, Vector2 position, MouseButton button) {
  Move(scene, position);
  // Other buttons only move the pointer, and a second press is ignored while one is held.
  if (button != MouseButton::Left || pressing_) return;
  GameObject* hit = hover_.empty() ? nullptr : hover_.front().Get();
  pressing_ = true;
  dragging_ = false;
  pressButton_ = button;
  pressPosition_ = position;
  GameObject* target = FirstUp<PointerDownHandler>(hit);
  // An object that handles clicks but not presses still becomes the pressed one, which events
  // report as `pressed`.
  if (!target) target = FirstUp<PointerClickHandler>(hit);
  press_ = target;
  clickTarget_ = FirstUp<PointerClickHandler>(hit);
  dragTarget_ = FirstUp<DragHandler>(hit);
  // With nothing selectable under the pointer this is null, so a press on empty space clears the
  // selection.
  SetSelected(FirstUp<SelectHandler>(hit));
  const PointerEvent e = MakeEvent(hit);
  Deliver<PointerDownHandler>(scene, target, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  // A handler that does not wait for the threshold starts dragging at once.
  bool immediate = false;
  if (GameObject* d = dragTarget_.Get())
    for (size_t i = 0; i < d->ComponentCount(); ++i)
      if (auto* h = dynamic_cast<DragHandler*>(&d->ComponentAt(i)); h && !h->UsesDragThreshold()) immediate = true;
  if (immediate) {
    // Move sees the drag as begun and sends no second OnBeginDrag, and Release sends no click for
    // this press.
    dragging_ = true;
    Deliver<DragHandler>(scene, dragTarget_.Get(), "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(e); });
  }
}

void EventSystem::Release(Scene& scene, Vector2 position, MouseButton button) {
  // Brings the drag up to the release position first, so its last OnDrag comes before OnEndDrag.
  Move(scene, position);
  if (button != MouseButton::Left || !pressing_) return;
  GameObject* hit = hover_.empty() ? nullptr : hover_.front().Get();
  const PointerEvent e = MakeEvent(hit);
  Deliver<PointerUpHandler>(scene, press_.Get(), "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  // Read after OnPointerUp, whose handler may have destroyed the object; null then means no click.
  GameObject* click = clickTarget_.Get();
  // The whole chain is searched, so a release over a button's label still clicks the button.
  const bool over =
      std::any_of(hover_.begin(), hover_.end(), [&](const Ref<GameObject>& r) { return r.Get() == click; });
  if (click && over && !dragging_) {
    PointerEvent c = e;
    c.clickCount = 1;
    Deliver<PointerClickHandler>(scene, click, "OnPointerClick", [&](PointerClickHandler& h) { h.OnPointerClick(c); });
  }
  if (dragging_) Deliver<DragHandler>(scene, dragTarget_.Get(), "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(e); });
  // Cleared only now, because the deliveries above still need the targets and the dragging flag.
  pressing_ = false;
  dragging_ = false;
  press_ = nullptr;
  clickTarget_ = nullptr;
  dragTarget_ = nullptr;
}

void EventSystem::Scroll(Scene& scene, Vector2 position, Vector2 delta) {
  if (position != position_) Move(scene, position);
  GameObject* hit = hover_.empty() ? nullptr : hover_.front().Get();
  PointerEvent e = MakeEvent(hit);
  e.scrollDelta = delta;
  // The nearest handler upwards takes the scroll, so a wheel turned over a list's item reaches the
  // list.
  Deliver<ScrollHandler>(scene, FirstUp<ScrollHandler>(hit), "OnScroll", [&](ScrollHandler& h) { h.OnScroll(e); });
}

// Goes to the selected object alone, never to its parents; with nothing selected Deliver does
// nothing.
void EventSystem::Key(Scene& scene, const KeyPressed& key) {
  Deliver<KeyboardHandler>(scene, selected_.Get(), "OnKeyPressed",
                           [&](KeyboardHandler& h) { h.OnKeyPressed(key.key); });
}

void EventSystem::Type(Scene& scene, const TextTyped& text) {
  Deliver<KeyboardHandler>(scene, selected_.Get(), "OnTextTyped",
                           [&](KeyboardHandler& h) { h.OnTextTyped(text.text); });
}

void EventSystem::Process(Scene& scene, const InputEvent& event) {
  // Comes first, so Input has taken the event before any handler runs.
  Input::Apply(event);
  if (auto* e = std::get_if<PointerMoved>(&event)) {
    Move(scene, e->position);
  } else if (auto* e = std::get_if<PointerPressed>(&event)) {
    Press(scene, e->position, e->button);
  } else if (auto* e = std::get_if<PointerReleased>(&event)) {
    Release(scene, e->position, e->button);
  } else if (auto* e = std::get_if<PointerScrolled>(&event)) {
    Scroll(scene, e->position, e->delta);
  } else if (auto* e = std::get_if<KeyPressed>(&event)) {
    Key(scene, *e);
  } else if (auto* e = std::get_if<TextTyped>(&event)) {
    Type(scene, *e);
  } else if (auto* e = std::get_if<TextEditing>(&event)) {
    Deliver<KeyboardHandler>(scene, selected_.Get(), "OnTextEditing",
                             [&](KeyboardHandler& h) { h.OnTextEditing(e->text); });
  }
}

}  // namespace Engine
