// The paced display of the fight screen without widgets: one record every
// 0.2 s per panel on the 0.02 s fixed step, the death rule, and the combat
// log's texts.
#include <gtest/gtest.h>

#include "FightingTestData.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/FightingDisplay.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Fighting/FightingTextLog.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Skill/SkillService.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

using namespace Tolvane;

namespace {

// Builds a defender record without calling Set, so the number is only shown and the state loses
// nothing. The state is shared: a test that changes it afterwards also changes what records
// already queued will show.
std::shared_ptr<FightingActionDefer> Hit(const std::shared_ptr<FightingDamageTaken>& state, int32_t number = 1) {
  auto d = std::make_shared<FightingActionDefer>();
  d->damageTaken = state;
  d->hurtNumber = number;
  return d;
}

class PacedDisplay : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  std::vector<FightingEndType> ends;
  std::vector<int64_t> met;

  void SetUp() override {
    FightingTestData::WriteTables(data);
    // The fixed seed makes the fights draw the same random numbers on each run.
    Vexlo::VxRand::Seed(5);
    EquipService::Init();
    FightingService::endFightingEvent().Add([this](FightingEndType t) { ends.push_back(t); });
    // Added before Start, so the first enemy of the walk is recorded too.
    FightingService::encounterEnemyEvent().Add([this](int64_t id) { met.push_back(id); });
  }
  static void Start(int32_t km) {
    FightingService::SetKmMax(km);
    FightingService::StartFighting();
  }
};

}  // namespace

TEST_F(PacedDisplay, RecordsShowOneEveryFifthOfASecondTheFirstAtOnce) {
  FightingRolePacer pacer(false);
  auto state = std::make_shared<FightingDamageTaken>();
  state->Init(100, false);
  std::vector<int> shownAt;
  pacer.onAddHurts = [&](const FightingActionDefer&) {};
  for (int i = 0; i < 10; ++i) pacer.OnAction(Hit(state));
  // Ten steps of 0.02 s make one wait of 0.2 s, so record i shows at step 10 * i and the tenth at
  // step 90. The steps after that would catch a surplus display.
  for (int step = 0; step < 200; ++step)
    if (pacer.FixedUpdate(0.02f)) shownAt.push_back(step);
  ASSERT_EQ(shownAt.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shownAt[static_cast<size_t>(i)], i * 10);  // the last after 1.8 s

  // Once the queue ran dry, the next record shows at once.
  pacer.OnAction(Hit(state));
  EXPECT_TRUE(pacer.FixedUpdate(0.02f));
  // Nothing queued: nothing counts down.
  EXPECT_FLOAT_EQ(pacer.timeNow, 0);
  EXPECT_FALSE(pacer.FixedUpdate(0.02f));
  EXPECT_FLOAT_EQ(pacer.timeNow, 0);
}

// A record its fighter did not make (nothing read it) holds its place in the
// queue and shows its state's bars on its turn, as the record would have.
TEST_F(PacedDisplay, AnUnmadeRecordShowsItsStatesBarsOnItsTurn) {
  FightingRolePacer made(false), unmade(false);
  EXPECT_FALSE(unmade.WantsRecords());
  auto state = std::make_shared<FightingDamageTaken>();
  state->Init(100, false);
  for (int i = 0; i < 4; ++i) {
    made.OnAction(Hit(state));
    unmade.OnRecordUnmade(state);
  }
  for (int step = 0; step < 60; ++step) {
    if (step % 7 == 0) state->Hurt(10);
    EXPECT_EQ(made.FixedUpdate(0.02f), unmade.FixedUpdate(0.02f)) << step;
    EXPECT_FLOAT_EQ(made.hpFill, unmade.hpFill) << step;
    EXPECT_FLOAT_EQ(made.armorFill, unmade.armorFill) << step;
  }
  EXPECT_LT(unmade.hpFill, 1.0f);
  EXPECT_TRUE(unmade.actionList.empty());
  // A hook or a log listener makes the pacer want the records themselves.
  unmade.addLogTextEvent.Add([](bool, const FightingActionDefer&) {});
  EXPECT_TRUE(unmade.WantsRecords());
}

