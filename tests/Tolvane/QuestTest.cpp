// Quests: the first draw, counting the reported events, rewards, and the
// daily and weekly roll-over at the next start.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ProgressionFixture.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"

using namespace Tolvane;
using ProgressionFixture::ErrorOf;
using ProgressionFixture::Game;
using ProgressionFixture::Snapshot;
using TestSupport::store;

namespace {
// Few enough rows that every one is drawn: kill quests 1 and 2, crit 3,
// the hpMax and crit attribute quests 8 and 9; weekly map quests 101 and 102.
const char* kAllDrawn = R"([
  {"questId":1,"runType":1,"questType":104,"needNumber":10,"money":50,"itemIds":[101001,709001]},
  {"questId":2,"runType":1,"questType":104,"needNumber":10},
  {"questId":3,"runType":1,"questType":102,"needNumber":5},
  {"questId":8,"runType":1,"questType":200,"basicValueType":1,"needNumber":300},
  {"questId":9,"runType":1,"questType":200,"basicValueType":6,"needNumber":300},
  {"questId":101,"runType":2,"questType":401,"mapId":1,"needNumber":50},
  {"questId":102,"runType":2,"questType":402,"mapId":1,"needNumber":3}])";

// The quest set is filled by the first quest call of a run, not by the fixture. A test must
// therefore write its table, and set its clock where the date matters, before it calls the service
// or either helper here.
class Quest : public Game {
 protected:
  // Looks up a record by its table id, while the store keys and ReceiveRewards use questUid.
  // Callers dereference the result at once, so ask only for ids the test's table is sure to draw.
  static QuestService::Ptr Q(int64_t questId) {
    return QuestService::questSet().Find([questId](const QuestSchema& q) { return q.questId == questId; });
  }
  // Keyed by questId, so two records of the same quest would collapse into the later one. It suits
  // only sets without duplicates.
  static std::map<int64_t, int32_t> Counts() {
    std::map<int64_t, int32_t> out;
    for (const auto& q : QuestService::questSet().ToArray()) out[q->questId] = q->costNumber;
    return out;
  }
};
}  // namespace

// Runs on the fixture's own table, so the checks hold for whichever rows are drawn and name no
// quest id.
TEST_F(Quest, TheFirstDrawTakesFiveDailyAndThreeWeekly) {
  const auto& all = QuestService::questSet().ToArray();
  ASSERT_EQ(all.size(), 8u);
  std::set<int64_t> ids;
  for (size_t i = 0; i < all.size(); ++i) {
    // Daily records come first: indexes 0 to 4 are daily, 5 to 7 weekly.
    EXPECT_EQ(all[i]->runType(), i < 5 ? RunType::DayLoop : RunType::WeekLoop) << i;
    EXPECT_EQ(all[i]->state, QuestState::Started);
    EXPECT_EQ(all[i]->costNumber, 0);
    // The date is packed as year * 10000 + month * 100 + day, so 15 May 2024 becomes 20240515.
    EXPECT_EQ(all[i]->dateId, 20240515);
    ids.insert(all[i]->questId);
  }
  EXPECT_EQ(ids.size(), 8u);  // no row twice
  EXPECT_EQ(QuestService::GetLoopArray(RunType::DayLoop).size(), 5u);
  EXPECT_EQ(QuestService::GetLoopArray(RunType::WeekLoop).size(), 3u);
  // Record numbers start at 2, so eight records take 2 to 9, listed in the order they were drawn.
  EXPECT_EQ(store().Get("QuestSchema"), R"({"dataAr":["2","3","4","5","6","7","8","9"]})");
  const std::string first = store().Get("QuestSchema:2");
  // The 23 characters end just before the questId value, which depends on the draw.
  EXPECT_EQ(first.substr(0, 23), R"({"questUid":2,"questId")");
  EXPECT_NE(first.find(R"("costNumber":0,"dateId":20240515,"state":1})"), std::string::npos);
}

