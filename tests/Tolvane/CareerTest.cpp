// Careers: the new player's root career, levels and skill points from
// experience, unlocking and opening successors, the free points across a
// restart, the career totals and their quest reports.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Skill/SkillService.h"

using namespace Tolvane;
using ProgressionFixture::ErrorOf;
using ProgressionFixture::Game;
using TestSupport::store;

namespace {
class Career : public Game {
 protected:
  static std::vector<int64_t> StoredIds() {
    std::vector<int64_t> ids;
    for (const auto& c : CareerService::careerSet().ToArray()) ids.push_back(c->careerId);
    return ids;
  }
  // The count of a quest; -1 when it is not active.
  static int32_t QuestCount(int64_t questId) {
    for (const auto& q : QuestService::questSet().ToArray())
      if (q->questId == questId) return q->costNumber;
    return -1;
  }
  static int32_t CareerUpCount() { return QuestCount(6); }
  // Only quests 6, 7 and 8: all of them are drawn.
  void SetUp() override {
    data.Write("Json/QuestTableData", R"([{"questId":6,"runType":1,"questType":105,"needNumber":2},
      {"questId":7,"runType":1,"questType":106,"needNumber":1},
      {"questId":8,"runType":1,"questType":200,"basicValueType":1,"needNumber":300}])");
  }
};
}  // namespace

TEST_F(Career, ANewPlayerStartsInTheRootCareer) {
  EXPECT_EQ(CareerService::CareerUseId(), 100000);
  EXPECT_EQ(CareerService::SkillPoints(), 1);
  const auto root = CareerService::CareerNow();
  EXPECT_EQ(root->CareerLv(), 1);
  EXPECT_TRUE(root->isOpen);
  EXPECT_TRUE(root->isUse);
  EXPECT_EQ(StoredIds(), std::vector<int64_t>{100000});
  EXPECT_EQ(store().Get("CareerSchema"), R"({"dataAr":["100000"]})");
  EXPECT_EQ(store().Get("CareerSchema:100000"), R"({"careerId":100000,"lastLv":1,"exp":0,"isUse":true,"isOpen":true})");
  EXPECT_EQ(store().Get("CareerSchema:pk"), R"({"name":"careerId","numberNext":1})");
  // The root's skills (types 1 and 2) have their records.
  const auto skills = SkillService::GetCareerSkills(100000);
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0]->skillId, 1001);
  EXPECT_EQ(skills[1]->skillId, 2001);
  EXPECT_EQ(skills[0]->skillLv, 0);
}

TEST_F(Career, LevelsFollowTheLevelTable) {
  CareerSchema c;
  c.careerId = 100000;
  EXPECT_EQ(c.CareerLv(), 0);  // not open
  c.isOpen = true;
  for (auto [exp, level, next] : {std::tuple{0, 1, 10},
                                  {9, 1, 10},
                                  {10, 1, 20},
                                  {19, 1, 20},
                                  {20, 2, 30},
                                  {45, 4, 50},
                                  {99, 9, 100},
                                  {100, 10, 100},
                                  {5000, 10, 100}}) {
    c.exp = exp;
    EXPECT_EQ(c.CareerLv(), level) << exp;
    EXPECT_EQ(c.ExpNextLvUp(), next) << exp;
  }
  c.exp = 40;
  EXPECT_EQ(c.Value().hpMax, 40);
  EXPECT_EQ(c.NextOpenCareerIds(), (std::vector<int64_t>{110000, 120000, 130000}));
}

TEST_F(Career, TwoLevelsInOneGainGiveTwoPointsAndOneReport) {
  EXPECT_EQ(CareerService::AddExp(5), 5);  // no level: no points, no report, no unlock
  EXPECT_EQ(CareerService::SkillPoints(), 1);
  EXPECT_EQ(CareerUpCount(), 0);
  EXPECT_EQ(CareerService::AddExp(25), 30);  // level 1 -> 3
  EXPECT_EQ(CareerService::SkillPoints(), 3);
  EXPECT_EQ(CareerUpCount(), 1);
  EXPECT_EQ(CareerService::CareerNow()->lastLv, 3);
  EXPECT_EQ(store().Get("CareerSchema:100000"),
            R"({"careerId":100000,"lastLv":3,"exp":30,"isUse":true,"isOpen":true})");
}

