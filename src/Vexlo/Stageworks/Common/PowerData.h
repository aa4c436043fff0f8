#pragma once
// A bounded gauge: a current value Now under a bound Max (a fighter's hit
// points and armour). Only Add and Sub clamp; the setters and Set store what
// they are given. A Max of 0 means "no upper bound" for Add. Add and Sub work
// in double precision and convert back to T, rounding to nearest (ties to
// even); a negative amount is an ArgumentError and leaves the gauge unchanged.
#include <boost/describe/class.hpp>
#include <cmath>
#include <limits>
#include <type_traits>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Vexlo {

template <class T>
class PowerData {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "PowerData holds a number");

 public:
  T valMax{};
  T valNow{};
  // When true, Sub may take Now below zero; gauges of the game leave it false
  // and so clamp at zero.
  bool IsNegative = false;

  PowerData() = default;
  PowerData(T now, T max) : valMax(max), valNow(now) {}

  void Set(T now, T max) {
    valNow = now;
    valMax = max;
  }

  T Max() const { return valMax; }
  void SetMax(T max) { valMax = max; }
  T Now() const { return valNow; }
  void SetNow(T now) { valNow = now; }

  // Now / Max in single precision, not clamped (150 of 100 is 1.5); 0 without a bound.
  float Percentage() const {
    if (valMax == T{}) return 0.0f;
    return static_cast<float>(valNow) / static_cast<float>(valMax);
  }

  // Adds, stopping at Max when there is one. `isOver` tells whether the sum
  // went past Max (also for a gauge without a bound, whenever the sum is above 0).
  T Add(T valAdd, bool& isOver) {
    if (valAdd < T{})
      throw Engine::ArgumentError(Engine::Format("Add() can not valAdd is negative, valAdd = {0}", valAdd));
    const double max = static_cast<double>(valMax);
    const double sum = static_cast<double>(valNow) + static_cast<double>(valAdd);
    const bool over = max < sum;
    const T next = FromDouble(over && valMax != T{} ? max : sum);
    isOver = over;
    valNow = next;
    return valNow;
  }
  T Add(T valAdd) {
    bool isOver = false;
    return Add(valAdd, isOver);
  }

  // Subtracts, stopping at 0 unless IsNegative. `isOver` tells whether the
  // rest went below 0.
  T Sub(T valSub, bool& isOver) {
    if (valSub < T{})
      throw Engine::ArgumentError(Engine::Format("Sub() can not valSub is negative, valSub = {0}", valSub));
    const double rest = static_cast<double>(valNow) - static_cast<double>(valSub);
    const bool over = rest < 0.0;
    const T next = FromDouble(over && !IsNegative ? 0.0 : rest);
    isOver = over;
    valNow = next;
    return valNow;
  }
  T Sub(T valSub) {
    bool isOver = false;
    return Sub(valSub, isOver);
  }

 private:
  static T FromDouble(double value) {
    if constexpr (std::is_integral_v<T>) {
      const double rounded = std::nearbyint(value);
      // The bounds as doubles: min is exact, max + 1 is the first value past the range.
      constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
      constexpr double pastMax = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
      if (!(rounded >= lowest && rounded < pastMax))
        throw Engine::Error(Engine::Format("PowerData value overflow, value = {0}", value));
      return static_cast<T>(rounded);
    } else {
      return static_cast<T>(value);
    }
  }

  BOOST_DESCRIBE_CLASS(PowerData, (), (valMax, valNow, IsNegative), (), ())
};

}  // namespace Vexlo
