/*
 * Builds a hidden ring of four thin bars on its own canvas and hands its rectangle to the focus
 * component. The bars are anchored to the ring's edges, so whoever resizes the ring gets a fitting
 * frame without touching them.
 */
#include "Scene/Game/KeyboardFocus.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Scene/Game/Theme.h"
#include "Vexlo/Stageworks/2D/Focus/VxKeyboardFocus.h"

namespace Tolvane::Game {

using namespace Engine;

void BuildKeyboardFocus(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& root = scene.CreateUIObject("KeyboardFocus");
  root.AddComponent<Canvas>().SetSortOrder(Theme::kOrderFocus);
  GameObject& ring = scene.CreateUIObject("Ring", &root);
  // Four bars along the ring's edges, none of them in the pointer's way.
  constexpr float kThick = 6;
  struct Edge {
    const char* name;
    Vector2 min, max, size;
  };
  for (const Edge& e : {Edge{"Top", {0, 1}, {1, 1}, {0, kThick}}, Edge{"Bottom", {0, 0}, {1, 0}, {0, kThick}},
                        Edge{"Left", {0, 0}, {0, 1}, {kThick, 0}}, Edge{"Right", {1, 0}, {1, 1}, {kThick, 0}}}) {
    GameObject& bar = scene.CreateUIObject(e.name, &ring);
    RectTransform* r = bar.rectTransform();
    r->SetAnchors(e.min, e.max);
    // On the axis where both anchors meet, the pivot takes the same value, so the bar grows
    // inward: Top gets {0.5, 1} and hangs down from the upper edge.
    r->SetPivot({e.min.x == e.max.x ? e.min.x : 0.5f, e.min.y == e.max.y ? e.min.y : 0.5f});
    r->SetAnchoredPosition({0, 0});
    // Zero on the stretched axis means the full length of the edge.
    r->SetSizeDelta(e.size);
    Image& image = bar.AddComponent<Image>();
    image.SetColor(Theme::kAccent);
    image.SetRaycastTarget(false);
  }
  ring.SetActive(false);
  auto& focus = root.AddComponent<Vexlo::VxKeyboardFocus>();
  focus.ring = ring.rectTransform();
}

}  // namespace Tolvane::Game
