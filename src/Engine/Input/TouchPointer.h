#pragma once
// TouchPointer: turns the fingers of a touch screen into the one pointer the
// widgets know, so a tap, a long press, a double tap and a drag reach them
// through the same path as the mouse's.
//
//   the first finger down    moves the pointer there and presses it
//   while it stays down      its moves move the pointer; every other finger
//                            is ignored until it lifts (a second finger never
//                            presses, moves or releases anything)
//   when it lifts            the pointer is released there, then leaves the
//                            screen, so nothing stays hovered after the touch
#include <optional>
#include <vector>

#include "Engine/Input/InputEvent.h"

namespace Engine {

class TouchPointer {
 public:
  // Where the pointer goes when no finger is down: off every screen.
  static constexpr Vector2 kAway{-100000, -100000};

  // True for the finger events this translates.
  static bool IsFinger(const InputEvent& event);
  // Appends the pointer events a finger event stands for (none for the
  // ignored fingers).
  void Translate(const InputEvent& event, std::vector<InputEvent>& out);
  // The finger that drives the pointer, if one is down.
  std::optional<long long> Primary() const { return primary_; }

 private:
  std::optional<long long> primary_;
};

}  // namespace Engine
