/*
 * Computes a UI rectangle on demand from the stored anchors, pivot, anchored position and size
 * delta. No result is cached, so a change to a parent shows at the next call. ParentRect() and
 * LocalRect() call each other up the chain of RectTransform parents, and size and position both
 * start from that rectangle. The setters run the same formulas backwards and write only the stored
 * values. The world queries put the local rectangle through the transform's matrices.
 */
#include "Engine/Core/RectTransform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
  const Transform* parent = Parent();
  if (auto* rect = dynamic_cast<const RectTransform*>(parent)) return rect->LocalRect();
  // With an empty parent rectangle the anchors add nothing: the size is sizeDelta_ alone and the
  // position is anchoredPosition_ alone.
  return {};
}

Vector2 RectTransform::Size() const {
  const Rect parent = ParentRect();
  return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::LocalRect() const {
  const Vector2 size = Size();
  // The pivot is the origin, so a 100 by 100 rectangle with pivot (0.5, 0.5) gives {-50, -50, 100,
  // 100}.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
  const Rect parent = ParentRect();
  const Vector2 anchor = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
  return {parent.x + parent.width * anchor.x + anchoredPosition_.x,
          parent.y + parent.height * anchor.y + anchoredPosition_.y, localZ_};
}

// The inverse of LocalPosition(): anchors, pivot and size stay, and only the anchored position and
// z take up the change. The anchor expression must stay the same in both methods, or a position
// that is set would not read back.
void RectTransform::SetLocalPosition(Vector3 position) {
  const Rect parent = ParentRect();
  const Vector2 anchor = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
  anchoredPosition_ = {position.x - parent.x - parent.width * anchor.x,
                       position.y - parent.y - parent.height * anchor.y};
  localZ_ = position.z;
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  // Each offset setter leaves the opposite corner in place, so the two calls don't disturb each
  // other. Insets of 10 and 20 on one axis give a size delta of -30, so a parent 200 wide yields
  // 170.
  SetOffsetMin(insetMin);
  SetOffsetMax(-insetMax);
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const { return anchoredPosition_ + Scale(sizeDelta_, Vector2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - OffsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  // The size shrinks by the offset, and moving the pivot by (1 - pivot) of it keeps OffsetMax()
  // unchanged.
  anchoredPosition_ = anchoredPosition_ + Scale(offset, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - OffsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + Scale(offset, pivot_);
}

// The position is left alone, so the rectangle grows or shrinks about its pivot. With anchors 0 to
// 1 in a parent 200 wide, a size of 150 stores a delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = ParentRect();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool far = edge == Edge::Right || edge == Edge::Top;  // measured from the high side
  const float anchor = far ? 1.0f : 0.0f;
  if (horizontal) {
    // Both anchors meet at the edge, so the parent's size drops out and sizeDelta_ is the size
    // itself.
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    // For the right edge with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60: the pivot
    // lies 60 left of the edge.
    anchoredPosition_.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    anchoredPosition_.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect r = LocalRect();
  const Matrix4 m = LocalToWorld();
  return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
          m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  // Starting from a real corner keeps the origin out of the bounds when the rectangle lies away
  // from it.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::WorldToLocalPoint(Vector2 point) const {
  return ToVector2(WorldToLocal().MultiplyPoint({point.x, point.y, 0}));
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
  const Vector2 p = WorldToLocalPoint(point);
  const Rect r = LocalRect();
  // The test runs in local space, where the sides are axis-aligned even if the object is rotated.
  // All four edges count as inside, and a negative size contains no point.
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace Engine
