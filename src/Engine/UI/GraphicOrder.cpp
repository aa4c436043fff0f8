/*
 * Walks the hierarchy depth first, collecting graphics into one group per separately sorted
 * canvas, then sorts the groups and joins them. The clip is passed down by value, so a mask
 * affects its own subtree and not its siblings.
 */
#include "Engine/UI/GraphicOrder.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"

namespace Engine {
namespace {

struct Group {
  int sortOrder;
  size_t discovered;
  std::vector<OrderedGraphic> graphics;
};

// No value means unclipped, so disjoint rectangles give a zero-sized one instead. Spans 0 to 10
// and 6 to 20 give x 6 and width 4.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(GameObject& o, int group, std::optional<Rect> clip, std::vector<Group>& groups) {
  if (!o.ActiveInHierarchy() || o.BeingDestroyed()) return;
  if (Canvas* canvas = o.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;  // hides everything under it
    // A nested canvas without its own sorting stays in its parent's group. The group is passed as
    // an index because push_back may move the vector's elements.
    if (group < 0 || canvas->OverrideSorting()) {
      groups.push_back({canvas->SortOrder(), groups.size(), {}});
      group = static_cast<int>(groups.size()) - 1;
    }
  }
  if (group >= 0) {
    for (size_t i = 0; i < o.ComponentCount(); ++i)
      if (auto* g = dynamic_cast<Graphic*>(&o.ComponentAt(i)); g && g->IsActiveAndEnabled() && o.rectTransform())
        groups[static_cast<size_t>(group)].graphics.push_back({g, clip});
    // Narrowed after the object's own graphics were added, so a mask clips its descendants but not
    // itself.
    if (RectMask* mask = o.GetComponent<RectMask>(); mask && mask->Enabled() && o.rectTransform())
      clip = Intersect(clip, o.rectTransform()->WorldRect());
  }
  for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), group, clip, groups);
}

}  // namespace

std::vector<OrderedGraphic> GraphicsInDrawOrder(Scene& scene) {
  std::vector<Group> groups;
  // Group -1 means no canvas yet; graphics found there are left out.
  for (GameObject* root : scene.Roots()) Walk(*root, -1, std::nullopt, groups);
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.discovered < b.discovered;
  });
  std::vector<OrderedGraphic> out;
  for (Group& g : groups)
    for (OrderedGraphic& og : g.graphics) out.push_back(og);
  return out;
}

}  // namespace Engine
