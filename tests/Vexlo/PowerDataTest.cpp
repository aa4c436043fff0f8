/*
 * Checks a gauge that keeps a current value and an upper bound, stepped by Add and Sub. A step
 * clamps its result and reports through a flag whether it went past a bound, while the setters
 * store what they are given. A table of cases covers the clamping; the single tests cover refused
 * amounts, overflow, the percentage and the JSON form. Refused and overflowing steps must leave
 * the value as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Core/Error.h"
#include "Engine/Json/Record.h"
#include "Vexlo/Stageworks/Common/PowerData.h"

using Vexlo::PowerData;

namespace {

// One step on a gauge: the starting values, the direction and amount, and the value and flag
// expected afterwards.
struct GaugeCase {
  const char* name;
  int now, max;
  bool add;  // false: Sub
  int amount;
  int expectNow;
  bool expectOver;
};

// The case's name is its text in test listings (not a byte dump).
void PrintTo(const GaugeCase& c, std::ostream* os) { *os << c.name; }

class PowerDataStep : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(PowerDataStep, ClampsAndReportsTheBound) {
  const GaugeCase& c = GetParam();
  PowerData<int> gauge(c.now, c.max);
  // Starts as the opposite of the expected flag, so a step that forgets to write it fails.
  bool isOver = !c.expectOver;
  const int result = c.add ? gauge.Add(c.amount, isOver) : gauge.Sub(c.amount, isOver);
  EXPECT_EQ(result, c.expectNow);
  EXPECT_EQ(gauge.Now(), c.expectNow);
  EXPECT_EQ(gauge.Max(), c.max);
  EXPECT_EQ(isOver, c.expectOver);
}

// The flag means past the bound, not at it: 90 + 10 = 100 is not over, 90 + 20 is. A maximum of 0
// means no clamping above, yet 0 + 5 still reports over.
INSTANTIATE_TEST_SUITE_P(Cases, PowerDataStep,
                         ::testing::Values(GaugeCase{"AddPastMaxStopsAtMax", 90, 100, true, 20, 100, true},
                                           GaugeCase{"AddToExactlyMaxIsNotOver", 90, 100, true, 10, 100, false},
                                           GaugeCase{"AddBelowMax", 10, 100, true, 5, 15, false},
                                           GaugeCase{"UnboundedGaugeGrowsButReportsOver", 0, 0, true, 5, 5, true},
                                           GaugeCase{"AddZeroToEmptyUnboundedIsNotOver", 0, 0, true, 0, 0, false},
                                           GaugeCase{"AddToOverfullGaugeComesDownToMax", 150, 100, true, 0, 100, true},
                                           GaugeCase{"SubPastZeroStopsAtZero", 100, 100, false, 120, 0, true},
                                           GaugeCase{"SubToExactlyZeroIsNotOver", 30, 100, false, 30, 0, false},
                                           GaugeCase{"SubWithinRange", 30, 100, false, 12, 18, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PowerDataTest, NegativeGaugeMayGoBelowZero) {
  PowerData<int> gauge(10, 100);
  // Lifts the floor at zero: 10 - 25 stays -15, though passing zero is still reported.
  gauge.IsNegative = true;
  bool isOver = false;
  EXPECT_EQ(gauge.Sub(25, isOver), -15);
  EXPECT_TRUE(isOver);
}

TEST(PowerDataTest, NegativeAmountsAreRefusedAndChangeNothing) {
  PowerData<int> gauge(40, 100);
  bool isOver = true;
  try {
    gauge.Add(-3, isOver);
    FAIL() << "Add(-3) must raise";
  } catch (const Engine::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Add() can not valAdd is negative, valAdd = -3");
  }
  try {
    gauge.Sub(-7);
    FAIL() << "Sub(-7) must raise";
  } catch (const Engine::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Sub() can not valSub is negative, valSub = -7");
  }
  EXPECT_EQ(gauge.Now(), 40);
  EXPECT_TRUE(isOver);  // the flag is only written by a step that happens
}

TEST(PowerDataTest, SettersAndSetStoreWithoutClamping) {
  PowerData<int> gauge;
  EXPECT_EQ(gauge.Now(), 0);
  EXPECT_EQ(gauge.Max(), 0);
  EXPECT_EQ(gauge.Percentage(), 0.0f);  // no bound: 0, not a division by zero

  gauge.Set(150, 100);
  EXPECT_EQ(gauge.Now(), 150);
  EXPECT_FLOAT_EQ(gauge.Percentage(), 1.5f);

  gauge.SetNow(-20);
  // The percentage is not clamped either: -20 / 80 = -0.25, as 150 / 100 gave 1.5 above.
  gauge.SetMax(80);
  EXPECT_EQ(gauge.Now(), -20);
  EXPECT_FLOAT_EQ(gauge.Percentage(), -0.25f);
}

TEST(PowerDataTest, PercentageIsSinglePrecision) {
  PowerData<int> gauge(1, 3);
  // Dividing as integers would give 0 here.
  EXPECT_EQ(gauge.Percentage(), 1.0f / 3.0f);
}

TEST(PowerDataTest, FloatingGaugeKeepsFractions) {
  PowerData<float> gauge(0.25f, 1.0f);
  EXPECT_FLOAT_EQ(gauge.Add(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(gauge.Sub(1.0f), 0.0f);
}

TEST(PowerDataTest, ResultBeyondTheTypeIsAnErrorAndChangesNothing) {
  // A maximum of 0 leaves no clamp to catch the sum, and signed overflow is undefined in C++, so
  // the step has to detect it before storing.
  PowerData<int> gauge(std::numeric_limits<int>::max() - 1, 0);
  EXPECT_THROW(gauge.Add(5), Engine::Error);
  EXPECT_EQ(gauge.Now(), std::numeric_limits<int>::max() - 1);

  PowerData<int> negative(std::numeric_limits<int>::min() + 1, 0);
  // Without this the floor at zero would apply and the subtraction would never reach the type's
  // lower limit.
  negative.IsNegative = true;
  EXPECT_THROW(negative.Sub(5), Engine::Error);
  EXPECT_EQ(negative.Now(), std::numeric_limits<int>::min() + 1);
}

TEST(PowerDataTest, WritesItsFieldsAsJson) {
  PowerData<int> gauge(90, 100);
  // The maximum is written first, the reverse of the constructor's order.
  EXPECT_EQ(Engine::Json::ToJson(gauge), R"({"valMax":100,"valNow":90,"IsNegative":false})");
}

}  // namespace