TEST_F(PacedDisplay, EachKindOfRecordGoesToItsHook) {
  FightingRolePacer pacer(true);
  auto state = std::make_shared<FightingDamageTaken>();
  state->Init(100, true);
  int atk = 0, hurts = 0, logged = 0;
  pacer.onAtkTarget = [&](const FightingActionAtker&) { ++atk; };
  pacer.onAddHurts = [&](const FightingActionDefer&) { ++hurts; };
  pacer.addLogTextEvent.Add([&](bool isPlayer, const FightingActionDefer&) { logged += isPlayer; });
  auto a = std::make_shared<FightingActionAtker>();
  a->damageTaken = state;
  pacer.OnAction(a);
  pacer.OnAction(Hit(state));
  // The two records need steps 0 and 10. Twenty steps also let the wait run out, so the record
  // queued further down shows in a single step.
  for (int i = 0; i < 20; ++i) pacer.FixedUpdate(0.02f);
  EXPECT_EQ(atk, 1);
  EXPECT_EQ(hurts, 1);
  EXPECT_EQ(logged, 1);
  state->Hurt(150);  // armour 100 and 50 hit points
  pacer.OnAction(Hit(state, 0));
  pacer.FixedUpdate(0.02f);
  // The record's own number is 0; the bar takes its value from the shared state, 50 of 100 hit
  // points.
  EXPECT_FLOAT_EQ(pacer.hpFill, 0.5f);  // the bars show the state at display time
  EXPECT_FLOAT_EQ(pacer.armorFill, 0);
}

TEST_F(PacedDisplay, AKillIsReportedWhenARecordShowsTheEnemyAtZero) {
  Start(5);
  FightingDisplay display;
  FightingRole& enemy = FightingService::GetEnemyInfo();
  auto state = enemy.damageTaken;
  for (int i = 0; i < 3; ++i) display.enemy().OnAction(Hit(state));
  state->SetHpNow(0);  // the kill happens while earlier hits are still queued
  // One step shows one record, finds the shared state at 0 and reports the kill at once, without
  // giving the other two hits their turn.
  display.FixedUpdate();
  EXPECT_EQ(FightingService::kmNow(), 2);           // killEnemy ran and met the next enemy
  EXPECT_TRUE(display.enemy().actionList.empty());  // the rest was dropped
  EXPECT_EQ(met.size(), 2u);
  EXPECT_FLOAT_EQ(display.enemy().hpFill, 1);
}

TEST_F(PacedDisplay, ANewlyMetEnemyIsNotTakenForDead) {
  Start(5);
  FightingDisplay display;
  FightingRole& enemy = FightingService::GetEnemyInfo();
  enemy.damageTaken->SetHpNow(0);
  display.enemy().OnAction(Hit(enemy.damageTaken));
  display.FixedUpdate();
  ASSERT_EQ(FightingService::kmNow(), 2);
  // The new enemy's bar rises from 0 to full; its records show a living enemy.
  auto a = std::make_shared<FightingActionAtker>();
  // The state is read from the role again after the kill, so the records carry that of the new
  // enemy.
  a->damageTaken = enemy.damageTaken;
  display.enemy().OnAction(a);
  display.enemy().OnAction(Hit(enemy.damageTaken));
  // 30 steps are 0.6 s, enough for both records even after a full wait. A false second kill would
  // move kmNow to 3.
  for (int i = 0; i < 30; ++i) display.FixedUpdate();
  EXPECT_EQ(FightingService::kmNow(), 2);
  EXPECT_FALSE(FightingService::isEndFighting());
}

TEST_F(PacedDisplay, ThePlayersDeathEndsTheWalkAndEmptiesBothQueues) {
  Start(5);
  FightingDisplay display;
  FightingRole& player = FightingService::GetPlayerInfo();
  FightingRole& enemy = FightingService::GetEnemyInfo();
  display.enemy().OnAction(Hit(enemy.damageTaken));
  display.enemy().OnAction(Hit(enemy.damageTaken));
  player.damageTaken->SetHpNow(0);
  display.player().OnAction(Hit(player.damageTaken));
  // A step shows at most one record per panel, so the second enemy hit can only have left its
  // queue through the clearing on the player's death.
  display.FixedUpdate();
  EXPECT_EQ(ends, std::vector<FightingEndType>{FightingEndType::Dead});
  EXPECT_TRUE(display.player().actionList.empty());
  EXPECT_TRUE(display.enemy().actionList.empty());
  EXPECT_EQ(FightingService::kmNow(), 1);
}

