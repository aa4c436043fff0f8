#pragma once
// VxKeyboardFocus: the keyboard's way through the buttons of whatever is on
// top (the top panel, else the page shown), with a visible ring around the
// one in focus.
//
//   Tab / Shift+Tab        the next / previous control in reading order
//                          (rows top to bottom, each left to right), round
//   arrow keys             the nearest control in that direction; on a slider,
//                          Left and Right move its value one step instead (a
//                          whole unit over a range of 20 or more, else a twentieth)
//   Enter, keypad Enter    presses the control in focus; with none in focus,
//                          confirms the top panel's default button
//
// A control counts when it is shown, interactable and the topmost thing at
// its centre: so what a panel dims is out of reach, and hidden pages too.
// Controls: buttons (both kinds), toggles, text inputs and sliders. A press of
// the pointer hides the ring (the mouse is in use); a focused text input keeps
// the arrows and Enter for itself. Escape belongs to the pages and panels
// (VxModalStack).
//
// Builder: one per scene, with `ring` a rectangle on a screen canvas of its
// own above the panels, drawn as a frame; it is moved over the control.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"

namespace Vexlo {

class VxKeyboardFocus : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> ring;
  float ringMargin = 6;  // screen pixels around the control

  // The control in focus, or none.
  Engine::GameObject* Focused() const { return focused_.Get(); }
  void Focus(Engine::GameObject* control);
  // The controls within reach now, in reading order.
  std::vector<Engine::GameObject*> Controls() const;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void Move(Engine::Vector2 direction);
  void Step(int by);
  void Activate(Engine::GameObject& control);
  bool Slide(Engine::GameObject& control, int by);
  bool Reachable(Engine::GameObject& control) const;
  Engine::Ref<Engine::GameObject> focused_;
};

}  // namespace Vexlo
