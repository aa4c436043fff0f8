/*
 * Builds the fixed setup of a vertical scroll view: a content object pinned to the viewport's top,
 * a full-width column, and a ScrollRect that refers to both rectangles.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Core/RectTransform.h"

namespace Engine {

GameObject& AddScrollContent(Scene& scene, GameObject& viewport) {
  GameObject& content = scene.CreateUIObject("Content", &viewport);
  RectTransform* c = content.rectTransform();
  // Both anchors lie on the top edge and the pivot is top-left, so a change of height moves only
  // the bottom edge.
  c->SetAnchors({0, 1}, {1, 1});
  c->SetPivot({0, 1});
  c->SetAnchoredPosition({0, 0});
  c->SetSizeDelta({0, 0});
  return content;
}

void FullWidthColumn(VerticalLayoutGroup& column) {
  column.SetChildControlWidth(true);
  column.SetChildControlHeight(true);
  column.SetChildForceExpandWidth(true);
  column.SetChildForceExpandHeight(false);
}

ScrollRect& AddVerticalScroll(GameObject& view, GameObject& content, GameObject& viewport) {
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.content = content.rectTransform();
  scroll.viewport = viewport.rectTransform();
  scroll.horizontal = false;
  return scroll;
}

}  // namespace Engine