TEST_F(PacedDisplay, AWholeWalkRunsFrameByFrameToItsEnd) {
  // The page's loop: each frame the owed fixed steps, then the fight's frame.
  PlayerService::player().hpMax = 100000;  // a player who cannot die here
  Start(3);
  FightingDisplay display;
  int frames = 0;
  // Whole numbers keep the two rates from drifting apart. The first frame owes 5 and runs no step,
  // the second owes 10, runs one and keeps 4; six frames pay for exactly five steps.
  int owed = 0;  // in 1/300 s: a frame is 5, a fixed step 6
  // The cap is one hour at 60 frames a second, so a walk that does not end fails the checks below
  // instead of hanging the test.
  while (!FightingService::isEndFighting() && frames < 60 * 3600) {
    owed += 5;
    while (owed >= 6) {
      owed -= 6;
      display.FixedUpdate();
    }
    // The fixed steps of this frame have already run, so records made here are shown in a later
    // frame at the earliest.
    FightingService::UpdateAction(1.0f / 60);
    ++frames;
  }
  EXPECT_EQ(ends, std::vector<FightingEndType>{FightingEndType::EndMapLavel});
  EXPECT_EQ(met.size(), 3u);
  // Each of the three kilometres brings one enemy, and the last kill still advances the count,
  // which ends one past the maximum.
  EXPECT_EQ(FightingService::kmNow(), 4);
}

namespace {

class CombatLog : public PacedDisplay {
 protected:
  void SetUp() override {
    // The base set-up writes the tables, so it runs before the player is named.
    PacedDisplay::SetUp();
    PlayerService::EditName("Ann");
  }
  // The record has no damageTaken. That is enough for a line of text, but one meant for the
  // display needs a state first.
  static std::shared_ptr<FightingActionDefer> Defer(int32_t hurtType, int32_t element, int64_t skill, int32_t n) {
    auto d = std::make_shared<FightingActionDefer>();
    d->hurtType = hurtType;
    d->elementType = element;
    d->skillId = skill;
    d->hurtNumber = n;
    return d;
  }
};

}  // namespace

TEST_F(CombatLog, LinesOfHitsMissesKilometresAndKills) {
  Start(5);
  FightingDisplay display;
  FightingTextLog log(display);
  ASSERT_EQ(FightingService::EnemyName(), FightingService::GetEnemyInfo().enemyId == 1001 ? "Rat" : "Crow");
  // A copy is needed, because killEnemy puts the next enemy's name in its place.
  const std::string enemy = FightingService::EnemyName();
  // The flag names the side that was hit, so false makes the player the attacker. Skill 0 reads as
  // a plain attack; another id is named.
  EXPECT_EQ(FightingLogText::ActionLine(false, *Defer(2, 0, 0, 7)), "Ann attacks, " + enemy + " loses 7");
  EXPECT_EQ(FightingLogText::ActionLine(true, *Defer(2, 6, 2001, 12)),
            enemy + " uses Triple Shot Lv1, critical! Ann takes 12");
  // Kinds 3 and 4 both read as a miss by the attacker, while kind 5 reads like an ordinary hit.
  EXPECT_EQ(FightingLogText::ActionLine(true, *Defer(3, 0, 0, 0)), enemy + " missed");
  EXPECT_EQ(FightingLogText::ActionLine(false, *Defer(4, 0, 0, 0)), "Ann missed");
  EXPECT_EQ(FightingLogText::ActionLine(false, *Defer(5, 0, 0, 3)), "Ann attacks, " + enemy + " loses 3");

  // Shown hits are logged; a new kilometre and a kill add their lines.
  auto d = Defer(2, 0, 0, 4);
  d->damageTaken = FightingService::GetEnemyInfo().damageTaken;
  display.enemy().OnAction(d);
  display.FixedUpdate();
  ASSERT_EQ(log.logTextList().size(), 1u);
  EXPECT_EQ(log.logTextList()[0], "Ann attacks, " + enemy + " loses 4");
  FightingService::killEnemy();
  const std::string next = FightingService::EnemyName();
  ASSERT_EQ(log.logTextList().size(), 6u);
  EXPECT_EQ(log.logTextList()[1], enemy + " is defeated");
  EXPECT_EQ(log.logTextList()[2], "");
  EXPECT_EQ(log.logTextList()[3], "Kilometre 2");
  EXPECT_EQ(log.logTextList()[4], next + " appears");
  EXPECT_EQ(log.logTextList()[5], "");
}

TEST_F(CombatLog, KeepsAtMostNinetyNineLines) {
  Start(5);
  FightingDisplay display;
  FightingTextLog log(display);
  int announced = 0;
  log.lineAddedEvent().Add([&](const std::string&) { ++announced; });
  for (int i = 0; i < 150; ++i) log.AddLogText(std::to_string(i));
  EXPECT_EQ(log.logTextList().size(), 99u);
  EXPECT_EQ(log.logTextList().front(), "51");
  EXPECT_EQ(announced, 150);
  log.Reset();
  EXPECT_TRUE(log.logTextList().empty());
}

