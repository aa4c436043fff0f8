/*
 * Works from its arguments alone and keeps no state. Indices handles the first two maps apart,
 * since only there do the earlier pictures wrap to the list's end.
 */
#include "Tolvane/Map/MapCarousel.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Format.h"

namespace Tolvane::MapCarousel {

std::array<int, POSITIONS> Indices(int mapInx, int count) {
  const int L = count;
  std::array<int, POSITIONS> out{};
  if (mapInx == 0) {
    out[0] = L >= 3 ? L - 2 : -1;
    out[1] = L >= 2 ? L - 1 : -1;
  } else if (mapInx == 1) {
    out[0] = L >= 3 ? L - 1 : -1;
    out[1] = 0;
  } else {
    out[0] = mapInx - 2;
    out[1] = mapInx - 1;
  }
  out[2] = mapInx;
  out[3] = mapInx + 1 < L ? mapInx + 1 : (L >= 2 ? mapInx + 1 - L : -1);
  out[4] = mapInx + 2 < L ? mapInx + 2 : (L >= 3 ? mapInx + 2 - L : -1);
  return out;
}

std::string DistanceText(float value) {
  return Engine::Format("1~{0}km", static_cast<int32_t>(std::trunc(std::isfinite(value) ? value : 0.0f)));
}

int32_t WalkDistance(float value) {
  if (!std::isfinite(value)) return KM_MIN;
  // Clamped while still a float, so a huge value never reaches the integer cast.
  const float clamped = std::clamp(std::trunc(value), static_cast<float>(KM_MIN), static_cast<float>(KM_MAX));
  return static_cast<int32_t>(clamped);
}

}  // namespace Tolvane::MapCarousel
