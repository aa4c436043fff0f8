/*
 * Measures children and places them in a row or column, one axis at a time. CalcAlongAxis gathers
 * the children's sizes into totals, and SetChildrenAlongAxis reads those totals to share out the
 * group's actual size, so the first must have run for an axis before the second. Both get child
 * sizes from ChildSizes, which keeps them consistent. The setters only store a value and mark the
 * group for a rebuild.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

void LayoutGroup::Changed() {
  if (RectTransform* r = rectTransform()) Layout::MarkLayoutForRebuild(*r);
}

void LayoutGroup::SetPadding(Padding padding) {
  padding_ = padding;
  Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  Changed();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  const GameObject& o = gameObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    RectTransform* r = o.Child(i)->rectTransform();
    if (r && Layout::TakesPartInLayout(*r)) out.push_back(r);
  }
  return out;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(alignment_) : VerticalFractionFromTop(alignment_);
}

float LayoutGroup::Size(int axis) const {
  const Vector2 s = rectTransform()->Size();
  return axis == 0 ? s.x : s.y;
}

// Example: size 300, padding 10 on each side and content 200 leave a surplus of 80; an alignment
// fraction of 0.5 starts the content at 10 + 40 = 50. Content that is too large gives a negative
// surplus, so at 0.5 it sticks out equally beyond both padded edges.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  const float required = requiredWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const float surplus = Size(axis) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
  // Both axes end up anchored to the group's upper-left corner; the other
  // axis keeps its current place and size.
  const Rect parent = child.ParentRect();
  // The current place is read before the calls below move the child. Y points up, so the top inset
  // is the parent's top edge minus the child's: edges at 50 and 20 give 30.
  const Vector3 at = child.LocalPosition();
  const Rect own = child.LocalRect();
  const float left = at.x + own.x - parent.x;
  const float top = (parent.y + parent.height) - (at.y + own.y + own.height);
  if (axis == 0) {
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, position, size.value_or(own.width));
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, own.height);
  } else {
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, position, size.value_or(own.height));
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, left, own.width);
  }
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
  control_[0] = on;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
  control_[1] = on;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
  expand_[0] = on;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
  expand_[1] = on;
  Changed();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  // Minimum and preferred are both the child's current size, so shrinking the group cannot change
  // the space reserved for it.
  if (!control_[axis]) {
    min = preferred = axis == 0 ? child.Size().x : child.Size().y;
    flexible = 0;
  } else {
    min = Layout::MinSize(child, axis);
    preferred = Layout::PreferredSize(child, axis);
    flexible = Layout::FlexibleSize(child, axis);
  }
  // Raises the share to at least 1 without lowering a larger one: 0 becomes 1, 3 stays 3.
  if (expand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
  const Padding p = GetPadding();
  const float padding = axis == 0 ? p.Horizontal() : p.Vertical();
  // True for the width of a column (vertical, axis 0) and the height of a row (not vertical, axis
  // 1). Across, the largest child decides the total; along, the children add up.
  const bool across = vertical != (axis == 1);  // the axis across the row or column
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  const auto children = LayoutChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after the last child too. Three children of 50 with spacing 10 and
  // padding 20 reach 200, corrected to 190. An empty group has none to take back and stays at its
  // padding.
  if (!across && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
  const Padding p = GetPadding();
  const float size = Size(axis);
  const float padding = axis == 0 ? p.Horizontal() : p.Vertical();
  const bool across = vertical != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  const auto children = LayoutChildren();
  if (across) {
    const float inner = size - padding;
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      ChildSizes(*child, axis, min, preferred, flexible);
      // A flexible child fills the inner size, others stop at their preferred size, and neither
      // goes below its minimum even if it overflows. With inner 180, minimum 50 and preferred 100,
      // the result is 180 or 100. The inner max keeps the clamp's upper bound from falling below
      // its lower one.
      const float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : preferred);
      const float start = StartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float own = axis == 0 ? child->Size().x : child->Size().y;
        // The child keeps its own size and is aligned inside its slot: a slot of 100, a child of
        // 60 and a fraction of 0.5 move it 20 further in.
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }
  float position = axis == 0 ? p.left : p.top;
  float flexMultiplier = 0;
  // Space beyond the preferred total goes either to alignment or to flexible children. With size
  // 400, preferred total 300 and flexible total 2, each flexible unit is worth 50 and the row
  // still starts at the padding. The totals include padding, which StartOffset adds itself, hence
  // the subtraction.
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0)
      position = StartOffset(axis, TotalPreferred(axis) - padding);
    else if (TotalFlexible(axis) > 0)
      flexMultiplier = surplus / TotalFlexible(axis);
  }
  // How far all children grow from minimum towards preferred: totals of 100 and 300 in a size of
  // 200 give 0.5. Below the minimum total it stays 0 and the children overflow. Equal totals would
  // divide by zero, and there is then nothing to interpolate.
  float minMaxLerp = 0;
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      const float own = axis == 0 ? child->Size().x : child->Size().y;
      SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
    }
    position += childSize + spacing_;
  }
}

}  // namespace Engine
