#pragma once
// Layout groups: components that place and size their children (the active
// ones not marked IgnoreLayout, in sibling order).
//
// HorizontalLayoutGroup and VerticalLayoutGroup put the children in a row or
// a column, `spacing` apart, inside the padding. With ChildControlWidth /
// Height the group sets the children's sizes from their minimum, preferred
// and flexible sizes (ChildForceExpand gives every child a share of the space
// left over); otherwise the children keep their own sizes and are only
// placed. The child alignment places the whole row or column when it does
// not fill the group. Children are anchored to the group's upper-left corner.
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding padding);
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor alignment);

  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  // The children the group lays out.
  std::vector<RectTransform*> LayoutChildren() const;

  // Places a child along one axis: `position` from the group's left (axis 0)
  // or top (axis 1) edge; the size is kept when none is given.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size = {});

 protected:
  void OnEnable() override { Changed(); }
  void OnDisable() override { Changed(); }
  void Changed();
  void SetTotals(int axis, float min, float preferred, float flexible);
  float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
  float TotalMin(int axis) const { return totalMin_[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
  float AlignmentOnAxis(int axis) const;
  // Where content of the given size (padding not included) starts, from the
  // group's left or top edge, after the alignment.
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float Size(int axis) const;

 private:
  Padding padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {-1, -1};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool ChildControlWidth() const { return control_[0]; }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlWidth(bool on);
  void SetChildControlHeight(bool on);
  bool ChildForceExpandWidth() const { return expand_[0]; }
  bool ChildForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandWidth(bool on);
  void SetChildForceExpandHeight(bool on);

 protected:
  void CalcAlongAxis(int axis, bool vertical);
  void SetChildrenAlongAxis(int axis, bool vertical);

 private:
  void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine
