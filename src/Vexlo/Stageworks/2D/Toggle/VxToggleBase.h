#pragma once
// VxToggleBase: a widget with an on/off state flipped by a tap. The variants
// (VxToggleColor, VxToggleImage, VxToggleObject, VxToggleText) show the
// state; VxToggleGroup ties toggles together and limits how many are on.
//
// A tap is a release within 10 world units of its press; an on toggle whose
// isClickOff is false ignores taps. A tap raises, in order, clickEvent (the
// group's handler), clickIsOnEvent(new state) and, when now on, clickOnEvent.
// Setting IsOn from code shows the state and raises nothing.
//
// It needs a raycast-target graphic on its object to receive the pointer.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerEvent.h"

namespace Vexlo {

class VxToggleBase : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
 public:
  static constexpr float kMoveTolerance = 10.0f;

  bool isOn = false;        // may be set in the scene
  bool isClickOff = true;   // whether a tap may switch it off (a group sets it)
  int32_t index = -1;       // position in its group
  Engine::Vector3 vecDown;  // where the pointer was pressed

  Engine::Event<bool> clickIsOnEvent;         // new state after a tap; false when a group switches it off
  Engine::Event<VxToggleBase*> clickOnEvent;  // after a tap switched it on
  Engine::Event<VxToggleBase*> clickEvent;    // after any tap that flipped it

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on) { SetSwitch(on); }
  // Stores and shows the state; raises nothing.
  void SetSwitch(bool on);

  void OnPointerDown(const Engine::PointerEvent& e) override;
  void OnPointerUp(const Engine::PointerEvent& e) override;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  // Shows the state.
  virtual void OnSetSwitch(bool on) { (void)on; }

  void Awake() final;
  void Start() final;
};

}  // namespace Vexlo