// The table has exactly five daily rows but only two weekly ones. The weekly draw stops at two
// instead of repeating a row to reach three.
TEST_F(Quest, AShortPoolIsDrawnWhole) {
  data.Write("Json/QuestTableData", kAllDrawn);
  EXPECT_EQ(QuestService::GetLoopArray(RunType::DayLoop).size(), 5u);
  EXPECT_EQ(QuestService::GetLoopArray(RunType::WeekLoop).size(), 2u);
  EXPECT_EQ(QuestService::questSet().Count(), 7);
}

TEST_F(Quest, EventsCountOnEveryMatchingQuest) {
  data.Write("Json/QuestTableData", kAllDrawn);
  QuestService::KillEnemy();
  EXPECT_EQ(Q(1)->costNumber, 1);
  EXPECT_EQ(Q(2)->costNumber, 1);
  // With the kill above this makes ten, the needNumber of both kill quests.
  for (int i = 0; i < 9; ++i) QuestService::KillEnemy();
  EXPECT_EQ(Q(1)->state, QuestState::Completed);
  EXPECT_EQ(Q(2)->state, QuestState::Completed);
  QuestService::KillEnemy();  // counting goes on
  EXPECT_EQ(Q(1)->costNumber, 11);

  QuestService::AddCritical();
  // Attribute reports are matched by basicValueType, so this one reaches quest 8 alone and
  // completes it at exactly 300.
  QuestService::SetPlayerValue(BasicValueType::hpMax, 300);
  QuestService::SetPlayerValue(BasicValueType::hpMax, 200);  // raise-to: stays
  // A rate is counted in whole percent: 0.255 becomes 25 and the half percent is dropped.
  QuestService::SetPlayerValue(BasicValueType::critRate, 0.255f);
  // Distance on a map is also raise-to: 30 followed by 20 leaves 30, not 50.
  QuestService::MoveMap(1, 30);
  QuestService::MoveMap(1, 20);
  QuestService::MoveMap(2, 90);  // another map
  // Completions do add up, one per call, so quest 102 stands at 2 of 3.
  QuestService::CompleteMap(1);
  QuestService::CompleteMap(1);
  QuestService::DeadPlayer();  // no such quest: nothing
  QuestService::AddMiss();
  // Comparing the whole map also catches an event that counts on a quest it should not touch.
  EXPECT_EQ(Counts(), (std::map<int64_t, int32_t>{{1, 11}, {2, 11}, {3, 1}, {8, 300}, {9, 25}, {101, 30}, {102, 2}}));
  EXPECT_EQ(Q(8)->state, QuestState::Completed);
  // Each count has to reach the store as well as the record in memory; the key is built from
  // questUid because the draw decides which number quest 101 gets.
  EXPECT_NE(store().Get("QuestSchema:" + std::to_string(Q(101)->questUid)).find(R"("costNumber":30)"),
            std::string::npos);

  // An attribute report that lowers counts nothing; the quest stays as it was.
  QuestService::AddEquitValue(BasicValueType::critRate, -0.5f);
  // Unlike SetPlayerValue, this adds to the count: 25 + 10 = 35. Had the -0.5 been counted, the
  // result would be 50 lower.
  QuestService::AddEquitValue(BasicValueType::critRate, 0.1f);
  EXPECT_EQ(Q(9)->costNumber, 35);
}

