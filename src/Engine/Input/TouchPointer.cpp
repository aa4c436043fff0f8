/*
 * Rewrites finger events as mouse-like ones, with primary_ deciding which finger is heard from its
 * press to its lift.
 */
#include "Engine/Input/TouchPointer.h"

namespace Engine {

bool TouchPointer::IsFinger(const InputEvent& event) {
  return std::holds_alternative<FingerDown>(event) || std::holds_alternative<FingerMoved>(event) ||
         std::holds_alternative<FingerUp>(event);
}

void TouchPointer::Translate(const InputEvent& event, std::vector<InputEvent>& out) {
  if (auto* e = std::get_if<FingerDown>(&event)) {
    if (primary_) return;  // a second finger: ignored
    primary_ = e->finger;
    out.push_back(PointerMoved{e->position});
    out.push_back(PointerPressed{e->position, MouseButton::Left});
  } else if (auto* e = std::get_if<FingerMoved>(&event)) {
    // An empty optional equals no finger, so moves without a primary are dropped too.
    if (primary_ != e->finger) return;
    out.push_back(PointerMoved{e->position});
  } else if (auto* e = std::get_if<FingerUp>(&event)) {
    if (primary_ != e->finger) return;
    // A finger still down does not take over; the next FingerDown does.
    primary_.reset();
    out.push_back(PointerMoved{e->position});
    out.push_back(PointerReleased{e->position, MouseButton::Left});
    out.push_back(PointerMoved{kAway});
  }
}

}  // namespace Engine
