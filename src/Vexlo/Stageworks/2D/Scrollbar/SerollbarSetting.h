#pragma once
// The range of a value slider: a value from pointMin (the bar's left end) to
// pointMax (its right end), optionally whole numbers only. pointMin must lie
// below pointMax: an empty or reversed range is refused with an ArgumentError
// (by SetRange at once, by the other operations when they meet it), so the
// arithmetic never divides by zero or clamps into an empty interval.
#include <boost/describe.hpp>

namespace Vexlo {

struct SerollbarSetting {
  float pointMin = 0;
  float pointMax = 1;
  float pointNow = 1;
  bool isInteger = false;  // values are truncated toward zero

  // Sets the range (refusing an empty or reversed one) and keeps the value inside it.
  void SetRange(float min, float max);
  // Clamps into the range (then truncates when isInteger), stores and returns it.
  float SetPoint(float point);
  // A bar position 0..1 to a value: SetPoint(pointMin + (pointMax - pointMin) * value).
  float SetPointFromValue(float value);
  // The value as a bar position 0..1.
  float GetNowRate() const;
  // Raises the ArgumentError when pointMin is not below pointMax.
  void CheckRange() const;
};
BOOST_DESCRIBE_STRUCT(SerollbarSetting, (), (pointMin, pointMax, pointNow, isInteger))

}  // namespace Vexlo
