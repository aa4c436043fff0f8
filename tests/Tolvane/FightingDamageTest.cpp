// Damage and attack: armour first, the five armour tiers, the attack of one
// action and the action records.
#include <gtest/gtest.h>

#include "Tolvane/Fighting/DataCtrl/FightingAction.h"
#include "Tolvane/Fighting/DataCtrl/FightingAttack.h"
#include "Tolvane/Fighting/DataCtrl/FightingDamageTaken.h"
#include "Vexlo/Helper/VxRand.h"

using namespace Tolvane;

namespace {

FightingDamageTaken State(int32_t armorNow, int32_t armorInx, int32_t hp, bool isPlayer = true) {
  FightingDamageTaken s;
  s.isPlayer = isPlayer;
  s.armor.Set(armorNow, FightingDamageTaken::armorTypeMax[static_cast<size_t>(armorInx)]);
  s.armorInx = armorInx;
  s.hp.Set(hp, hp);
  return s;
}

}  // namespace

TEST(FightingDamageTaken, ArmourTakesDamageFirst) {
  struct Case {
    int32_t armor, tier, hp, hurt;
    int32_t armorAfter, tierAfter, hpAfter;
    bool result, dead;
  };
  const Case cases[] = {
      {100, 1, 50, 30, 70, 1, 50, false, false},   // the armour holds it all
      {100, 1, 50, 100, 0, 0, 50, false, false},   // the armour breaks exactly: tier NULL, no hit points lost
      {100, 1, 50, 130, 0, 0, 20, false, false},   // breaks and the rest reaches the hit points
      {0, 0, 50, 60, 0, 0, 0, true, true},         // no armour: the hit points would go below 0
      {100, 1, 50, 150, 0, 0, 0, false, true},     // exactly used up: not "below 0", but dead
      {600, 3, 50, 10, 590, 3, 50, false, false},  // a higher tier keeps its tier while armour is left
  };
  for (const Case& c : cases) {
    FightingDamageTaken s = State(c.armor, c.tier, c.hp);
    EXPECT_EQ(s.Hurt(c.hurt), c.result) << c.hurt;
    EXPECT_EQ(s.ArmorNow(), c.armorAfter) << c.hurt;
    EXPECT_EQ(s.armorInx, c.tierAfter) << c.hurt;
    EXPECT_EQ(s.HpNow(), c.hpAfter) << c.hurt;
    EXPECT_EQ(s.IsDead(), c.dead) << c.hurt;
  }
}

TEST(FightingDamageTaken, InitGivesThePlayerWhiteArmourAndKeepsArmourPower) {
  FightingDamageTaken player;
  player.armorPow = 40;
  player.Init(120, true);
  EXPECT_EQ(player.HpNow(), 120);
  EXPECT_EQ(player.HpMax(), 120);
  EXPECT_EQ(player.armorType(), ArmorType::White);
  EXPECT_EQ(player.ArmorNow(), 100);
  EXPECT_EQ(player.ArmorMax(), 100);
  EXPECT_EQ(player.armorPow, 40);
  EXPECT_FLOAT_EQ(player.ArmorPer(), 1.0f);

  FightingDamageTaken enemy;
  enemy.Init(30, false);
  enemy.hp.SetNow(15);
  EXPECT_FLOAT_EQ(enemy.HpPer(), 0.5f);
  EXPECT_EQ(enemy.ArmorMax(), 0);
  EXPECT_EQ(enemy.armorType(), ArmorType::NULL_);
  EXPECT_FLOAT_EQ(enemy.ArmorPer(), 0.0f);
  enemy.Init(30, false);  // a new encounter: full hit points again
  EXPECT_EQ(enemy.HpNow(), 30);
}

TEST(FightingDamageTaken, ArmourPowerClimbsOneTierPerCallAndKeepsTheSurplus) {
  FightingDamageTaken s = State(0, 0, 50);
  s.AddArmorPow(250);
  EXPECT_EQ(s.armorType(), ArmorType::White);
  EXPECT_EQ(s.ArmorNow(), 100);
  EXPECT_EQ(s.ArmorMax(), 100);
  EXPECT_EQ(s.armorPow, 150);
  s.AddArmorPow(150);
  EXPECT_EQ(s.armorType(), ArmorType::Blue);
  EXPECT_EQ(s.ArmorNow(), 300);
  EXPECT_EQ(s.armorPow, 0);
  s.AddArmorPow(599);
  EXPECT_EQ(s.armorType(), ArmorType::Blue);
  s.AddArmorPow(1);
  EXPECT_EQ(s.armorType(), ArmorType::Purple);
  s.AddArmorPow(1200);
  s.AddArmorPow(5000);  // Red to Gold, one tier only; the surplus stays
  EXPECT_EQ(s.armorType(), ArmorType::Gold);
  EXPECT_EQ(s.ArmorNow(), 3000);
  EXPECT_EQ(s.armorPow, 2000);
  s.AddArmorPow(10);  // nothing above Gold: the power is dropped
  EXPECT_EQ(s.armorType(), ArmorType::Gold);
  EXPECT_EQ(s.armorPow, 0);
}

