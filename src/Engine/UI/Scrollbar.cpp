/*
 * Turns pointer presses and drags into a value and shows that value by setting the handle's
 * anchors. Input goes from ValueAt through SetValue, which cleans the number, moves the handle and
 * raises the event on a change; UpdateHandle does the reverse mapping, from value to place. A drag
 * relies on the grab offset that the press before it left in grabOffset_.
 */
#include "Engine/UI/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"

namespace Engine {

// Rounds to the nearest of evenly spaced positions: with 5 steps, 0.3 becomes round(1.2) / 4 =
// 0.25. A single step must stay out of the division, since steps_ - 1 would be 0.
float Scrollbar::Clean(float value) const {
  value = std::clamp(value, 0.0f, 1.0f);
  if (steps_ > 1) value = std::round(value * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  return value;
}

void Scrollbar::SetValue(float value) {
  const float v = Clean(value);
  if (v == value_) {
    UpdateHandle();
    return;
  }
  value_ = v;
  UpdateHandle();
  onValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = Clean(value);
  UpdateHandle();
}

void Scrollbar::SetSize(float size) {
  size_ = std::clamp(std::max(size, minimumSize_), 0.0f, 1.0f);
  UpdateHandle();
}

void Scrollbar::SetMinimumSize(float size) {
  minimumSize_ = std::clamp(size, 0.0f, 1.0f);
  SetSize(size_);
}

void Scrollbar::SetNumberOfSteps(int steps) {
  steps_ = std::max(0, steps);
  SetValue(value_);
}

void Scrollbar::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateHandle();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateHandle();
}

void Scrollbar::UpdateHandle() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  const int axis = Axis();
  const float position = Reversed() ? 1 - value_ : value_;
  // The handle slides only over the part it does not cover: value 0.5 and size 0.2 give start 0.4
  // and anchors from 0.4 to 0.6.
  const float start = position * (1 - size_);
  Vector2 min{0, 0}, max{1, 1};
  if (axis == 0) {
    min.x = start;
    max.x = start + size_;
  } else {
    min.y = start;
    max.y = start + size_;
  }
  handle->SetAnchors(min, max);
  handle->SetSizeDelta({});
  handle->SetAnchoredPosition({});
}

float Scrollbar::ValueAt(Vector2 screen) const {
  RectTransform* handle = handleRect.Get();
  RectTransform* area = handle ? dynamic_cast<RectTransform*>(handle->Parent()) : rectTransform();
  if (!area) return value_;
  const int axis = Axis();
  const Rect r = area->LocalRect();
  const Vector2 p = area->WorldToLocalPoint(screen);
  const float length = axis == 0 ? r.width : r.height;
  const float handleLength = length * size_;
  const float travel = length - handleLength;
  // A handle that fills its area has nowhere to go, so the value stays and the division below is
  // avoided.
  if (travel <= 0) return value_;
  const float along = (axis == 0 ? p.x - r.x : p.y - r.y) - grabOffset_;
  // With length 100, size 0.2 and the centre at 50 this is (50 - 10) / 80 = 0.5; results outside
  // 0..1 are left for SetValue to clamp.
  float v = (along - handleLength / 2) / travel;
  if (Reversed()) v = 1 - v;
  return v;
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // Grabbing the handle keeps the grab point under the pointer; a press on
  // the track jumps the handle's centre there.
  grabOffset_ = 0;
  if (RectTransform* handle = handleRect.Get(); handle && handle->ContainsWorldPoint(e.position)) {
    const Vector2 local = handle->WorldToLocalPoint(e.position);
    const Rect hr = handle->LocalRect();
    grabOffset_ = Axis() == 0 ? local.x - (hr.x + hr.width / 2) : local.y - (hr.y + hr.height / 2);
    return;
  }
  SetValue(ValueAt(e.position));
}

void Scrollbar::OnBeginDrag(const PointerEvent&) {}

void Scrollbar::OnDrag(const PointerEvent& e) {
  if (!IsInteractable()) return;
  SetValue(ValueAt(e.position));
}

}  // namespace Engine
