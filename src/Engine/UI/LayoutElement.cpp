/*
 * Works out the size an object asks of the layout by polling its enabled LayoutSource components,
 * and marks the rectangle for a rebuild when a LayoutElement changes. The minimum, preferred and
 * flexible queries share Combine and differ in the getter they pass.
 */
#include "Engine/UI/LayoutElement.h"

#include <algorithm>
#include <functional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  if (rectTransform()) Layout::MarkLayoutForRebuild(*rectTransform());
}

void LayoutElement::SetIgnoreLayout(bool v) {
  if (ignoreLayout_ == v) return;
  ignoreLayout_ = v;
  if (rectTransform()) Layout::MarkLayoutForRebuild(*rectTransform());
}

void LayoutElement::OnEnable() {
  if (rectTransform()) Layout::MarkLayoutForRebuild(*rectTransform());
}
void LayoutElement::OnDisable() {
  if (rectTransform()) Layout::MarkLayoutForRebuild(*rectTransform());
}

namespace Layout {
namespace {

// Example: sources of priority 0 and 1 give preferred widths 64 and 100, so the result is 100; if
// the second gives -1, it is 64. With no usable value the fallback is returned.
float Combine(const RectTransform& rect, const std::function<float(const LayoutSource&)>& get, float fallback) {
  float value = fallback;
  int priority = std::numeric_limits<int>::min();
  const GameObject& o = rect.gameObject();
  for (size_t i = 0; i < o.ComponentCount(); ++i) {
    Component& c = o.ComponentAt(i);
    auto* source = dynamic_cast<const LayoutSource*>(&c);
    if (!source || !c.Enabled()) continue;
    const float v = get(*source);
    // Skipped before the priority is looked at, so an unset value cannot hide one from a
    // lower-priority source.
    if (v < 0) continue;
    const int p = source->LayoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float MinSize(const RectTransform& rect, int axis) {
  return Combine(
      rect, [axis](const LayoutSource& s) { return axis == 0 ? s.MinWidth() : s.MinHeight(); }, 0);
}

float PreferredSize(const RectTransform& rect, int axis) {
  const float preferred = Combine(
      rect, [axis](const LayoutSource& s) { return axis == 0 ? s.PreferredWidth() : s.PreferredHeight(); }, 0);
  // The two sizes may come from different sources: a minimum of 120 with a preferred size of 100
  // gives 120.
  return std::max(MinSize(rect, axis), preferred);
}

float FlexibleSize(const RectTransform& rect, int axis) {
  return Combine(
      rect, [axis](const LayoutSource& s) { return axis == 0 ? s.FlexibleWidth() : s.FlexibleHeight(); }, 0);
}

bool TakesPartInLayout(const RectTransform& rect) {
  const GameObject& o = rect.gameObject();
  if (!o.ActiveInHierarchy() || o.BeingDestroyed()) return false;
  // A disabled LayoutElement does not take its object out of the layout, even with its ignore flag
  // set.
  for (LayoutElement* e : o.GetComponents<LayoutElement>())
    if (e->Enabled() && e->IgnoreLayout()) return false;
  return true;
}

}  // namespace Layout
}  // namespace Engine
