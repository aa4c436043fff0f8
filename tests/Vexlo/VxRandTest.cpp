/*
 * Checks the ranges, argument errors, seeding and shuffles of VxRand. All draws come from one
 * shared generator, so tests whose outcome depends on the numbers call Seed first, which makes
 * them repeatable and independent of the order they run in. Ranges are half-open, and float draws
 * work in whole hundredths. Most tests draw many times and check both the bounds and the set of
 * values that came up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Vexlo/Helper/VxRand.h"

using Vexlo::VxRand;

namespace {

// Enough to see every one of 100 equally likely outcomes: each is expected 50 times, and the
// chance of missing a given one is 0.99 to the power 5000, about e^-50.
constexpr int kDraws = 5000;

// Every float draw is a whole number of hundredths.
bool IsHundredths(float v) {
  // A float such as 0.29f is not exactly 29/100, so the scaled value is compared with the nearest
  // whole number within a tolerance.
  const float scaled = v * 100.0f;
  return std::fabs(scaled - std::round(scaled)) < 1e-3f;
}

TEST(VxRandTest, IntegerDrawsStayInTheirHalfOpenRange) {
  VxRand::Seed(1);
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const int a = VxRand::Next(3);
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 3);
    seen.insert(a);
    const int b = VxRand::Next(-2, 2);
    ASSERT_GE(b, -2);
    ASSERT_LT(b, 2);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(VxRandTest, EmptyIntegerRangesGiveTheirEnd) {
  // A half-open range with equal ends holds no value; instead of an error the call returns that
  // end.
  EXPECT_EQ(VxRand::Next(0), 0);
  EXPECT_EQ(VxRand::Next(5, 5), 5);
  EXPECT_EQ(VxRand::Next(-7, -7), -7);
}

TEST(VxRandTest, WholeIntRangeDoesNotOverflow) {
  VxRand::Seed(2);
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 2^32 - 1, which does not fit an int, so computing max - min in
    // int would overflow.
    const int v = VxRand::Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST(VxRandTest, ReversedOrNegativeIntegerRangesAreArgumentErrors) {
  EXPECT_THROW(VxRand::Next(-1), Engine::ArgumentError);
  EXPECT_THROW(VxRand::Next(5, 4), Engine::ArgumentError);
  // The negative spread turns the range round: 100 * -0.1 is -10, which gives the ends 110 and 90.
  EXPECT_THROW(VxRand::RandMid(100, -0.1f), Engine::ArgumentError);
  int min = 3, max = 1;
  EXPECT_THROW(VxRand::RandMid(min, 10, max), Engine::ArgumentError);
  // The call throws before it writes to its reference arguments, so the caller's values survive.
  EXPECT_EQ(min, 3);
  EXPECT_EQ(max, 1);
}

TEST(VxRandTest, BoolDrawGivesBothValues) {
  VxRand::Seed(3);
  int trues = 0;
  for (int i = 0; i < kDraws; ++i) trues += VxRand::Next() ? 1 : 0;
  // The bounds are 2000 and 3000 around an expected 2500. The standard deviation is about 35, so a
  // fair draw stays far inside them.
  EXPECT_GT(trues, kDraws * 4 / 10);
  EXPECT_LT(trues, kDraws * 6 / 10);
}

TEST(VxRandTest, FloatDrawIsInHundredthsAndNeverReachesTheUpperEnd) {
  VxRand::Seed(4);
  std::set<int> forward, reversed;
  for (int i = 0; i < kDraws; ++i) {
    const float a = VxRand::Next(0.0f, 1.0f);
    const float b = VxRand::Next(1.0f, 0.0f);
    ASSERT_TRUE(IsHundredths(a)) << a;
    ASSERT_GE(a, 0.0f);
    ASSERT_LE(a, 0.99f);
    ASSERT_GE(b, 0.0f);
    ASSERT_LE(b, 0.99f);
    // lround is needed because a plain cast could turn a product just below 29 into 28 and lose an
    // outcome.
    forward.insert(static_cast<int>(std::lround(a * 100)));
    reversed.insert(static_cast<int>(std::lround(b * 100)));
  }
  // All hundred outcomes 0.00 .. 0.99 occur, from either order of the ends.
  EXPECT_EQ(forward.size(), 100u);
  EXPECT_EQ(reversed, forward);
}

TEST(VxRandTest, FloatEndsAreTruncatedToHundredths) {
  VxRand::Seed(5);
  EXPECT_FLOAT_EQ(VxRand::Next(0.5f, 0.5f), 0.5f);
  // 0.019 -> 1 and 0.031 -> 3 hundredths: only 0.01 and 0.02 can come out.
  std::set<float> seen;
  for (int i = 0; i < 500; ++i) seen.insert(VxRand::Next(0.019f, 0.031f));
  EXPECT_EQ(seen, (std::set<float>{0.01f, 0.02f}));
  // Truncation is toward zero on the negative side too: -0.019 -> -1.
  for (int i = 0; i < 500; ++i) {
    const float v = VxRand::Next(-0.019f, 0.0f);
    ASSERT_FLOAT_EQ(v, -0.01f);
  }
  // The ends are scaled in single precision: 0.29f * 100 is 29 there (in
  // double it would truncate to 28 and let 0.28 out).
  for (int i = 0; i < 500; ++i) ASSERT_FLOAT_EQ(VxRand::Next(0.29f, 0.30f), 0.29f);
  // A crit rate of 0.3 wins on exactly 30 of the 100 outcomes.
  std::set<float> all;
  for (int i = 0; i < kDraws; ++i) all.insert(VxRand::Next(0.0f, 1.0f));
  // The winners are 0.00 to 0.29. The draw for 30 hundredths must equal 0.3f exactly, since a
  // value slightly below it would make 31.
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](float r) { return r < 0.3f; }), 30);
}

TEST(VxRandTest, FloatEndsBeyondIntRangeAreArgumentErrors) {
  // 3.0e8 * 100 is 3e10, beyond the largest int of about 2.1e9, so the end cannot be held as
  // hundredths.
  EXPECT_THROW(VxRand::Next(0.0f, 3.0e8f), Engine::ArgumentError);
  EXPECT_THROW(VxRand::Next(0.0f, std::nanf("")), Engine::ArgumentError);
}

TEST(VxRandTest, ElementDrawCoversTheArrayAndEmptyGivesDefault) {
  VxRand::Seed(6);
  const std::vector<long long> ids{1001, 1002, 1003};
  std::set<long long> seen;
  for (int i = 0; i < 500; ++i) seen.insert(VxRand::Next(ids));
  EXPECT_EQ(seen, (std::set<long long>(ids.begin(), ids.end())));
  // With no element to pick, the result is the element type's default value: 0 here and an empty
  // string below.
  EXPECT_EQ(VxRand::Next(std::vector<long long>{}), 0);
  EXPECT_EQ(VxRand::Next(std::vector<std::string>{}), "");
}

TEST(VxRandTest, SeedReplaysTheSameSequence) {
  auto draw = [] {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(VxRand::Next(1000));
    return out;
  };
  VxRand::Seed(42);
  const auto first = draw();
  VxRand::Seed(42);
  EXPECT_EQ(draw(), first);
  VxRand::Seed(43);
  EXPECT_NE(draw(), first);
}

TEST(VxRandTest, RandMidSpreadsAroundTheMiddle) {
  VxRand::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) {
    // The middle is 100 and the spread 100 * 0.1 = 10, so the range is [90, 110). Its 20 values
    // must all turn up by the end.
    const int v = VxRand::RandMid(100, 0.1f);
    ASSERT_GE(v, 90);
    ASSERT_LT(v, 110);
    seen.insert(v);
    // m = 10, s = trunc(10.7 * 0.5) = 5: [5, 15).
    const int w = VxRand::RandMid(10.7f, 0.5f);
    ASSERT_GE(w, 5);
    ASSERT_LT(w, 15);
  }
  EXPECT_EQ(seen.size(), 20u);
  // No spread: always the middle.
  EXPECT_EQ(VxRand::RandMid(100, 0.0f), 100);
  // 7 * 0.1 is 0.7, which truncates to a spread of 0. Small middles therefore do not vary at all.
  EXPECT_EQ(VxRand::RandMid(7, 0.1f), 7);
}

TEST(VxRandTest, RandMidByReferenceShiftsBothEnds) {
  VxRand::Seed(8);
  std::set<int> results;
  for (int i = 0; i < 500; ++i) {
    // Declared inside the loop because the call overwrites both ends.
    int min = -5, max = 5;
    // A value is drawn from [-5, 5) and capped at 0 to give b, then both ends move by 10 - b. A
    // draw of -3 returns -3 and shifts by 13, to 8 and 18; a draw of 2 returns 0 and shifts by 10,
    // to 5 and 15.
    const int b = VxRand::RandMid(min, 10, max);
    ASSERT_GE(b, -5);
    ASSERT_LE(b, 0);
    EXPECT_EQ(min, -5 + 10 - b);
    EXPECT_EQ(max, 5 + 10 - b);
    results.insert(b);
  }
  // Draws of 0..4 all give 0; each of -5..-1 gives itself.
  EXPECT_EQ(results, (std::set<int>{-5, -4, -3, -2, -1, 0}));
}

// ---- shuffles ----

TEST(VxRandTest, ArrayShuffleIsAPermutationInPlace) {
  VxRand::Seed(9);
  std::vector<int> values{5, 1, 4, 1, 3, 9, 2, 6};
  const std::vector<int> original = values;
  std::vector<int>& result = VxRand::RandSTL(values);
  EXPECT_EQ(&result, &values);
  // Only the contents are compared, because a shuffle may also produce the original order.
  EXPECT_TRUE(std::is_permutation(values.begin(), values.end(), original.begin(), original.end()));

  std::vector<int> empty;
  EXPECT_TRUE(VxRand::RandSTL(empty).empty());
}

TEST(VxRandTest, ListShuffleMovesEveryElementAndEmptiesItsInput) {
  VxRand::Seed(10);
  std::vector<std::string> input{"a", "b", "b", "c", "d"};
  const std::vector<std::string> original = input;
  // std::move selects the overload that returns a new vector; passing the plain variable would
  // shuffle it in place.
  const std::vector<std::string> result = VxRand::RandSTL(std::move(input));
  EXPECT_TRUE(input.empty());  // emptying it is the contract
  EXPECT_TRUE(std::is_permutation(result.begin(), result.end(), original.begin(), original.end()));

  std::vector<std::string> none;
  EXPECT_TRUE(VxRand::RandSTL(std::move(none)).empty());
  EXPECT_TRUE(none.empty());
}

// Both shuffles reach all six orders of three elements, each near its share of
// 1/6. The bounds are loose for a fair shuffle (about 3.4 standard deviations)
// but catch the classic bias of swapping with any position, which puts two
// orders near 4/27 and three near 5/27.
TEST(VxRandTest, ShufflesReachEveryOrderOfThreeEvenly) {
  constexpr int kRounds = 6000;
  std::map<std::vector<int>, int> arrayCounts, listCounts;
  VxRand::Seed(11);
  for (int i = 0; i < kRounds; ++i) {
    std::vector<int> a{1, 2, 3};
    ++arrayCounts[VxRand::RandSTL(a)];
    ++listCounts[VxRand::RandSTL(std::vector<int>{1, 2, 3})];
  }
  for (const auto* counts : {&arrayCounts, &listCounts}) {
    // An order that never came up has no entry in the map, so the loop below could not notice it.
    ASSERT_EQ(counts->size(), 6u);
    for (const auto& [order, n] : *counts) {
      // Each order is expected 1000 times, and 901 to 1099 pass. The biased shares of 4/27 and
      // 5/27 would give about 889 and 1111, just outside.
      EXPECT_GT(n, kRounds / 6 - 100) << order[0] << order[1] << order[2];
      EXPECT_LT(n, kRounds / 6 + 100) << order[0] << order[1] << order[2];
    }
  }
}

}  // namespace
