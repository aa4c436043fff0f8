/*
 * Resizes a list row whenever the text scale differs from the one it was last grown for. Awake
 * sorts the children once into those stretched with the row and those moved, then Grow works out
 * both from the plain values; LateUpdate calls Grow again when the scale changes.
 */
#include "Scene/Game/RowGrowsWithText.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Text.h"

namespace Tolvane::Game {

void RowGrowsWithText::Awake() {
  spanning_.clear();
  others_.clear();
  for (Engine::GameObject* child : gameObject().Children()) {
    Engine::RectTransform* r = child->rectTransform();
    if (!r) continue;
    // Half a unit of tolerance absorbs rounding; a child of another height keeps its size and has
    // its position remembered.
    if (std::abs(r->SizeDelta().y - plainHeight) < 0.5f)
      spanning_.emplace_back(r);
    else
      others_.push_back({r, r->AnchoredPosition()});
  }
  grownFor_ = 0;
  Grow();
}

void RowGrowsWithText::LateUpdate() {
  if (Engine::Text::SizeScale() != grownFor_) Grow();
}

void RowGrowsWithText::Grow() {
  grownFor_ = Engine::Text::SizeScale();
  // A scale under 1 keeps the plain height: 60 stays 60 at 0.9 and becomes 78 at 1.3.
  const float height = std::round(plainHeight * std::max(1.0f, grownFor_));
  if (auto* element = GetComponent<Engine::LayoutElement>()) element->SetPreferredHeight(height);
  if (Engine::RectTransform* r = rectTransform()) r->SetSizeDelta({r->SizeDelta().x, height});
  for (const auto& ref : spanning_)
    if (Engine::RectTransform* child = ref.Get()) child->SetSizeDelta({child->SizeDelta().x, height});
  // Pinned to the top (anchored at y 1), a child moves down with the centre.
  const float down = (height - plainHeight) / 2;
  // Starting from plainAt keeps repeated calls from adding up. With 60 grown to 78, down is 9.
  for (const Placed& placed : others_)
    if (Engine::RectTransform* child = placed.rect.Get())
      child->SetAnchoredPosition({placed.plainAt.x, placed.plainAt.y - (child->AnchorMin().y == 1 ? down : -down)});
}

RowGrowsWithText& GrowWithText(Engine::GameObject& row, float plainHeight) {
  if (!row.GetComponent<Engine::LayoutElement>())
    row.AddComponent<Engine::LayoutElement>().SetPreferredHeight(plainHeight);
  auto& grow = row.AddComponent<RowGrowsWithText>();
  grow.plainHeight = plainHeight;
  return grow;
}

}  // namespace Tolvane::Game
