// Curve values against figures worked out by hand from the Hermite basis
// (h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2).
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Animation/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;

TEST(AnimationCurve, ValuesBetweenKeys) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time;
    float value;
  };
  // An infinite out tangent marks a stepped segment: the left key's value holds until the next
  // key's time. Put through the Hermite sum, it would give no usable number.
  const float inf = std::numeric_limits<float>::infinity();
  // Keys are written as time, value, in tangent, out tangent. The quarter case is 3/16 - 2/64 =
  // 0.15625. In the three-key case, time 2 is halfway between the keys at 1 and 3, so the value is
  // halfway from 10 to 0.
  const std::vector<Case> cases = {
      {"ease, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease, quarter: h01(0.25)", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      // s = 0.5 over dt = 2: 0.125*2*2 + 0.5*1 - 0.125*2*0.5
      {"tangents", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0.5f, 0}}), 1, 0.875f},
      {"linear", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
      {"on a key", AnimationCurve::Linear(0, 0, 2, 10), 2, 10},
      {"step holds", AnimationCurve({{0, 3, 0, inf}, {1, 7, 0, 0}}), 0.99f, 3},
      {"step lands", AnimationCurve({{0, 3, 0, inf}, {1, 7, 0, 0}}), 1, 7},
      {"three keys, second segment", AnimationCurve({{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 0, 0, 0}}), 2, 5},
      {"no keys", AnimationCurve(), 4, 0},
      {"one key", AnimationCurve({{1, 6, 0, 0}}), -3, 6},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5) << c.name;
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(5), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  // Until a mode is set, the curve holds its end values. Loop must wrap negative times upwards:
  // -0.25 becomes 0.75, where a plain fmod would leave -0.25.
  curve.postWrapMode = WrapMode::Loop;
  curve.preWrapMode = WrapMode::Loop;
  EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.25f);
  EXPECT_FLOAT_EQ(curve.Evaluate(-0.25f), 0.75f);
  // PingPong repeats every two lengths and runs backwards in the second: 1.25 gives 2 - 1.25 =
  // 0.75, and 2.5 is 0.5 into the next round.
  curve.postWrapMode = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 0.5f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
  AnimationCurve curve;
  curve.AddKey(1, 10);
  curve.AddKey(0, 0);
  // AddKey returns the index at which the key ended up in time order, not the order of adding.
  EXPECT_EQ(curve.AddKey(2, 0), 2);
  EXPECT_EQ(curve.AddKey(1, 20), 1);  // same time: replaced
  ASSERT_EQ(curve.Length(), 3u);
  EXPECT_EQ(curve.Keys()[1].value, 20);
  curve.SmoothTangents();
  EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 0);  // (0 - 0) / 2
  EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 0);
  EXPECT_EQ(curve.EndTime(), 2);
  curve.RemoveKey(1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0);
}

}  // namespace
