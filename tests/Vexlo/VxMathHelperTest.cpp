/*
 * Checks the set operations and averages of VxMathHelper. The set operations run over one table of
 * cases, each giving two inputs and the expected result of all four calls. Element order is part
 * of every expectation, so an implementation that sorts would fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Vexlo/Helper/VxMathHelper.h"

using Vexlo::VxMathHelper;
using V = std::vector<int>;

namespace {

struct SetCase {
  // This also becomes the test's name suffix, where googletest accepts only letters, digits and
  // underscores, and it must be unique.
  const char* name;
  V a, b;
  V intersect, difference, symmetric, merge;
};

// The case's name is its text in test listings (not a byte dump).
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class VxMathHelperSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(VxMathHelperSets, KeepFirstOccurrenceOrder) {
  const SetCase& c = GetParam();
  const V a = c.a, b = c.b;
  EXPECT_EQ(VxMathHelper::Intersect(a, b), c.intersect);
  EXPECT_EQ(VxMathHelper::Difference(a, b), c.difference);
  EXPECT_EQ(VxMathHelper::SymmetricDifference(a, b), c.symmetric);
  EXPECT_EQ(VxMathHelper::Merge(a, b), c.merge);
  EXPECT_EQ(a, c.a);  // inputs untouched
  EXPECT_EQ(b, c.b);
}

// In OrderFollowsTheOwningSide the second input {2,5,4,5} adds 5 and 4, in that order and once
// each. SymmetricDifference puts them after 3 and 1, Merge after the whole of {3,1,2,1}.
INSTANTIATE_TEST_SUITE_P(
    Cases, VxMathHelperSets,
    ::testing::Values(
        // Difference is the second argument minus the first.
        SetCase{"Overlapping", {1, 2}, {2, 3, 3}, {2}, {3}, {1, 3}, {1, 2, 3}},
        SetCase{"DuplicatesInTheFirst", {1, 2, 2}, {2, 3}, {2}, {3}, {1, 3}, {1, 2, 2, 3}},
        // Merge keeps the source's duplicates and adds each missing target element once.
        SetCase{"MergeKeepsSource", {1, 1, 2}, {2, 3, 3}, {2}, {3}, {1, 3}, {1, 1, 2, 3}},
        SetCase{"OrderFollowsTheOwningSide", {3, 1, 2, 1}, {2, 5, 4, 5}, {2}, {5, 4}, {3, 1, 5, 4}, {3, 1, 2, 1, 5, 4}},
        SetCase{"Disjoint", {1}, {2}, {}, {2}, {1, 2}, {1, 2}}, SetCase{"FirstEmpty", {}, {4, 4}, {}, {4}, {4}, {4}},
        SetCase{"SecondEmpty", {4, 4}, {}, {}, {}, {4}, {4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VxMathHelperTest, SetOperationsWorkOnTexts) {
  const std::vector<std::string> a{"x", "y"}, b{"y", "z"};
  EXPECT_EQ(VxMathHelper::SymmetricDifference(a, b), (std::vector<std::string>{"x", "z"}));
}

TEST(VxMathHelperTest, IntegerAverageTruncatesTowardZero) {
  EXPECT_EQ(VxMathHelper::Avg(V{1, 2}), 1);
  // -3 / 2 is -1.5, which truncates to -1; rounding down would give -2.
  EXPECT_EQ(VxMathHelper::Avg(V{-1, -2}), -1);
  EXPECT_EQ(VxMathHelper::Avg(V{}), 0);
  EXPECT_EQ(VxMathHelper::Avg(static_cast<const V*>(nullptr)), 0);
  // The sum does not overflow on the way.
  const int big = std::numeric_limits<int>::max();
  // Three times the largest int does not fit an int, so the sum needs a wider type.
  EXPECT_EQ(VxMathHelper::Avg(V{big, big, big}), big);
}

TEST(VxMathHelperTest, FloatAverageTellsNothingFromEmpty) {
  using F = std::vector<float>;
  EXPECT_FLOAT_EQ(VxMathHelper::Avg(F{0.5f, 1.0f}), 0.75f);
  EXPECT_EQ(VxMathHelper::Avg(static_cast<const F*>(nullptr)), 0.0f);
  // An empty vector gives NaN while a null pointer gives 0. NaN is unequal even to itself, hence
  // isnan.
  EXPECT_TRUE(std::isnan(VxMathHelper::Avg(F{})));
}

}  // namespace