// Counts reach the quests as they stand at each report: a quest redrawn to
// another row, or a row whose type changed in the tables, counts under its new
// kind from the next report on, however often the old kind was reported.
TEST_F(Quest, ACountFollowsARedrawnQuestAndAChangedRow) {
  data.Write("Json/QuestTableData", kAllDrawn);
  for (int i = 0; i < 3; ++i) QuestService::KillEnemy();
  QuestService::AddCritical();
  const auto crit = Q(3);
  const auto kill = Q(2);
  kill->Reset(3);  // now a critical-hit quest
  QuestService::questSet().Update(kill->questUid, kill);
  QuestService::KillEnemy();
  QuestService::AddCritical();
  EXPECT_EQ(Q(1)->costNumber, 4);
  EXPECT_EQ(crit->costNumber, 2);
  EXPECT_EQ(kill->costNumber, 1);  // its count began again with the new row
  EXPECT_NE(store().Get("QuestSchema:" + std::to_string(kill->questUid)).find(R"("questId":3,"costNumber":1)"),
            std::string::npos);

  // The tables change under the same quests: quest 1 counts misses now.
  data.Write("Json/QuestTableData", R"([
    {"questId":1,"runType":1,"questType":103,"needNumber":10},
    {"questId":3,"runType":1,"questType":102,"needNumber":5},
    {"questId":101,"runType":2,"questType":401,"mapId":1,"needNumber":50}])");
  QuestService::KillEnemy();
  QuestService::AddMiss();
  QuestService::MoveMap(1, 40);
  EXPECT_EQ(Q(1)->costNumber, 5);
  EXPECT_EQ(Q(101)->costNumber, 40);
}

TEST_F(Quest, AnyRoadMapQuestsCountOnEveryMap) {
  // Map 0 is any road: it counts beside the quests of the map walked.
  data.Write("Json/QuestTableData", R"([
    {"questId":1,"runType":1,"questType":401,"needNumber":500},
    {"questId":2,"runType":1,"questType":401,"mapId":3,"needNumber":500},
    {"questId":3,"runType":1,"questType":402,"needNumber":2},
    {"questId":4,"runType":1,"questType":402,"mapId":3,"needNumber":1}])");
  QuestService::MoveMap(9, 300);
  QuestService::MoveMap(16, 200);  // raise-to over every road: stays 300
  QuestService::MoveMap(3, 120);
  QuestService::CompleteMap(12);
  EXPECT_EQ(Counts(), (std::map<int64_t, int32_t>{{1, 300}, {2, 120}, {3, 1}, {4, 0}}));
  QuestService::CompleteMap(3);
  EXPECT_EQ(Counts(), (std::map<int64_t, int32_t>{{1, 300}, {2, 120}, {3, 2}, {4, 1}}));
  EXPECT_EQ(Q(3)->state, QuestState::Completed);
}

TEST_F(Quest, CountingErrors) {
  data.Write("Json/QuestTableData", kAllDrawn);
  const auto quest = Q(1);
  // SetNumber refuses zero, whereas AddNumber accepts it below and refuses only the negative
  // value.
  EXPECT_EQ(ErrorOf([&] { quest->SetNumber(0); }),
            "Specified argument was out of the range of valid values. (Parameter 'questId = 1, number = 0')");
  EXPECT_EQ(ErrorOf([&] { quest->AddNumber(-2); }),
            "Specified argument was out of the range of valid values. (Parameter 'questId = 1, number = -2')");
  EXPECT_THROW(quest->AddNumber(-2), Engine::ArgumentError);
  quest->AddNumber(0);
  // Still zero, so the refused calls left no partial count behind.
  EXPECT_EQ(quest->costNumber, 0);
  EXPECT_EQ(ErrorOf([] { QuestService::ReceiveRewards(999); }),
            "Can not find item, tableName = QuestSchema, questUid = 999");
}

