/*
 * Turns raw pointer calls into click, long press and double click events. The pointer handlers set
 * or clear bDownState_, and Update runs one of two countdowns by it: the long press while held,
 * the double click while released. OnPointerUp reads the long press countdown to choose between
 * clickEvent and longUpEvent.
 */
#include "Vexlo/Stageworks/2D/Button/VxButton.h"

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

namespace Vexlo {

namespace {
float PointerTravel(const Engine::Vector3& a, const Engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

void VxButton::Awake() {
  longDownNow_ = longDownSec;
  doubleClickNow_ = 0;  // a fresh button has had no first press
}

void VxButton::OnEnable() { bDownState_ = false; }

void VxButton::OnPointerEnter(const Engine::PointerEvent& e) {
  if (Engine::Application::IsMobile()) {  // a finger sliding onto the button presses it
    bDownState_ = true;
    vecDown_ = e.worldPosition;
  }
  enterEvent.Raise();
}

void VxButton::OnPointerExit(const Engine::PointerEvent&) {
  bDownState_ = false;
  exitEvent.Raise();
}

void VxButton::OnPointerDown(const Engine::PointerEvent& e) {
  bDownState_ = true;
  vecDown_ = e.worldPosition;
  downEvent.Raise();
  // Tested before the timer is re-armed, otherwise even a first press would count as double.
  // Re-arming on each press lets a third quick press raise the event again.
  if (doubleClickNow_ > 0) doubleClickEvent.Raise();
  doubleClickNow_ = doubleClickSec;
}

void VxButton::OnPointerMove(const Engine::PointerEvent& e) { moveEvent.Raise(e); }

void VxButton::OnPointerUp(const Engine::PointerEvent& e) {
  if (!bDownState_) return;
  bDownState_ = false;
  if (e.dragging) return;  // a list took the press over to scroll
  if (PointerTravel(vecDown_, e.worldPosition) > kMoveTolerance) return;
  if (longDownNow_ > 0)
    clickEvent.Raise();
  else
    longUpEvent.Raise();
}

void VxButton::Update() {
  const float dt = Engine::Time::DeltaTime();
  if (bDownState_) {
    if (longDownNow_ > 0) {
      longDownNow_ -= dt;
      // Raised once per hold, since the next frame fails the test above.
      if (longDownNow_ <= 0) longDownEvent.Raise();
    }
  } else {
    longDownNow_ = longDownSec;
    doubleClickNow_ -= dt;
  }
}

}  // namespace Vexlo
