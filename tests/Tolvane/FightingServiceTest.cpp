// The walk: the enemy of each kilometre, the boss every tenth, the pay-out of
// a kill, the three ends, the frame update and what carries over.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "FightingTestData.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Vexlo/Helper/VxRand.h"

using namespace Tolvane;

namespace {

// Shared fixture for the walks below. The fighting service is reached through static calls, so
// nothing here owns it; the members only keep what its callbacks reported. Kilometre, encounter
// and buffer messages go into one list, so their relative order can be compared, while end types
// are kept apart.
class Walk : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  std::vector<std::string> events;
  std::vector<int64_t> met;
  std::vector<FightingEndType> ends;

  // The tables are written before the first service call, so that what the services read is the
  // test data. The fixed seed makes the random draws repeatable. The callbacks are added before
  // any walk starts, otherwise the messages of the first kilometre would be missed.
  void SetUp() override {
    FightingTestData::WriteTables(data);
    Vexlo::VxRand::Seed(11);
    EquipService::Init();
    FightingService::UpdateKmEvent().Add([this](int32_t now, int32_t end) {
      events.push_back("km " + std::to_string(now) + "/" + std::to_string(end));
    });
    FightingService::encounterEnemyEvent().Add([this](int64_t id) {
      events.push_back("enemy " + std::to_string(id));
      met.push_back(id);
    });
    FightingService::updatePlayerBufferIdsEvent().Add(
        [this](const std::vector<int64_t>& ids) { events.push_back("player buffers " + std::to_string(ids.size())); });
    FightingService::updateEnemyBufferIdsEvent().Add(
        [this](const std::vector<int64_t>& ids) { events.push_back("enemy buffers " + std::to_string(ids.size())); });
    FightingService::endFightingEvent().Add([this](FightingEndType type) { ends.push_back(type); });
  }
  // Reads the progress of the first quest of that type. The result is indexed without a check, so
  // the quest table must hold a row for each type and map asked for; rows without a map are found
  // with the default 0.
  static int32_t Quest(QuestType type, int64_t mapId = 0) { return QuestService::FindAll(type, mapId)[0]->costNumber; }
  // SetKmMax accepts any number here; it is StartFighting that checks the distance and throws.
  static void Start(int32_t km) {
    FightingService::SetKmMax(km);
    FightingService::StartFighting();
  }
};

}  // namespace

// The start raises four messages in a fixed order: distance, enemy, then the two buffer lists,
// both empty. The enemy id is compared with the service's own list instead of a literal, because
// the first segment offers both 1001 and 1002.
TEST_F(Walk, StartMeetsTheFirstEnemy) {
  Start(25);
  EXPECT_EQ(FightingService::kmNow(), 1);
  EXPECT_EQ(FightingService::enemyIds().size(), 25u);
  EXPECT_FALSE(FightingService::isEndFighting());
  EXPECT_EQ(events, (std::vector<std::string>{"km 1/25", "enemy " + std::to_string(FightingService::enemyIds()[0]),
                                              "player buffers 0", "enemy buffers 0"}));
  EXPECT_EQ(FightingService::GetEnemyInfo().enemyId, FightingService::enemyIds()[0]);
  EXPECT_TRUE(FightingService::GetPlayerInfo().IsPlayer());
  // Career 100000 lists skill type 11, and 2001 is the one skill row of that type.
  EXPECT_EQ(FightingService::GetPlayerInfo().skillIds, std::vector<int64_t>{2001});
  EXPECT_EQ(Quest(QuestType::MapMove, 1), 10);  // kilometres x 10
}

TEST_F(Walk, WholeFighterRecordsAreLoggedOnlyForDevelopers) {
  Engine::LogCapture log;
  Start(3);
  FightingService::killEnemy();
  // An opening brace followed by a quote marks a serialized record, so no line at Info level may
  // contain one.
  for (const std::string& line : log.Texts(Engine::LogLevel::Info))
    EXPECT_EQ(line.find("{\""), std::string::npos) << line;
  bool record = false;
  for (const std::string& line : log.Texts(Engine::LogLevel::Debug))
    record |= line.find("roles[0] = {") != std::string::npos;
  EXPECT_TRUE(record);
}

