#pragma once
// Camera tests for scene positions, against the main camera (false without one).
#include "Engine/Core/Math.h"

namespace Vexlo {

class Vx3DHelper {
 public:
  // The position's screen x is left of the screen's left edge.
  static bool IsOnLeftSide(Engine::Vector3 position);
  // Within the view on both axes and in front of the camera (closer than
  // 0.00001 counts as not in front).
  static bool IsInView(Engine::Vector3 worldPos);
};

}  // namespace Vexlo