TEST_F(Career, ReachingTheThresholdStoresTheSuccessorsOnce) {
  CareerService::AddExp(20);  // level 2: below the root's threshold of 3
  EXPECT_EQ(StoredIds(), std::vector<int64_t>{100000});
  CareerService::AddExp(10);  // level 3
  EXPECT_EQ(StoredIds(), (std::vector<int64_t>{100000, 110000, 120000, 130000}));
  EXPECT_EQ(store().Get("CareerSchema:110000"),
            R"({"careerId":110000,"lastLv":1,"exp":0,"isUse":false,"isOpen":false})");
  EXPECT_FALSE(CareerService::IsUnlockCareer(111000));
  CareerService::AddExp(10);  // level 4: already stored, nothing added
  EXPECT_EQ(StoredIds(), (std::vector<int64_t>{100000, 110000, 120000, 130000}));
  // The career totals were reported: the root at level 4 gives hpMax 40 to the hpMax quest.
  EXPECT_EQ(QuestCount(8), 40);
}

TEST_F(Career, OpeningASuccessorCostsTenPoints) {
  CareerService::UpdateCareer(100000, 90);  // level 9: 9 free points, successors stored
  EXPECT_EQ(CareerService::SkillPoints(), 9);
  int raised = 0;
  CareerService::updateCareerInfoEvent().Add([&](int64_t) { ++raised; });
  const auto before = ProgressionFixture::Snapshot();
  CareerService::SetUseCareer(110000);  // 9 points: refused
  EXPECT_EQ(CareerService::CareerUseId(), 100000);
  EXPECT_EQ(CareerService::SkillPoints(), 9);
  EXPECT_EQ(ProgressionFixture::Snapshot(), before);
  EXPECT_EQ(raised, 0);

  CareerService::AddExp(10);  // level 10: 10 points
  CareerService::SetUseCareer(110000);
  EXPECT_EQ(CareerService::CareerUseId(), 110000);
  EXPECT_EQ(CareerService::SkillPoints(), 0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(store().Get("CareerSchema:100000"),
            R"({"careerId":100000,"lastLv":10,"exp":100,"isUse":false,"isOpen":true})");
  EXPECT_EQ(store().Get("CareerSchema:110000"), R"({"careerId":110000,"lastLv":1,"exp":0,"isUse":true,"isOpen":true})");
  // Its skills: type 1 (the same row as the root's, a record of its own) and type 3.
  const auto skills = SkillService::GetCareerSkills(110000);
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0]->skillId, 1001);
  EXPECT_EQ(skills[1]->skillId, 3001);
  EXPECT_EQ(QuestCount(7), 1);  // the switch was reported

  // Back to an open career: free. To the one in use, or one without a record: nothing.
  CareerService::SetUseCareer(100000);
  EXPECT_EQ(CareerService::SkillPoints(), 0);
  EXPECT_EQ(raised, 2);
  CareerService::SetUseCareer(100000);
  CareerService::SetUseCareer(111000);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(CareerService::CareerUseId(), 100000);
  int inUse = 0;
  for (const auto& c : CareerService::careerSet().ToArray()) inUse += c->isUse ? 1 : 0;
  EXPECT_EQ(inUse, 1);
}

TEST_F(Career, FreePointsAreTheSameAfterARestart) {
  CareerService::UpdateCareer(100000, 100);  // level 10: 10 points
  CareerService::SetUseCareer(120000);       // -10
  CareerService::AddExp(40);                 // its level 4: +3
  SkillService::UpgradeSkill(120000, 4001);  // -1
  const int32_t before = CareerService::SkillPoints();
  EXPECT_EQ(before, 2);
  Restart();
  EXPECT_EQ(CareerService::SkillPoints(), before);
  EXPECT_EQ(CareerService::CareerUseId(), 120000);
}

TEST_F(Career, ListsOfCareers) {
  CareerService::UpdateCareer(100000, 30);  // successors stored
  CareerService::UpdateCareer(110000, 0);   // ... and made current (debug), still unopened
  const auto next = CareerService::GetNextCareerList(100000);
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[0]->careerId, 110000);
  EXPECT_EQ(next[2]->careerId, 130000);
  const auto sub = CareerService::GetNextCareerList(110000);  // one successor, not stored
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_EQ(sub[0]->careerId, 111000);
  EXPECT_FALSE(CareerService::IsUnlockCareer(111000));
  EXPECT_EQ(CareerService::GetNowJobList(120000).size(), 3u);  // with its siblings
  const auto root = CareerService::GetNowJobList(100000);
  ASSERT_EQ(root.size(), 1u);
  EXPECT_EQ(root[0]->careerId, 100000);
}