// The earlier walk of 3 is ended first, so its leftovers show whether a refused start changed
// anything: the end flag, kilometre 1 and the list of three enemies must all survive. The values
// sit just outside the range 1 to 100, plus one negative.
TEST_F(Walk, ABadDistanceLeavesTheServiceAsItWas) {
  Start(3);
  FightingService::EndFighting();
  ASSERT_TRUE(FightingService::isEndFighting());
  for (int32_t km : {0, -1, 101}) {
    FightingService::SetKmMax(km);
    EXPECT_THROW(FightingService::StartFighting(), Engine::Error) << km;
    EXPECT_TRUE(FightingService::isEndFighting());
    EXPECT_EQ(FightingService::kmNow(), 1);
    EXPECT_EQ(FightingService::enemyIds().size(), 3u);
  }
}

// Follows one kill through all its effects: experience, drop, stored item, kill quest, and the
// step to kilometre 2, which lifts the distance quest from 10 to 20.
TEST_F(Walk, AKillPaysExperienceADropAndTheQuestThenMovesOn) {
  Start(5);
  std::vector<std::string> deaths;
  std::vector<size_t> found;
  FightingService::deadEnemyEvent().Add([&](const std::string& name, int32_t exp, int32_t expNow) {
    deaths.push_back(name + " " + std::to_string(exp) + " " + std::to_string(expNow));
  });
  std::vector<std::string> order;  // the drop is told before the list
  std::shared_ptr<ItemSchema> dropped;
  FightingService::dropItemEvent().Add([&](const std::shared_ptr<ItemSchema>& item) {
    dropped = item;
    order.push_back("drop");
  });
  FightingService::updateItemsEvent().Add([&](const FightingService::ItemList& items) {
    found.push_back(items.size());
    order.push_back("list");
  });
  // Experience and name are read before the kill, because the kill loads the next enemy into the
  // same fighter.
  const int32_t exp = FightingService::GetEnemyInfo().exp;
  const std::string name = FightingService::EnemyName();
  FightingService::killEnemy();
  ASSERT_EQ(deaths.size(), 1u);
  // The gain and the career's running total are equal, as nothing was earned before: a 1001 gives
  // 5 and 5, a 1002 gives 6 and 6.
  EXPECT_EQ(deaths[0], name + " " + std::to_string(exp) + " " + std::to_string(exp));
  EXPECT_EQ(CareerService::CareerNow()->exp, exp);
  EXPECT_EQ(found, std::vector<size_t>{1});
  const auto items = ItemService::GetFightingItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->itemId, 101001);
  // Compares pointers: the event hands out the very object the inventory holds, not a copy.
  EXPECT_EQ(dropped, items[0]);
  EXPECT_EQ(order, (std::vector<std::string>{"drop", "list"}));
  // The drop is already in the store while the walk is still running, so it does not depend on a
  // proper end.
  EXPECT_TRUE(TestSupport::store().Has("ItemSchema:" + std::to_string(items[0]->itemUid)));
  EXPECT_EQ(Quest(QuestType::CountEnemyKill), 1);
  EXPECT_EQ(FightingService::kmNow(), 2);
  EXPECT_EQ(Quest(QuestType::MapMove, 1), 20);
}

// The kill moves the counter from 1 to 2, which is past the maximum of 1, and that ends the walk.
// Reaching the chosen distance is therefore not enough to complete the map when the walk is this
// short.
TEST_F(Walk, OneKilometreEndsAtTheFirstKillWithoutUnlocking) {
  Start(1);
  FightingService::killEnemy();
  EXPECT_EQ(ends, std::vector<FightingEndType>{FightingEndType::EndMapLavel});
  EXPECT_TRUE(FightingService::isEndFighting());
  EXPECT_EQ(FightingService::kmNow(), 2);
  EXPECT_EQ(MapService::GetUnlockMapIds(), std::vector<int64_t>{1});
  EXPECT_EQ(Quest(QuestType::MapComplete, 1), 0);
  // The drop is ordinary inventory now.
  EXPECT_TRUE(ItemService::GetFightingItems().empty());
  EXPECT_EQ(ItemService::Count(), 2);
  FightingService::killEnemy();  // after the end: nothing more is paid
  EXPECT_EQ(ItemService::Count(), 2);
  EXPECT_EQ(Quest(QuestType::CountEnemyKill), 1);
}

