/*
 * Converts between a slider's value and its 0..1 bar position, checking the range before any clamp
 * or division.
 */
#include "Vexlo/Stageworks/2D/Scrollbar/SerollbarSetting.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Vexlo {

void SerollbarSetting::CheckRange() const {
  // Written as a negation so that a NaN bound is refused too.
  if (!(pointMin < pointMax))
    throw Engine::ArgumentError(Engine::Format(
        "SerollbarSetting range is empty or reversed, pointMin = {0}, pointMax = {1}", pointMin, pointMax));
}

void SerollbarSetting::SetRange(float min, float max) {
  // The new bounds are tried on a copy, so a refused range leaves this one unchanged.
  SerollbarSetting next = *this;
  next.pointMin = min;
  next.pointMax = max;
  next.CheckRange();
  *this = next;
  SetPoint(pointNow);
}

float SerollbarSetting::SetPoint(float point) {
  CheckRange();
  pointNow = std::clamp(point, pointMin, pointMax);
  if (isInteger) pointNow = std::trunc(pointNow);
  return pointNow;
}

float SerollbarSetting::SetPointFromValue(float value) {
  CheckRange();
  // With range 10..20, 0.25 gives 12.5, stored as 12 for whole numbers; GetNowRate then returns
  // 0.2.
  return SetPoint(pointMin + (pointMax - pointMin) * value);
}

float SerollbarSetting::GetNowRate() const {
  CheckRange();
  return (pointNow - pointMin) / (pointMax - pointMin);
}

}  // namespace Vexlo
