// Map progression: the unlocked set under "Int64", selection with
// wrap-around, and the enemy of each kilometre.
#include <gtest/gtest.h>

#include <set>

#include "Engine/Core/Runtime.h"
#include "FightingTestData.h"
#include "Tolvane/Map/MapService.h"
#include "Vexlo/Helper/VxRand.h"

using namespace Tolvane;

namespace {
class MapServices : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  void SetUp() override { FightingTestData::WriteTables(data); }
};

// Returns the error text for a distance, or an empty string when nothing is raised, which then
// fails the comparison with the expected message.
std::string ErrorOf(int32_t kmEnd) {
  try {
    MapService::GetMapEnemyIds(kmEnd);
  } catch (const Engine::Error& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST_F(MapServices, ANewPlayerHasMapOneStoredUnderInt64) {
  EXPECT_EQ(MapService::GetUnlockMapIds(), std::vector<int64_t>{1});
  EXPECT_EQ(MapService::MapId(), 1);
  // The store holds the start list although nothing was unlocked, so it is written and not just
  // assumed.
  EXPECT_EQ(TestSupport::store().Get("Int64"), R"({"dataAr":[1]})");
}

TEST_F(MapServices, UnlockingAddsTheFollowingMapsOnceAndPersists) {
  // The argument is the map whose followers open, not the one to open: map 1 opens 2 and 3. The
  // repeat and map 2 add no duplicates.
  MapService::UnlockMap(1);
  MapService::UnlockMap(1);
  MapService::UnlockMap(2);
  EXPECT_EQ(MapService::GetUnlockMapIds(), (std::vector<int64_t>{1, 2, 3}));
  Engine::Runtime::Restart();
  EXPECT_EQ(MapService::GetUnlockMapIds(), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(MapService::mapIndex(), 0);  // the selection is not stored
  EXPECT_THROW(MapService::UnlockMap(42), Engine::Error);
}

TEST_F(MapServices, SelectionWrapsAroundBothWays) {
  std::vector<int32_t> reported;
  MapService::updateMapInxEvent().Add([&](int32_t i) { reported.push_back(i); });
  // With one map the index wraps onto itself, but the event is still raised with 0.
  MapService::AddMapId();  // one map: stays
  MapService::SubMapId();
  EXPECT_EQ(reported, (std::vector<int32_t>{0, 0}));
  MapService::UnlockMap(1);
  reported.clear();
  MapService::AddMapId();
  MapService::AddMapId();
  EXPECT_EQ(MapService::MapId(), 3);
  MapService::AddMapId();  // from the last position to 0
  MapService::SubMapId();  // from 0 to the last
  MapService::SubMapId();
  // From index 0: forward to 1 and 2, over the end to 0, back over the start to 2, then 1, where
  // map 2 stands.
  EXPECT_EQ(reported, (std::vector<int32_t>{1, 2, 0, 2, 1}));
  EXPECT_EQ(MapService::MapId(), 2);
}

TEST_F(MapServices, ASegmentIsNineEnemiesAndTheBoss) {
  // The seed makes a failure repeatable; the checks below do not depend on the order drawn, since
  // they compare sets and ranges.
  Vexlo::VxRand::Seed(3);
  // 12 ids: nine different ones of them.
  std::vector<int64_t> list;
  std::vector<int64_t> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  MapService::AddEnemyIdList(list, twelve, 99);
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(std::set<int64_t>(list.begin(), list.begin() + 9).size(), 9u);
  EXPECT_EQ(list[9], 99);
  for (size_t i = 0; i < 9; ++i) EXPECT_TRUE(list[i] >= 1 && list[i] <= 12);

  // One id: nine times. Four: all four, all four in a new order, then one.
  list.clear();
  std::vector<int64_t> one = {5};
  MapService::AddEnemyIdList(list, one, 7);
  EXPECT_EQ(list, (std::vector<int64_t>{5, 5, 5, 5, 5, 5, 5, 5, 5, 7}));
  list.clear();
  std::vector<int64_t> four = {1, 2, 3, 4};
  MapService::AddEnemyIdList(list, four, 8);
  ASSERT_EQ(list.size(), 10u);
  // 9 = 4 + 4 + 1: a short list is used up before an id comes again, so the two full rounds are
  // compared as sets.
  EXPECT_EQ(std::set<int64_t>(list.begin(), list.begin() + 4), (std::set<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(std::set<int64_t>(list.begin() + 4, list.begin() + 8), (std::set<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(list[9], 8);

  // None: nine 0s.
  list.clear();
  std::vector<int64_t> none;
  MapService::AddEnemyIdList(list, none, 4);
  EXPECT_EQ(list, (std::vector<int64_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
}

TEST_F(MapServices, AFullMapHasABossEveryTenthKilometre) {
  const auto ids = MapService::GetMapEnemyIds(100);
  ASSERT_EQ(ids.size(), 100u);
  for (size_t km = 1; km <= 100; ++km) {
    // ids[km - 1] is the enemy of kilometre km, so ten segments put the bosses at 10, 20 and on to
    // 100.
    if (km % 10 == 0)
      EXPECT_EQ(ids[km - 1], 1900) << km;
    else
      EXPECT_TRUE(ids[km - 1] == 1001 || ids[km - 1] == 1002) << km;
  }
  EXPECT_EQ(MapService::GetMapEnemyIds(1).size(), 1u);
  // The list is cut at the distance: 37 is three whole segments and seven enemies of the fourth.
  EXPECT_EQ(MapService::GetMapEnemyIds(37).size(), 37u);
}

TEST_F(MapServices, BadDistancesAndMissingMapsAreErrors) {
  EXPECT_EQ(ErrorOf(0), "MapService::GetMapEnemyIds() kmEnd  = 0");
  EXPECT_EQ(ErrorOf(-4), "MapService::GetMapEnemyIds() kmEnd  = -4");
  EXPECT_THROW(MapService::GetMapEnemyIds(101), Engine::ArgumentError);
  EXPECT_EQ(ErrorOf(101), "MapService::GetMapEnemyIds() kmEnd  = 101, a map has 100 km");
}

TEST_F(MapServices, AnUnlockedMapWithoutARowCannotBeWalked) {
  // Written before the first service call, because the unlocked list is read from the store then.
  // The selection needs no table row, but walking the map does.
  TestSupport::store().Set("Int64", R"({"dataAr":[7]})");
  EXPECT_EQ(MapService::MapId(), 7);
  EXPECT_EQ(ErrorOf(10), "Can not find map, mapId = 7");
  EXPECT_EQ(ErrorOf(0), "Can not find map, mapId = 7");  // the map is looked at first
}
