// The map screen's carousel positions, distance text and walk distance, and
// the remembered battle speed.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "Engine/Core/Runtime.h"
#include "TestSupport.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Map/MapCarousel.h"

using namespace Tolvane;

// Slot 2 holds the current map, and the slots around it are offsets -2 to +2 wrapped by the count:
// map 3 of 5 gives 1, 2, 3, 4, 0. With two maps the outer slots would wrap back to the centre map,
// so they are -1, which marks an empty slot. With three maps the outer slots may repeat a
// neighbour.
TEST(MapCarousel, FivePositionsWrapAroundWithoutShowingAMapBesideItself) {
  struct Case {
    int mapInx, count;
    std::array<int, 5> want;
  };
  const Case cases[] = {
      {0, 1, {-1, -1, 0, -1, -1}},  // one map: only the centre
      {0, 2, {-1, 1, 0, 1, -1}},    // two maps: the other on both sides
      {1, 2, {-1, 0, 1, 0, -1}},   {0, 3, {1, 2, 0, 1, 2}}, {1, 3, {2, 0, 1, 2, 0}}, {2, 3, {0, 1, 2, 0, 1}},
      {0, 5, {3, 4, 0, 1, 2}},     {3, 5, {1, 2, 3, 4, 0}}, {4, 5, {2, 3, 4, 0, 1}}, {5, 10, {3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapCarousel::Indices(c.mapInx, c.count), c.want) << "mapInx " << c.mapInx << " of " << c.count;
}

TEST(MapCarousel, DistanceTextTruncatesAndTheWalkStaysWithinOneToAHundred) {
  EXPECT_EQ(MapCarousel::DistanceText(37.9f), "1~37km");
  EXPECT_EQ(MapCarousel::DistanceText(100), "1~100km");
  struct Case {
    float value;
    int32_t km;
  };
  // The fraction is dropped before the bounds apply, so 99.99 gives 99, while 0.4 becomes 0 and is
  // raised to 1. Infinity gives 1 like NaN, not the upper bound that 250 gets.
  const Case cases[] = {{37.9f, 37},
                        {1, 1},
                        {0.4f, 1},
                        {0, 1},
                        {-5, 1},
                        {99.99f, 99},
                        {100, 100},
                        {250, 100},
                        {std::numeric_limits<float>::quiet_NaN(), 1},
                        {std::numeric_limits<float>::infinity(), 1}};
  for (const Case& c : cases) EXPECT_EQ(MapCarousel::WalkDistance(c.value), c.km) << c.value;
}

TEST(BattleSpeedSetting, StartsAtOneCyclesAndIsRememberedUnderItsOwnKey) {
  EXPECT_EQ(BattleSpeed::Speed(), 1);
  EXPECT_FALSE(TestSupport::store().Has("BattleSpeedSchema"));  // nothing written by reading
  EXPECT_EQ(BattleSpeed::NextSpeed(), 2);
  EXPECT_EQ(BattleSpeed::NextSpeed(), 4);
  EXPECT_EQ(TestSupport::store().Get("BattleSpeedSchema"), R"({"speed":4})");
  // The restart keeps the store, so the 4 read next has to come from the saved text.
  Engine::Runtime::Restart();
  EXPECT_EQ(BattleSpeed::Speed(), 4);
  // The cycle is 1, 2, 4 and back to 1.
  EXPECT_EQ(BattleSpeed::NextSpeed(), 1);
  // 3 is not a step of the cycle, so it is refused and the current speed stays.
  EXPECT_FALSE(BattleSpeed::SetSpeed(3));
  EXPECT_EQ(BattleSpeed::Speed(), 1);
  EXPECT_EQ(TestSupport::store().Keys(), std::vector<std::string>{"BattleSpeedSchema"});
}

TEST(BattleSpeedSetting, AStoredTextThatCannotBeUsedReadsAsOneAndIsKept) {
  for (const char* stored : {R"({"speed":3})", R"({"speed":"fast"})", "not json", R"({"speed":-4})"}) {
    TestSupport::store().Set("BattleSpeedSchema", stored);
    Engine::Runtime::Restart();
    EXPECT_EQ(BattleSpeed::Speed(), 1) << stored;
    // Falling back to 1 must not write over the stored text.
    EXPECT_EQ(TestSupport::store().Get("BattleSpeedSchema"), stored);
  }
}
