#pragma once
// Small builders for UI tests: a screen canvas and widgets placed by
// rectangle, so that a test reads as the screen it builds.
#include <string>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace EngineTest {

// A root canvas with a scaler at the reference resolution 1080 x 1920.
inline Engine::GameObject& MakeCanvas(Engine::Scene& scene, const std::string& name, int sortOrder = 0) {
  Engine::GameObject& o = scene.CreateUIObject(name);
  o.AddComponent<Engine::Canvas>().SetSortOrder(sortOrder);
  o.AddComponent<Engine::CanvasScaler>();
  return o;
}

// A UI object anchored at its parent's lower-left corner: x, y is the lower-
// left corner of the rectangle in the parent's units.
inline Engine::GameObject& MakeBox(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, float x,
                                   float y, float w, float h) {
  Engine::GameObject& o = scene.CreateUIObject(name, &parent);
  auto* r = o.rectTransform();
  r->SetAnchors({0, 0}, {0, 0});
  r->SetPivot({0, 0});
  r->SetAnchoredPosition({x, y});
  r->SetSizeDelta({w, h});
  return o;
}

inline Engine::Button& MakeButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, float x,
                                  float y, float w, float h) {
  Engine::GameObject& o = MakeBox(scene, name, parent, x, y, w, h);
  o.AddComponent<Engine::Image>();
  return o.AddComponent<Engine::Button>();
}

inline Engine::Text& MakeLabel(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, float x,
                               float y, float w, float h, const std::string& text) {
  Engine::GameObject& o = MakeBox(scene, name, parent, x, y, w, h);
  auto& t = o.AddComponent<Engine::Text>();
  t.SetText(text);
  return t;
}

// A vertical list at the rectangle: a ScrollRect on "<name>" with a masked
// "Viewport" and, in it, the "Content" its rows go into, hung from the top and
// `contentHeight` high.
inline Engine::ScrollRect& MakeScrollList(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                          float x, float y, float w, float h, float contentHeight) {
  Engine::GameObject& list = MakeBox(scene, name, parent, x, y, w, h);
  list.AddComponent<Engine::Image>();
  auto& scroll = list.AddComponent<Engine::ScrollRect>();
  scroll.horizontal = false;
  Engine::GameObject& viewport = scene.CreateUIObject("Viewport", &list);
  viewport.rectTransform()->Stretch();
  viewport.AddComponent<Engine::RectMask>();
  Engine::GameObject& content = scene.CreateUIObject("Content", &viewport);
  Engine::RectTransform& c = *content.rectTransform();
  c.SetAnchors({0, 1}, {1, 1});
  c.SetPivot({0.5f, 1});
  c.SetSizeDelta({0, contentHeight});
  scroll.content = &c;
  scroll.viewport = viewport.rectTransform();
  return scroll;
}

}  // namespace EngineTest