TEST_F(Quest, RewardsArePaidOnce) {
  data.Write("Json/QuestTableData", kAllDrawn);
  // The pointer stays on the live record, so the state and count read through it below follow the
  // later service calls.
  const auto quest = Q(1);
  std::vector<int64_t> collected;
  QuestService::updateQuestEvent().Add([&](const QuestService::Ptr& q) { collected.push_back(q->questId); });
  for (int i = 0; i < 9; ++i) QuestService::KillEnemy();
  QuestService::ReceiveRewards(quest->questUid);  // 9 of 10: nothing
  EXPECT_EQ(PlayerService::GetMoney(), 0);
  EXPECT_TRUE(collected.empty());
  QuestService::KillEnemy();
  QuestService::ReceiveRewards(quest->questUid);
  EXPECT_EQ(PlayerService::GetMoney(), 50);
  ASSERT_EQ(ItemService::Count(), 2);
  EXPECT_EQ(ItemService::ToArray()[0]->itemId, 101001);
  // Rewards go straight into the stock, unlike drops found in a walk, which are added as fighting
  // items.
  EXPECT_FALSE(ItemService::ToArray()[0]->isFighting);
  EXPECT_EQ(ItemService::ToArray()[1]->magazine, 50);  // the ammunition with its magazine line
  EXPECT_EQ(quest->state, QuestState::TurnedIn);
  EXPECT_EQ(collected, std::vector<int64_t>{1});
  // 4 is the stored number of TurnedIn, as 1 is of Started.
  EXPECT_NE(store().Get("QuestSchema:" + std::to_string(quest->questUid)).find(R"("state":4)"), std::string::npos);
  QuestService::ReceiveRewards(quest->questUid);  // again: nothing
  EXPECT_EQ(PlayerService::GetMoney(), 50);
  EXPECT_EQ(ItemService::Count(), 2);
  QuestService::KillEnemy();
  // The eleventh kill still counts, but reaching needNumber again must not turn the state back to
  // Completed, or the reward could be collected twice.
  EXPECT_EQ(quest->state, QuestState::TurnedIn);
  EXPECT_EQ(quest->costNumber, 11);
  EXPECT_EQ(collected.size(), 1u);
}

TEST_F(Quest, ARewardItemWithoutARowPaysNothing) {
  data.Write("Json/QuestTableData", R"([{"questId":1,"runType":1,"questType":104,"needNumber":1,"money":50,
    "itemIds":[101001,424242]}])");
  QuestService::KillEnemy();
  // Taken after the kill, because the first draw and the count are themselves written to the
  // store.
  const auto before = Snapshot();
  EXPECT_EQ(ErrorOf([] { QuestService::ReceiveRewards(Q(1)->questUid); }), "Can not find table item, itemId = 424242");
  // The first item and the money are valid, yet neither is paid: every item id has to be checked
  // before anything is handed out.
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Q(1)->state, QuestState::Completed);
}

TEST_F(Quest, DailyQuestsRollOverAtTheNextStartOnALaterUtcDay) {
  data.Write("Json/QuestTableData", kAllDrawn);
  QuestService::KillEnemy();
  QuestService::MoveMap(1, 20);
  // Later the same day, and across midnight without a restart: nothing rolls over.
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 15, 23, 59, 0));
  Restart();
  EXPECT_EQ(Q(1)->costNumber, 1);
  Engine::Clock::Advance(std::chrono::minutes(2));  // Thursday 00:01
  QuestService::KillEnemy();
  EXPECT_EQ(Q(1)->costNumber, 2);
  EXPECT_EQ(Q(1)->dateId, 20240515);

  Restart();  // Thursday: the daily ones roll over; the weekly ones last until Monday
  for (const auto& q : QuestService::GetLoopArray(RunType::DayLoop)) {
    EXPECT_EQ(q->costNumber, 0) << q->questId;
    EXPECT_EQ(q->dateId, 20240516) << q->questId;
    EXPECT_EQ(q->state, QuestState::Started);
  }
  for (const auto& q : QuestService::GetLoopArray(RunType::WeekLoop)) EXPECT_EQ(q->dateId, 20240515) << q->questId;
  EXPECT_EQ(Q(101)->costNumber, 20);
  EXPECT_EQ(QuestService::GetLoopArray(RunType::DayLoop).size(), 5u);  // each redrawn from its own pool
  EXPECT_EQ(QuestService::GetLoopArray(RunType::WeekLoop).size(), 2u);
  EXPECT_EQ(QuestService::questSet().Count(), 7);
}

