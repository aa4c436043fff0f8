/*
 * Makes UI children and texts laid out around the middle of their parent or box.
 */
#include "Engine/UI/Centred.h"

#include "Engine/Core/RectTransform.h"

namespace Engine {

GameObject& CentredChild(Scene& scene, GameObject& parent, const std::string& name, Rect rect) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  RectTransform* r = o.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  // With anchors and pivot both in the middle this is the offset between the two centres: {0, 100}
  // sits 100 units above the parent's centre.
  r->SetAnchoredPosition({rect.x, rect.y});
  r->SetSizeDelta({rect.width, rect.height});
  return o;
}

Text& AddCentredText(GameObject& o, const std::string& text, int size) {
  Text& t = o.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetAlignment(TextAnchor::MiddleCenter);
  t.SetHorizontalOverflow(Text::HorizontalWrap::Wrap);
  t.SetRaycastTarget(false);
  return t;
}

}  // namespace Engine