TEST(FightingDamageTaken, AnEnemyGainsNoArmour) {
  FightingDamageTaken enemy = State(0, 0, 50, false);
  enemy.armorPow = 7;
  enemy.AddArmorPow(500);
  EXPECT_EQ(enemy.ArmorNow(), 0);
  EXPECT_EQ(enemy.ArmorMax(), 0);
  EXPECT_EQ(enemy.armorType(), ArmorType::NULL_);
  EXPECT_EQ(enemy.armorPow, 0);
}

TEST(FightingAttack, CritRaisesOnlyThePhysicalAttackTruncated) {
  SkillTableData normal;  // id 0: the plain attack
  BufferValue v;
  v.physicsAtk = 7;
  v.fireAtk = 4;
  v.waterAtk = 2;
  v.critRate = 1;
  v.critHarmRate = 0.5f;
  v.hitRate = 12.5f;
  FightingAttack attack;
  attack.CountAtk(normal, v);
  EXPECT_TRUE(attack.isCrit);
  EXPECT_EQ(attack.physicsAtk, 10);  // 10.5 truncated
  EXPECT_EQ(attack.fireAtk, 4);
  EXPECT_EQ(attack.waterAtk, 2);
  EXPECT_FLOAT_EQ(attack.hitRate, 12.5f);
  EXPECT_EQ(attack.skillId, 0);

  v.critRate = 0;
  FightingAttack plain;
  for (int i = 0; i < 50; ++i) {
    plain.CountAtk(normal, v);
    EXPECT_FALSE(plain.isCrit);
    EXPECT_EQ(plain.physicsAtk, 7);
  }
}

TEST(FightingAttack, CritDrawIsOneHundredthStepAgainstTheRate) {
  // The same seed drives the draws of CountAtk and a plain draw from [0, 1):
  // a crit exactly when the draw is below the rate (0.3 crits on 0.00 ... 0.29).
  SkillTableData normal;
  BufferValue v;
  v.physicsAtk = 1;
  v.critRate = 0.3f;
  Vexlo::VxRand::Seed(42);
  std::vector<float> draws;
  for (int i = 0; i < 2000; ++i) draws.push_back(Vexlo::VxRand::Next(0.0f, 1.0f));
  Vexlo::VxRand::Seed(42);
  int crits = 0;
  for (int i = 0; i < 2000; ++i) {
    FightingAttack attack;
    attack.CountAtk(normal, v);
    EXPECT_EQ(attack.isCrit, draws[static_cast<size_t>(i)] < 0.295f) << draws[static_cast<size_t>(i)];
    crits += attack.isCrit;
  }
  EXPECT_GT(crits, 450);
  EXPECT_LT(crits, 750);
}

TEST(FightingAttack, ASkillWithoutAttackLeavesEverythingAtZeroAndDrawsNothing) {
  SkillTableData heal;
  heal.skillId = 5;
  heal.physicsDef = 9;  // no attack value
  BufferValue v;
  v.physicsAtk = 50;
  v.critRate = 1;
  v.hitRate = 3;
  Vexlo::VxRand::Seed(7);
  FightingAttack attack;
  attack.CountAtk(heal, v);
  EXPECT_EQ(attack.skillId, 5);
  EXPECT_EQ(attack.physicsAtk, 0);
  EXPECT_FALSE(attack.isCrit);
  EXPECT_FLOAT_EQ(attack.hitRate, 0);
  const int next = Vexlo::VxRand::Next(1000000);
  Vexlo::VxRand::Seed(7);
  EXPECT_EQ(Vexlo::VxRand::Next(1000000), next);  // the random stream was not touched
}

TEST(FightingAction, RecordsAnswerWhichSideTheyAre) {
  FightingActionBase base;
  try {
    (void)base.IsAtker();
    FAIL() << "the base record answered";
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "繼承者需過載 此成員");
  }
  EXPECT_TRUE(FightingActionAtker{}.IsAtker());
  EXPECT_FALSE(FightingActionDefer{}.IsAtker());
}

TEST(FightingAction, DeferSetAppliesTheDamageAndNamesTheState) {
  auto state = std::make_shared<FightingDamageTaken>(State(10, 1, 50));
  FightingActionDefer defer;
  defer.hurtNumber = 25;
  defer.bufferIds = {4};
  defer.Set(HurtType::Substitute, state);
  EXPECT_EQ(defer.hurtType, static_cast<int32_t>(HurtType::Substitute));
  EXPECT_EQ(defer.damageTaken, state);
  EXPECT_EQ(state->ArmorNow(), 0);
  EXPECT_EQ(state->HpNow(), 35);

  auto copy = defer.Clone();
  EXPECT_EQ(copy->damageTaken, state);
  EXPECT_EQ(copy->bufferIds, std::vector<int64_t>{4});
  EXPECT_EQ(copy->hurtNumber, 25);

  FightingActionDefer miss;  // a miss carries 0 and changes nothing
  miss.Set(HurtType::Miss, state);
  EXPECT_EQ(state->HpNow(), 35);
  EXPECT_EQ(miss.elementType, static_cast<int32_t>(ElementType::Null));
}
