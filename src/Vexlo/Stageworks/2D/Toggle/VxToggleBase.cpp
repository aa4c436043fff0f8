/*
 * Turns a press and release into a state change, with the display left to OnSetSwitch. Start shows
 * the initial state before OnStart runs.
 */
#include "Vexlo/Stageworks/2D/Toggle/VxToggleBase.h"

#include <cmath>

namespace Vexlo {

void VxToggleBase::SetSwitch(bool on) {
  isOn = on;
  OnSetSwitch(on);
}

void VxToggleBase::Awake() { OnAwake(); }

void VxToggleBase::Start() {
  OnSetSwitch(isOn);
  OnStart();
}

void VxToggleBase::OnPointerDown(const Engine::PointerEvent& e) { vecDown = e.worldPosition; }

void VxToggleBase::OnPointerUp(const Engine::PointerEvent& e) {
  if (isOn && !isClickOff) return;
  const Engine::Vector3 d = vecDown - e.worldPosition;
  // A move of (6, 8, 0) measures exactly 10 and still counts as a tap.
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > kMoveTolerance) return;
  SetSwitch(!isOn);
  clickEvent.Raise(this);
  // isOn is read afresh here and below, so a clickEvent handler that changes the state alters what
  // follows.
  clickIsOnEvent.Raise(isOn);
  if (isOn) clickOnEvent.Raise(this);
}

}  // namespace Vexlo