// Every kill advances one kilometre, so the loop stops after 100 kills with the counter at 101. No
// enemy is met for 101 and the distance quest stays at 100 x 10 = 1000.
TEST_F(Walk, AFullMapMeetsTenBossesAndUnlocksTheNextMaps) {
  Start(100);
  while (!FightingService::isEndFighting()) FightingService::killEnemy();
  ASSERT_EQ(met.size(), 100u);
  // The list counts from 0, so kilometre 10 is entry 9. The equality checks both directions: the
  // boss at each multiple of ten, and nowhere else.
  for (size_t km = 1; km <= 100; ++km) EXPECT_EQ(met[km - 1] == 1900, km % 10 == 0) << km;
  EXPECT_EQ(FightingService::kmNow(), 101);
  EXPECT_EQ(ends, std::vector<FightingEndType>{FightingEndType::EndMapLavel});
  EXPECT_EQ(MapService::GetUnlockMapIds(), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(Quest(QuestType::MapComplete, 1), 1);
  EXPECT_EQ(Quest(QuestType::CountEnemyKill), 100);
  EXPECT_EQ(Quest(QuestType::MapMove, 1), 1000);
}

TEST_F(Walk, NinetyNineKilometresStillUnlock) {
  Start(99);
  while (!FightingService::isEndFighting()) FightingService::killEnemy();
  EXPECT_EQ(met.size(), 99u);
  EXPECT_EQ(MapService::GetUnlockMapIds(), (std::vector<int64_t>{1, 2, 3}));
}

// Eight kills lead from kilometre 1 to 9, still with another weapon. The ninth reaches kilometre
// 10, where boss and special weapon must appear together.
TEST_F(Walk, TheBossKilometreHandsThePlayerTheSpecialWeapon) {
  Start(12);
  for (int i = 0; i < 8; ++i) FightingService::killEnemy();
  EXPECT_EQ(FightingService::kmNow(), 9);
  EXPECT_NE(FightingService::GetPlayerInfo().weaponType, UseWeaponType::Special);
  FightingService::killEnemy();
  EXPECT_EQ(FightingService::GetEnemyInfo().enemyId, 1900);
  EXPECT_EQ(FightingService::GetPlayerInfo().weaponType, UseWeaponType::Special);
}

// Both ends turn the finds into ordinary inventory: one item before the walk plus one drop makes
// 2, and the second walk's drop makes 3. Only the death moves the death quest.
TEST_F(Walk, DeathAndLeavingKeepTheFoundItems) {
  Start(10);
  FightingService::killEnemy();
  FightingService::EndFighting(FightingEndType::Dead);
  EXPECT_EQ(ends, std::vector<FightingEndType>{FightingEndType::Dead});
  EXPECT_EQ(Quest(QuestType::CountDead), 1);
  EXPECT_TRUE(ItemService::GetFightingItems().empty());
  EXPECT_EQ(ItemService::Count(), 2);
  FightingService::EndFighting(FightingEndType::Dead);  // already over: not counted twice
  EXPECT_EQ(Quest(QuestType::CountDead), 1);
  EXPECT_EQ(ends.size(), 1u);

  Start(10);
  FightingService::killEnemy();
  FightingService::EndFighting();  // the exit button
  EXPECT_EQ(ends.back(), FightingEndType::BackFighting);
  EXPECT_EQ(ItemService::Count(), 3);
  EXPECT_EQ(Quest(QuestType::CountDead), 1);
  EXPECT_EQ(Quest(QuestType::MapComplete, 1), 0);
}

// The restart happens without EndFighting, so the two drops are still marked as found when the
// next walk begins. That start has to release them first; otherwise the following kill would show
// three finds instead of one.
TEST_F(Walk, ItemsOfAWalkCutShortAreKeptAndNotFoundAgain) {
  Start(10);
  FightingService::killEnemy();
  FightingService::killEnemy();
  ASSERT_EQ(ItemService::GetFightingItems().size(), 2u);
  Engine::Runtime::Restart();  // the game was closed during the walk
  Start(10);
  EXPECT_TRUE(ItemService::GetFightingItems().empty());
  EXPECT_EQ(ItemService::Count(), 3);  // the start-up weapon and both drops
  FightingService::killEnemy();
  EXPECT_EQ(ItemService::GetFightingItems().size(), 1u);
}

// The second update passes five seconds, far longer than the 0.5 or 2 seconds between two attacks
// of the possible enemies, so a clock still running after the end would show.
TEST_F(Walk, FramesRunBothClocksOnlyWhileWalking) {
  Start(10);
  int playerActs = 0, enemyActs = 0;
  // IsAtker adds 0 or 1, so reports in which the role is not the attacker do not count.
  FightingService::PlayerActionEvent([&](const FightingActionPtr& r) { playerActs += r->IsAtker(); });
  FightingService::EnemyActionEvent([&](const FightingActionPtr& r) { enemyActs += r->IsAtker(); });
  FightingService::UpdateAction(1.0f / 60);
  EXPECT_EQ(playerActs, 1);  // both act on the first frame
  EXPECT_EQ(enemyActs, 1);
  const float tick = FightingBufferCtr::bufferTriggerSec();
  FightingService::EndFighting();
  FightingService::UpdateAction(5.0f);
  EXPECT_EQ(playerActs, 1);
  EXPECT_EQ(FightingBufferCtr::bufferTriggerSec(), tick);
}

// No frame is run here, so no lifetime elapses and whatever is missing afterwards was cleared by a
// reload. The references taken at the start stay usable because the fighters are reloaded in
// place, both after a kill and for a new walk.
TEST_F(Walk, BuffersAndClocksCarryOverToTheNextEnemyAndWalk) {
  Start(10);
  FightingRole& enemy = FightingService::GetEnemyInfo();
  FightingRole& player = FightingService::GetPlayerInfo();
  enemy.bufferCtr.AddBuffer(2);
  player.bufferCtr.AddBuffer(1101);
  enemy.actionSubSec = 0.4f;
  FightingService::killEnemy();
  EXPECT_EQ(&FightingService::GetEnemyInfo(), &enemy);  // the same fighter, reloaded
  EXPECT_EQ(enemy.bufferCtr.BufferIds(), std::vector<int64_t>{2});
  EXPECT_FLOAT_EQ(enemy.actionSubSec, 0.4f);
  FightingService::EndFighting();
  Start(10);
  EXPECT_EQ(player.bufferCtr.BufferIds(), std::vector<int64_t>{1101});
  EXPECT_EQ(FightingService::FightingRole(true).size(), 1u);
  // The enemy's buffer list is the last message of a start, and it now reports the one buffer that
  // was carried over.
  EXPECT_EQ(events.back(), "enemy buffers 1");
}

TEST_F(Walk, FightersAreWiredToEachOther) {
  Start(10);
  FightingRole& player = FightingService::GetPlayerInfo();
  FightingRole& enemy = FightingService::GetEnemyInfo();
  EXPECT_EQ(player.opponentRole, &enemy);
  EXPECT_EQ(enemy.opponentRole, &player);
  // With no chance to miss, the health must drop whatever the random draw.
  enemy.missRate = 0;
  const int32_t hp = enemy.Hp();
  player.OnActiveSkill(0);
  EXPECT_LT(enemy.Hp(), hp);
  std::vector<size_t> reported;
  // Added after the start, so the empty list reported there is not recorded and the single entry
  // comes from AddBuffer.
  FightingService::updateEnemyBufferIdsEvent().Add(
      [&](const std::vector<int64_t>& ids) { reported.push_back(ids.size()); });
  enemy.bufferCtr.AddBuffer(1);
  EXPECT_EQ(reported, std::vector<size_t>{1});
  EXPECT_EQ(FightingService::PlayerName(), "");  // no name given yet
  EXPECT_FALSE(FightingService::IsPlayerTurnInto());
}
