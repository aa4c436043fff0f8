/*
 * Holds the process-wide text metrics behind one shared slot, falling back to a built-in
 * approximation while the slot is empty.
 */
#include "Engine/UI/FontMetrics.h"

#include "Engine/UI/ApproximateFontMetrics.h"

namespace Engine {
namespace {
std::shared_ptr<const FontMetrics>& Slot() {
  static std::shared_ptr<const FontMetrics> current;
  return current;
}
}  // namespace

const FontMetrics& FontMetrics::Current() {
  static const ApproximateFontMetrics approximate;
  const auto& current = Slot();
  return current ? *current : approximate;
}

// Passing null brings the approximation back. References from Current() don't keep replaced
// metrics alive.
void FontMetrics::SetCurrent(std::shared_ptr<const FontMetrics> metrics) { Slot() = std::move(metrics); }

}  // namespace Engine
