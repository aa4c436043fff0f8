#pragma once
// RectTransform: the layout rectangle of a UI object, placed inside its
// parent's rectangle by anchors (fractions of the parent's size), a pivot
// (the fraction of its own size that its position names) and an anchored
// position and size delta:
//
//   size          = parentSize * (anchorMax - anchorMin) + sizeDelta
//   pivot point   = parentMin + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//
// Units are canvas units; under a root canvas the world is screen pixels with
// the origin at the lower-left corner and y up. A RectTransform whose parent
// has none is placed in a zero-size rectangle at the parent's origin.
#include <array>

#include "Engine/Core/Transform.h"

namespace Engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(Vector2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

  // Stretch over the whole parent with the given margins (left, bottom) and
  // (right, top) inset.
  void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in its own space: the pivot is the origin.
  Rect LocalRect() const;
  Vector2 Size() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge (and the middle of the other axis kept), then
  // the inset from that edge and the size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 position) override;

  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  // Whether a world point (screen pixels under an overlay canvas) lies inside
  // the rectangle, rotation and scale included.
  bool ContainsWorldPoint(Vector2 point) const;
  // A world point in the rectangle's own space (pivot at the origin).
  Vector2 WorldToLocalPoint(Vector2 point) const;

  // The parent's rectangle in the parent's own space; zero size without a
  // parent RectTransform.
  Rect ParentRect() const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  float localZ_ = 0;
};

}  // namespace Engine
