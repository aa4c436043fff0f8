#pragma once
// Scrollbar: a value from 0 to 1 shown by a handle that slides in its parent
// (the sliding area). `Size` (0..1) is the handle's share of the area. A
// press on the bar moves the handle under the pointer, a drag moves it along;
// onValueChanged is raised whenever the value changes.
#include "Engine/Core/Event.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Scrollbar : public Selectable, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  // Clamps to 0..1 (and to the steps); raises onValueChanged when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return size_; }
  // At least MinimumSize: a long list's handle stays large enough to see and grab.
  void SetSize(float size);
  float MinimumSize() const { return minimumSize_; }
  void SetMinimumSize(float size);
  // 0 or 1: continuous; otherwise the number of positions.
  int NumberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int steps);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  bool UsesDragThreshold() const override { return false; }

 protected:
  void OnEnable() override;

 private:
  int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  float Clean(float value) const;
  void UpdateHandle();
  // The value that puts the handle's centre (plus the grab offset) at the pointer.
  float ValueAt(Vector2 screen) const;

  float value_ = 0;
  float size_ = 0.2f;
  float minimumSize_ = 0;
  int steps_ = 0;
  Direction direction_ = Direction::LeftToRight;
  float grabOffset_ = 0;
};

}  // namespace Engine
