/*
 * Keeps a fit mode per axis; changing one only marks the layout for rebuild, and the resize itself
 * happens in Fit, which asks the layout queries for one axis's size and applies it.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

void ContentSizeFitter::Changed() {
  if (RectTransform* r = rectTransform()) Layout::MarkLayoutForRebuild(*r);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  fit_[0] = mode;
  Changed();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  fit_[1] = mode;
  Changed();
}

void ContentSizeFitter::Fit(int axis) {
  RectTransform* r = rectTransform();
  // An unconstrained axis keeps whatever size it already has.
  if (!r || fit_[axis] == FitMode::Unconstrained) return;
  const float size = fit_[axis] == FitMode::MinSize ? Layout::MinSize(*r, axis) : Layout::PreferredSize(*r, axis);
  r->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
