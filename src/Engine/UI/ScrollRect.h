#pragma once
// ScrollRect: a scroll view. Its content (usually with a layout group and a
// content size fitter) moves inside the viewport (its own rectangle when no
// viewport is set; give the viewport a RectMask to clip). Dragging moves the
// content, the wheel scrolls it, and the content is kept covering the
// viewport (a content smaller than the viewport sits at its top-left). The
// scroll bars, when set, follow the position and move it when dragged.
//
// Fling: a drag let go while moving leaves the content moving at the speed
// of the drag's last tenth of a second; the speed falls by
// decelerationRate every second (in real time, whatever the game's speed)
// and stops at the content's ends. A new drag, a wheel turn or a position
// set by code stops it.
//
// Normalized position: horizontal 0 is the left end, vertical 1 is the top.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Scrollbar.h"

namespace Engine {

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  bool horizontal = true;
  bool vertical = true;
  // Canvas units the content moves per wheel step.
  float scrollSensitivity = 50;
  bool inertia = true;
  // The share of the fling's speed left after one second.
  float decelerationRate = 0.135f;
  // The content's speed in viewport units per second while it flings.
  Vector2 Velocity() const { return velocity_; }
  Event<Vector2> onValueChanged;

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e) override;

  // Keeps the content covering the viewport, follows a scroll bar the user
  // moved, and updates the scroll bars; the layout pass calls it after laying
  // out, and every move of the content does.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  RectTransform* View() const;
  // The content's and the viewport's rectangles in the viewport's space.
  bool Bounds(Rect& view, Rect& contentBounds) const;
  void MoveContent(Vector2 delta);
  void Clamp();
  void SetAxis(int axis, float value);
  void SyncScrollbars();

  void Sample(Vector2 pointer);
  struct DragSample {
    double seconds;
    Vector2 pointer;
  };
  std::vector<DragSample> samples_;  // the drag's last tenth of a second
  Vector2 velocity_;
  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  bool dragging_ = false;
  float lastBarValue_[2] = {-1, -1};
  Vector2 lastPosition_{-1, -1};
  bool refreshing_ = false;
};

}  // namespace Engine