TEST_F(Career, ErrorsAndDebugOperations) {
  EXPECT_EQ(ErrorOf([] { CareerService::SubSkillPoint(2); }), "此技能不夠扣除, pointSub = 2, SkillPoints = 1");
  EXPECT_EQ(CareerService::SkillPoints(), 1);
  EXPECT_EQ(ErrorOf([] { CareerService::Find(555); }), "Can not find item, tableName = CareerSchema, careerId = 555");
  const auto removed = CareerService::RemoveCareer(100000);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(store().Get("CareerSchema:100000"), "");
  EXPECT_EQ(CareerService::CareerUseId(), 0);
  EXPECT_EQ(ErrorOf([] { CareerService::AddExp(5); }), "Can not find careerUse.");
}

TEST_F(Career, AStoredRootWithoutTheInUseMarkKeepsItsProgress) {
  store().Set("CareerSchema", R"({"dataAr":["100000"]})");
  store().Set("CareerSchema:100000", R"({"careerId":100000,"lastLv":2,"exp":25,"isUse":false,"isOpen":true})");
  EXPECT_EQ(CareerService::CareerUseId(), 100000);
  EXPECT_EQ(CareerService::CareerNow()->exp, 25);
  EXPECT_EQ(CareerService::SkillPoints(), 2);
  EXPECT_EQ(store().Get("CareerSchema:100000"),
            R"({"careerId":100000,"lastLv":2,"exp":25,"isUse":true,"isOpen":true})");
}

TEST_F(Career, AStoredRecordThatDoesNotParseRaisesTheSetsError) {
  store().Set("CareerSchema", R"({"dataAr":["100000"]})");
  store().Set("CareerSchema:100000", R"({"careerId":100000,"exp":"many"})");
  EXPECT_NE(ErrorOf([] { CareerService::SkillPoints(); }).find("Stored record CareerSchema:100000 is not valid"),
            std::string::npos);
}

TEST_F(Career, NoLevelPassesTheHighest) {
  // A level table like the game's: its last row (101) only closes level 100.
  std::string rows = "[";
  for (int lv = 1; lv <= 101; ++lv)
    rows += (lv > 1 ? "," : "") + std::string("{\"playerLv\":") + std::to_string(lv) +
            ",\"expTotal\":" + std::to_string(lv == 101 ? 2000000000 : (lv - 1) * 1000) + "}";
  data.Write("Json/PlayerLvUpTableData", rows + "]");
  Restart();
  CareerSchema c;
  c.careerId = 100000;
  c.isOpen = true;
  for (auto [exp, level] : {std::pair{99000, 100}, {1999999999, 100}, {2000000000, 100}, {2147483647, 100}}) {
    c.exp = exp;
    EXPECT_EQ(c.CareerLv(), level) << exp;
  }
  const int32_t before = CareerService::SkillPoints();
  CareerService::AddExp(2000000000);
  EXPECT_EQ(CareerService::CareerNow()->lastLv, 100);
  EXPECT_EQ(CareerService::SkillPoints(), before + 99);  // levels 2 to 100, not an extra point for 101
}

// A level is the row before the first whose total exceeds the experience, as
// read row by row: also where totals repeat, and in a table whose totals do
// not rise (then no row is skipped by halving).
TEST_F(Career, TheLevelIsTheRowBeforeTheFirstTotalAboveTheExperience) {
  struct Case {
    const char* table;
    std::vector<std::pair<int32_t, int64_t>> expToLevel;
  };
  const Case cases[] = {
      {R"([{"playerLv":1,"expTotal":0},{"playerLv":2,"expTotal":100},{"playerLv":3,"expTotal":100},
           {"playerLv":4,"expTotal":300}])",
       {{0, 1}, {99, 1}, {100, 3}, {299, 3}, {300, 4}}},
      {R"([{"playerLv":1,"expTotal":0},{"playerLv":2,"expTotal":500},{"playerLv":3,"expTotal":200},
           {"playerLv":4,"expTotal":900}])",
       {{100, 1}, {250, 1}, {300, 1}, {600, 3}, {950, 4}}},
  };
  for (const Case& c : cases) {
    data.Write("Json/PlayerLvUpTableData", c.table);
    CareerSchema career;
    career.careerId = 100000;
    career.isOpen = true;
    for (auto [exp, level] : c.expToLevel) {
      career.exp = exp;
      EXPECT_EQ(career.CareerLv(), level) << c.table << " exp " << exp;
    }
  }
}