// A weekly quest lasts until its week ends at the next Monday, 00:00 UTC, in
// every local zone: the stored dateId is a UTC date and is read as one.
TEST_F(Quest, AWeeklyQuestLastsUntilTheNextMondayInEveryZone) {
  data.Write("Json/QuestTableData", kAllDrawn);
  using std::chrono::hours;
  for (const int offsetHours : {9, 0, -5}) {
    Engine::Clock::SetLocalOffset(hours(offsetHours));
    Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 15, 12, 0, 0));  // Wednesday
    store().RemoveAll();
    Restart();  // a first start on Wednesday
    ASSERT_EQ(Q(101)->dateId, 20240515);
    QuestService::MoveMap(1, 30);
    // Restarts through the rest of the week, at night and in the morning of
    // the local zone: the progress stays.
    for (const auto at :
         {Engine::Clock::FromUtc(2024, 5, 15, 17, 0, 0), Engine::Clock::FromUtc(2024, 5, 15, 20, 0, 0),
          Engine::Clock::FromUtc(2024, 5, 15, 23, 0, 0), Engine::Clock::FromUtc(2024, 5, 16, 5, 0, 0),
          Engine::Clock::FromUtc(2024, 5, 18, 14, 0, 0), Engine::Clock::FromUtc(2024, 5, 19, 23, 59, 0)}) {
      Engine::Clock::Set(at);
      Restart();
      EXPECT_EQ(Q(101)->costNumber, 30) << "UTC" << offsetHours;
      EXPECT_EQ(Q(101)->dateId, 20240515);
    }
    Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 20, 0, 0, 0));  // Monday: a new week
    Restart();
    for (const auto& q : QuestService::GetLoopArray(RunType::WeekLoop)) {
      EXPECT_EQ(q->costNumber, 0) << "UTC" << offsetHours;
      EXPECT_EQ(q->dateId, 20240520);
    }
  }
  Engine::Clock::SetLocalOffset(std::chrono::seconds(0));
}

TEST_F(Quest, AWeeklyQuestDrawnOnASundayEndsWithItsWeek) {
  data.Write("Json/QuestTableData", kAllDrawn);
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 19, 18, 0, 0));  // Sunday
  store().RemoveAll();
  Restart();
  QuestService::MoveMap(1, 40);
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 20, 8, 0, 0));  // Monday
  Restart();
  // Every weekly quest was redrawn (each at random from the weekly rows, so
  // quest 101 itself may not be among them): counts start again this week.
  const auto weekly = QuestService::GetLoopArray(RunType::WeekLoop);
  ASSERT_FALSE(weekly.empty());
  for (const auto& quest : weekly) {
    EXPECT_EQ(quest->costNumber, 0) << quest->questId;
    EXPECT_EQ(quest->dateId, 20240520) << quest->questId;
  }
}

TEST_F(Quest, AQuestWhoseRowWasRemovedIsRedrawn) {
  data.Write("Json/QuestTableData", kAllDrawn);
  QuestService::KillEnemy();
  Restart();
  // The content changes: quest 2 is no longer in the table.
  data.Write("Json/QuestTableData", R"([
    {"questId":1,"runType":1,"questType":104,"needNumber":10},
    {"questId":101,"runType":2,"questType":401,"mapId":1,"needNumber":50}])");
  // This is the first quest call since the restart, so the stored records are checked against the
  // new table here, before the kill is counted.
  QuestService::KillEnemy();
  // Quest 1 is kept (its second kill); the five whose rows are gone were redrawn
  // from the daily rows at the start (count 0, then this kill).
  std::multiset<int32_t> killCounts;
  for (const auto& q : QuestService::questSet().ToArray()) {
    EXPECT_TRUE(q->questId == 1 || q->questId == 101) << q->questId;
    // Quest 1 now has several records, so the counts go into a multiset; a map by questId would
    // hide all but one.
    if (q->questId == 1) killCounts.insert(q->costNumber);
  }
  // Quests 2, 3, 8, 9 and 102 lost their rows, and quest 1 is the only daily row left to replace
  // them. Five new records go from 0 to 1, and the kept one from 1 to 2.
  EXPECT_EQ(killCounts, (std::multiset<int32_t>{1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(QuestService::questSet().Count(), 7);
}