TEST_F(CombatLog, ScreenTextsInTheChosenLanguage) {
  Start(5);
  EXPECT_EQ(FightingLogText::KmText(3, 50), "3/50 km");
  EXPECT_EQ(FightingLogText::EndText(FightingEndType::BackFighting), "The walk is over\n\nYou left");
  EXPECT_EQ(FightingLogText::EndText(FightingEndType::Dead), "The walk is over\n\nYou fell");
  EXPECT_EQ(FightingLogText::EndText(FightingEndType::EndMapLavel), "The walk is over\n\nDistance covered");
  // The switch affects the texts made after it, so the English checks have to stand above.
  Vexlo::VxLanguageManager::SelectLanguage(Engine::SystemLanguage::ChineseTraditional);
  EXPECT_EQ(FightingLogText::ActionLine(false, *Defer(2, 6, 0, 9)),
            "Ann 攻擊， 暴擊！ " + FightingService::EnemyName() + " 失去 9");
  EXPECT_EQ(FightingLogText::MoveKmLines(7)[0], "第 7 公里");
}

TEST_F(CombatLog, StateListsNameSkillsAndBuffers) {
  // The player has learned the three-shot skill to level 3; its row is level 1.
  for (const auto& skill : SkillService::GetCareerSkills(CareerService::CareerUseId()))
    if (skill->skillId == 2001) SkillService::skillSet().SetValue(skill->skillUid, "skillLv", 3);
  Start(5);
  FightingRole& player = FightingService::GetPlayerInfo();
  player.bufferCtr.AddBuffer(2);
  player.UpdateBaseValue();  // the armour value follows the armour from the first rebuild on
  const auto lines = FightingLogText::RoleStateLines(player, player.bufferCtr.BufferIds());
  EXPECT_EQ(lines, (std::vector<std::string>{"Ann", "HP 110/110", "Armour 100", "", "Skills", "Triple Shot Lv3", "",
                                             "Buffers", "Haste Lv2"}));
  FightingRole& enemy = FightingService::GetEnemyInfo();
  EXPECT_EQ(FightingLogText::RoleStateLines(enemy, {}).size(), 3u);  // no skills, no buffers
  // The player's cast names the level learned; the same skill cast by an enemy names its row's.
  EXPECT_EQ(FightingLogText::ActionLine(false, *Defer(2, 0, 2001, 5)),
            "Ann uses Triple Shot Lv3, " + FightingService::EnemyName() + " loses 5");
  EXPECT_NE(FightingLogText::ActionLine(true, *Defer(2, 0, 2001, 5)).find("Triple Shot Lv1"), std::string::npos);
  EXPECT_FALSE(FightingLogText::PlayerInfoLines(player).empty());
}

TEST_F(CombatLog, WeaponArmourAndNameTexts) {
  ItemSchema knife;
  knife.itemId = 608001;
  knife.magazine = 0;  // a cold weapon never shows its magazine
  EXPECT_EQ(FightingLogText::WeaponText(knife), "Knife Lv1");
  ItemSchema rifle;
  rifle.itemId = 801001;
  rifle.itemLv = 2;
  rifle.magazine = 0;
  EXPECT_EQ(FightingLogText::WeaponText(rifle), "Rifle Lv2 (reloading)");
  // At 0 rounds the info lines are left out altogether, not shown with a zero.
  EXPECT_TRUE(FightingLogText::WeaponInfoLines(rifle).empty());
  rifle.magazine = 7;
  EXPECT_EQ(FightingLogText::WeaponText(rifle), "Rifle Lv2 (7 rounds)");
  EXPECT_EQ(FightingLogText::WeaponInfoLines(rifle), (std::vector<std::string>{"", "Rifle Lv2", "Magazine 7"}));
  rifle.magazine = -1;  // not counted: the name alone
  EXPECT_EQ(FightingLogText::WeaponText(rifle), "Rifle Lv2");
  EXPECT_EQ(FightingLogText::ArmsText(30), "Ammunition 30");
  FightingDamageTaken state;
  state.Init(50, true);
  // White armour of 100 takes the whole 40, which leaves 60 and does not touch the hit points.
  state.Hurt(40);
  EXPECT_EQ(FightingLogText::ArmorText(state), "LEVEL 60/100");
  EXPECT_EQ(FightingLogText::EnemyNameText("Rat", 5), "Rat\n5 exp");
}
