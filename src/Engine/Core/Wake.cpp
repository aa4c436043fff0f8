/*
 * Keeps the smallest delay asked for since the last Begin; infinity stands for no request.
 */
#include "Engine/Core/Wake.h"

#include <algorithm>
#include <limits>

namespace Engine::Wake {
namespace {
double& Earliest() {
  static double earliest = std::numeric_limits<double>::infinity();
  return earliest;
}
}  // namespace

// Requests of 5, 2 and -1 leave 0.
void FrameIn(double seconds) { Earliest() = std::min(Earliest(), std::max(seconds, 0.0)); }

namespace Loop {
double Next() { return Earliest(); }
void Begin() { Earliest() = std::numeric_limits<double>::infinity(); }
}  // namespace Loop

}  // namespace Engine::Wake
