/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel, flings, scroll bars
 * and calls from code. All positions are compared in the viewport's local space, where Bounds
 * gives both rectangles. Each source of movement shifts the content first and then calls Refresh,
 * which takes in bar movements, clamps the content, updates the bars and reports a changed
 * position. The layout pass also calls Refresh on enabled views, so a content that changed size is
 * brought back into range.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/UiRegistry.h"

namespace Engine {
namespace {

constexpr double kFlingWindow = 0.1;  // seconds of a drag that set the fling's speed
constexpr float kStopSpeed = 5;       // units per second below which a fling ends

}  // namespace

// Without a viewport of its own, the view is this object's rectangle.
RectTransform* ScrollRect::View() const { return viewport ? viewport.Get() : rectTransform(); }

// Takes the box around the content's four corners in view space, so a scaled or rotated content is
// measured as it appears. On false the outputs are left untouched.
bool ScrollRect::Bounds(Rect& view, Rect& bounds) const {
  RectTransform* v = View();
  RectTransform* c = content.Get();
  if (!v || !c) return false;
  view = v->LocalRect();
  const Matrix4 toView = v->WorldToLocal();
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (const Vector3& corner : c->WorldCorners()) {
    const Vector3 p = toView.MultiplyPoint(corner);
    if (first) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      first = false;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  bounds = {minX, minY, maxX - minX, maxY - minY};
  return true;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  // delta is in viewport units; the content's anchored position is in its
  // parent's, which is the viewport in a usual scroll view.
  const Vector3 worldDelta = v->LocalToWorld().MultiplyVector({delta.x, delta.y, 0});
  // MultiplyVector leaves out translation, as fits an offset; scale and rotation between view and
  // parent are still accounted for.
  const Transform* parent = c->Parent();
  const Vector3 local = parent ? parent->WorldToLocal().MultiplyVector(worldDelta) : worldDelta;
  c->SetAnchoredPosition(c->AnchoredPosition() + Vector2{local.x, local.y});
}

// At most one correction per axis. With a view from 0 to 100 and a content 300 wide at x 20, the
// gap at the left gives a delta of -20; at x -230 its right edge is at 70, so the delta is 30.
void ScrollRect::Clamp() {
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  Vector2 delta;
  // Horizontal: cover the view, or sit at its left edge when smaller.
  if (bounds.width <= view.width)
    delta.x = view.x - bounds.x;
  else if (bounds.x > view.x)
    delta.x = view.x - bounds.x;
  else if (bounds.x + bounds.width < view.x + view.width)
    delta.x = (view.x + view.width) - (bounds.x + bounds.width);
  // Vertical: the same against the top edge.
  const float viewTop = view.y + view.height, top = bounds.y + bounds.height;
  if (bounds.height <= view.height)
    delta.y = viewTop - top;
  else if (top < viewTop)
    delta.y = viewTop - top;
  else if (bounds.y > view.y)
    delta.y = view.y - bounds.y;
  if (delta.x != 0 || delta.y != 0) MoveContent(delta);
}

// 0 is the left or bottom end, 1 the right or top. With a view 100 wide at 0 and a content 300
// wide at -50, x is 50 / 200 = 0.25. An axis that does not overflow reports 0 for x and 1 for y,
// the edges where Clamp places it.
Vector2 ScrollRect::NormalizedPosition() const {
  Rect view, bounds;
  if (!Bounds(view, bounds)) return {0, 1};
  Vector2 n{0, 1};
  if (bounds.width > view.width) n.x = (view.x - bounds.x) / (bounds.width - view.width);
  if (bounds.height > view.height) n.y = (view.y - bounds.y) / (bounds.height - view.height);
  return {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
}

// The inverse of NormalizedPosition: 0.25 with 200 units of overflow puts the content's left edge
// 50 units left of the view's. An axis that does not overflow is left alone, which also avoids
// dividing its overflow later.
void ScrollRect::SetAxis(int axis, float value) {
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  if (axis == 0 && bounds.width > view.width) {
    const float wanted = view.x - value * (bounds.width - view.width);
    MoveContent({wanted - bounds.x, 0});
  } else if (axis == 1 && bounds.height > view.height) {
    const float wanted = view.y - value * (bounds.height - view.height);
    MoveContent({0, wanted - bounds.y});
  }
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  // Ends a running fling, which would otherwise carry the content away from the position just set.
  velocity_ = {};
  SetAxis(0, position.x);
  SetAxis(1, position.y);
  Refresh();
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  velocity_ = {};
  SetAxis(0, v);
  Refresh();
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  velocity_ = {};
  SetAxis(1, v);
  Refresh();
}

void ScrollRect::SyncScrollbars() {
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  const Vector2 n = NormalizedPosition();
  Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
  // A handle covers the visible share of the content: a view of 100 over a content of 400 gives
  // 0.25.
  const float sizes[2] = {bounds.width > 0 ? std::min(1.0f, view.width / bounds.width) : 1,
                          bounds.height > 0 ? std::min(1.0f, view.height / bounds.height) : 1};
  const float values[2] = {n.x, n.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    bars[axis]->SetSize(sizes[axis]);
    bars[axis]->SetValue(values[axis]);
    // Read back from the bar instead of copied from `values`, so whatever the bar made of the
    // number is not taken for a user's movement in the next Refresh.
    lastBarValue_[axis] = bars[axis]->Value();
  }
}

void ScrollRect::Refresh() {
  // Moving the content or setting a bar may lead back here; the nested call returns at once.
  if (refreshing_) return;
  refreshing_ = true;
  // A scroll bar the user moved since the last refresh drives the content.
  Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
  // Must come before SyncScrollbars, which would overwrite the bar's new value with the content's
  // old position. A negative recorded value keeps the bar from driving the content.
  for (int axis = 0; axis < 2; ++axis)
    if (bars[axis] && lastBarValue_[axis] >= 0 && bars[axis]->Value() != lastBarValue_[axis])
      SetAxis(axis, bars[axis]->Value());
  Clamp();
  SyncScrollbars();
  const Vector2 now = NormalizedPosition();
  const bool changed = !(now == lastPosition_);
  lastPosition_ = now;
  // Cleared before the event is raised, so a listener that sets the position gets a complete
  // Refresh of its own.
  refreshing_ = false;
  if (changed) onValueChanged.Raise(now);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  RectTransform* v = View();
  if (!v || !content) return;
  dragging_ = true;
  velocity_ = {};
  samples_.clear();
  // From where the press began: the content stays under the finger, the
  // drag threshold included.
  dragStartPointer_ = v->WorldToLocalPoint(e.pressPosition);
  Rect view, bounds;
  Bounds(view, bounds);
  dragStartContent_ = {bounds.x, bounds.y};
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* v = View();
  if (!dragging_ || !v) return;
  const Vector2 pointer = v->WorldToLocalPoint(e.position);
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  // Reckoned from the start of the drag, not from the last event. Once the content is held at an
  // end, it moves again only when the pointer has come back to the matching place, so the two stay
  // together.
  Vector2 wanted = dragStartContent_ + (pointer - dragStartPointer_);
  Vector2 delta{horizontal ? wanted.x - bounds.x : 0, vertical ? wanted.y - bounds.y : 0};
  MoveContent(delta);
  Refresh();
  Sample(pointer);
}

// Drops the oldest sample only while the next one is also outside the window. With samples at
// 0.00, 0.05, 0.12 and 0.20 and the time now 0.20, only 0.00 goes: 0.05 stays as the one before
// the window.
void ScrollRect::Sample(Vector2 pointer) {
  const double now = Time::UnscaledElapsedTime();
  samples_.push_back({now, pointer});
  while (samples_.size() > 2 && samples_[1].seconds < now - kFlingWindow) samples_.erase(samples_.begin());
}

void ScrollRect::OnEndDrag(const PointerEvent& e) {
  if (!dragging_) return;
  dragging_ = false;
  velocity_ = {};
  if (RectTransform* v = View()) Sample(v->WorldToLocalPoint(e.position));
  // The samples span the last tenth of a second and the one before it, so a
  // finger that rested before it lifted gives no speed.
  const DragSample first = samples_.front(), last = samples_.back();
  samples_.clear();
  // Equal times would make the division below fail, so such a drag ends without a fling.
  if (!inertia || last.seconds <= first.seconds) return;
  // A pointer that went 60 units in 0.12 seconds gives 500 units per second.
  const Vector2 speed = (last.pointer - first.pointer) * static_cast<float>(1 / (last.seconds - first.seconds));
  velocity_ = {horizontal ? speed.x : 0, vertical ? speed.y : 0};
}

void ScrollRect::Update() {
  if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
  const float dt = Time::UnscaledDeltaTime();
  // A frame of no length would leave the position unchanged, which the checks below would read as
  // having reached an end.
  if (dt <= 0) return;
  const Vector2 before = NormalizedPosition();
  MoveContent(velocity_ * dt);
  Refresh();
  // Stopped by an end: the position did not change along that axis.
  const Vector2 after = NormalizedPosition();
  if (after.x == before.x) velocity_.x = 0;
  if (after.y == before.y) velocity_.y = 0;
  // Raising the rate to dt makes the slowing independent of the frame rate: at a rate of 0.25,
  // half a second leaves half the speed and a whole second a quarter, however many frames it took.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (std::abs(velocity_.x) < kStopSpeed) velocity_.x = 0;
  if (std::abs(velocity_.y) < kStopSpeed) velocity_.y = 0;
}

void ScrollRect::OnScroll(const PointerEvent& e) {
  velocity_ = {};
  Vector2 delta{horizontal ? -e.scrollDelta.x * scrollSensitivity : 0,
                vertical ? -e.scrollDelta.y * scrollSensitivity : 0};
  // A view that scrolls only sideways takes the vertical wheel instead. The sign is turned so that
  // a positive y moves the content right, towards its start, as it moves a vertical view towards
  // its top.
  if (!vertical && horizontal && e.scrollDelta.x == 0) delta.x = e.scrollDelta.y * scrollSensitivity;
  MoveContent(delta);
  Refresh();
}

// Registration is what makes the layout pass refresh this view. The registry is handed a plain
// pointer, so OnDisable has to take it out again.
void ScrollRect::OnEnable() { gameObject().GetScene().Service<UiRegistry>().scrollRects.Add(this); }
void ScrollRect::OnDisable() { gameObject().GetScene().Service<UiRegistry>().scrollRects.Remove(this); }

}  // namespace Engine
