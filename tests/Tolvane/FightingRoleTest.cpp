// The fighter: the action clock with every third action a skill, the six
// damage channels, dodges and full misses, death blocks, substitutes,
// transformation, hurting oneself, and the player's weapon-driven delays.
#include <gtest/gtest.h>

#include "FightingTestData.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/DataCtrl/FightingRole.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Vexlo/Helper/VxRand.h"

using namespace Tolvane;

namespace {

// Two enemy fighters wired to each other, recording what each emits.
class FightingRoles : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  std::unique_ptr<FightingRole> a, b;
  std::vector<FightingActionPtr> aRecords, bRecords;

  void SetUp() override {
    FightingTestData::WriteTables(data);
    a = std::make_unique<FightingRole>();
    b = std::make_unique<FightingRole>();
    a->attackEvent.Add([this](FightingAttack& attack) { b->OnHurt(attack); });
    b->attackEvent.Add([this](FightingAttack& attack) { a->OnHurt(attack); });
    a->opponentRole = b.get();
    b->opponentRole = a.get();
    a->actionEvent.Add([this](const FightingActionPtr& r) { aRecords.push_back(r); });
    b->actionEvent.Add([this](const FightingActionPtr& r) { bRecords.push_back(r); });
    a->Init(TableManager::enemy().Find(1001));
    b->Init(TableManager::enemy().Find(1001));
  }

  static std::vector<const FightingActionDefer*> Hits(const std::vector<FightingActionPtr>& records) {
    std::vector<const FightingActionDefer*> out;
    for (const auto& r : records)
      if (!r->IsAtker()) out.push_back(static_cast<const FightingActionDefer*>(r.get()));
    return out;
  }
  static std::vector<int64_t> ActionSkills(const std::vector<FightingActionPtr>& records) {
    std::vector<int64_t> out;
    for (const auto& r : records)
      if (r->IsAtker()) out.push_back(r->skillId);
    return out;
  }
  // The defender never dodges: no dodge chance at all.
  void NoDodge(FightingRole& role) { role.missRate = 0; }
};

}  // namespace

TEST_F(FightingRoles, DelayFromSpeedIsTenOverSpeedWithinBounds) {
  struct Case {
    float speed, delay;
  };
  for (Case c : {Case{20, 0.5f}, Case{10, 1}, Case{5, 2}, Case{4, 2}, Case{0, 2}, Case{-3, 2}, Case{1000, 0.01f},
                 Case{5000, 0.01f}, Case{40, 0.25f}})
    EXPECT_FLOAT_EQ(FightingRole::CountNextActionSec(c.speed), c.delay) << c.speed;
}

TEST_F(FightingRoles, BothActOnTheFirstFrameThenOnTheirOwnClocks) {
  b->Init(TableManager::enemy().Find(1002));  // speed 0: every 2 s
  b->hpMax = 40;
  a->physicsAtk = 0;  // keep both alive and the records to the attacker ones
  b->physicsAtk = 0;
  a->fireAtk = 0;
  int aActs = 0, bActs = 0;
  for (int frame = 0; frame < 300; ++frame) {  // 6 s at 0.02 s
    a->OnUpdate(0.02f);
    b->OnUpdate(0.02f);
    if (frame == 0) {
      EXPECT_EQ(ActionSkills(aRecords).size(), 1u);
      EXPECT_EQ(ActionSkills(bRecords).size(), 1u);
    }
  }
  aActs = static_cast<int>(ActionSkills(aRecords).size());
  bActs = static_cast<int>(ActionSkills(bRecords).size());
  EXPECT_EQ(aActs, 12);  // at 0, 0.5, ..., 5.5
  EXPECT_EQ(bActs, 3);   // at 0, 2, 4
}

TEST_F(FightingRoles, EveryThirdActionIsASkillAndTheCountCarriesOver) {
  a->skillIds = {2001};
  for (int i = 0; i < 7; ++i) {
    a->actionSubSec = 0;
    a->OnUpdate(0.02f);
  }
  EXPECT_EQ(ActionSkills(aRecords), (std::vector<int64_t>{0, 0, 2001, 0, 0, 2001, 0}));
  EXPECT_EQ(a->atkCount, 2);
  a->Init(TableManager::enemy().Find(1002));  // a new enemy keeps the count
  EXPECT_EQ(a->atkCount, 2);

  // No skills: the count is never touched. Only 0: the normal attack every third action.
  b->skillIds = {};
  for (int i = 0; i < 4; ++i) {
    b->actionSubSec = 0;
    b->OnUpdate(0.02f);
  }
  EXPECT_EQ(b->atkCount, 3);
  b->skillIds = {0};
  for (int i = 0; i < 3; ++i) {
    b->actionSubSec = 0;
    b->OnUpdate(0.02f);
  }
  EXPECT_EQ(b->atkCount, 3);
  for (int64_t id : ActionSkills(bRecords)) EXPECT_EQ(id, 0);
}

TEST_F(FightingRoles, ASkillRepeatsItsAttackTriggerCountTimes) {
  NoDodge(*b);
  b->physicsDef = 10;
  const int32_t made = a->OnActiveSkill(2001);  // attack 5 + 20, three times
  EXPECT_EQ(made, 3);
  const auto hits = Hits(bRecords);
  ASSERT_EQ(hits.size(), 3u);
  for (const auto* hit : hits) {
    EXPECT_EQ(hit->hurtNumber, 15);
    EXPECT_EQ(hit->skillId, 2001);
  }
  EXPECT_EQ(b->Hp(), 30 - 45 < 0 ? 0 : 30 - 45);
  ASSERT_EQ(ActionSkills(aRecords), std::vector<int64_t>{2001});
  // The defender carries the skill's values until it is rebuilt.
  EXPECT_EQ(b->physicsAtk, 5 + 20 * 3);
  b->UpdateBaseValue();
  EXPECT_EQ(b->physicsAtk, 5);
}

TEST_F(FightingRoles, ASkillWithoutAttackOnlyActs) {
  const int32_t made = a->OnActiveSkill(2002);  // self Haste, would give Invisible to the opponent
  EXPECT_EQ(made, 0);
  EXPECT_EQ(ActionSkills(aRecords), std::vector<int64_t>{2002});
  EXPECT_TRUE(bRecords.empty());
  EXPECT_TRUE(b->bufferCtr.bufferList.empty());
  EXPECT_EQ(a->bufferCtr.BufferIds(), std::vector<int64_t>{1});
  const auto& record = static_cast<const FightingActionAtker&>(*aRecords[0]);
  EXPECT_EQ(record.bufferIds, std::vector<int64_t>{1});
  EXPECT_EQ(record.damageTaken, a->damageTaken);
}

TEST_F(FightingRoles, SixChannelsInFixedOrderEachAtLeastOne) {
  NoDodge(*b);
  b->Init(TableManager::enemy().Find(1900));  // 200 hit points
  NoDodge(*b);
  b->physicsDef = 3;
  b->fireDef = 2;
  b->metalDef = 50;  // far above the attack: still 1
  b->woodDef = 0;
  b->soilDef = 1;
  b->waterDef = 0;
  a->physicsAtk = 0;  // physical 0 + 6 from the skill
  a->OnActiveSkill(2003);
  const auto hits = Hits(bRecords);
  ASSERT_EQ(hits.size(), 6u);
  const int32_t types[] = {0, 5, 1, 2, 3, 4};  // Null, Fire, Metal, Wood, Soil, Water
  const int32_t damage[] = {3, 5, 1, 3, 4, 2};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(hits[i]->elementType, types[i]) << i;
    EXPECT_EQ(hits[i]->hurtNumber, damage[i]) << i;
    EXPECT_EQ(hits[i]->hurtType, static_cast<int32_t>(HurtType::Hurt));
    EXPECT_EQ(hits[i]->damageTaken, b->damageTaken);
  }
  EXPECT_EQ(b->Hp(), 200 - 18);

  // A channel whose attack is 0 emits nothing; a negative attack still does 1.
  bRecords.clear();
  a->physicsAtk = -4;
  a->fireAtk = 0;
  a->OnActiveSkill(0);
  ASSERT_EQ(Hits(bRecords).size(), 1u);
  EXPECT_EQ(Hits(bRecords)[0]->hurtNumber, 1);
}

TEST_F(FightingRoles, ACritMarksThePhysicalChannel) {
  NoDodge(*b);
  a->critRate = 1;
  a->critHarmRate = 1;
  a->physicsAtk = 6;
  b->physicsDef = 2;
  a->OnActiveSkill(0);
  ASSERT_EQ(Hits(bRecords).size(), 1u);
  EXPECT_EQ(Hits(bRecords)[0]->elementType, static_cast<int32_t>(ElementType::Crit));
  EXPECT_EQ(Hits(bRecords)[0]->hurtNumber, 10);
}

TEST_F(FightingRoles, DodgeChanceIsMissRateLessHitRate) {
  // Always: a single Miss record of 0 and no hit points lost.
  b->missRate = 100;
  a->hitRate = 0;
  a->OnActiveSkill(0);
  const auto hits = Hits(bRecords);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->hurtType, static_cast<int32_t>(HurtType::Miss));
  EXPECT_EQ(hits[0]->hurtNumber, 0);
  EXPECT_EQ(b->Hp(), 30);

  // The draw r from [0, 100) dodges when the difference is above it: 10.5 dodges 11 of 100.
  b->missRate = 12.5f;
  a->hitRate = 2;
  Vexlo::VxRand::Seed(9);
  std::vector<int> draws;
  for (int i = 0; i < 400; ++i) {
    (void)Vexlo::VxRand::Next(0.0f, 1.0f);  // the crit draw of CountAtk
    draws.push_back(Vexlo::VxRand::Next(100));
  }
  Vexlo::VxRand::Seed(9);
  for (int i = 0; i < 400; ++i) {
    bRecords.clear();
    b->damageTaken->Init(1000000, false);
    a->OnActiveSkill(0);
    const bool dodged = Hits(bRecords)[0]->hurtType == static_cast<int32_t>(HurtType::Miss);
    EXPECT_EQ(dodged, draws[static_cast<size_t>(i)] <= 10) << draws[static_cast<size_t>(i)];
  }
  // Hit rate at or above the miss rate: never.
  b->missRate = 5;
  a->hitRate = 5;
  for (int i = 0; i < 200; ++i) {
    bRecords.clear();
    a->OnActiveSkill(0);
    EXPECT_EQ(Hits(bRecords)[0]->hurtType, static_cast<int32_t>(HurtType::Hurt));
  }
}

TEST_F(FightingRoles, FullMissStopsEverythingButTheSkillsBuffer) {
  b->bufferCtr.AddBuffer(1023);
  a->OnActiveSkill(2027);  // carries the Coffin buffer to the defender
  const auto hits = Hits(bRecords);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->hurtType, static_cast<int32_t>(HurtType::FullMiss));
  EXPECT_EQ(hits[0]->hurtNumber, 0);
  EXPECT_EQ(hits[0]->updateElement, 6);
  EXPECT_EQ(b->Hp(), 30);
  EXPECT_TRUE(b->bufferCtr.IsUnableAction());
}

TEST_F(FightingRoles, ImmobilisingSkillsMarkTheirIcon) {
  NoDodge(*b);
  for (auto [skill, icon] : {std::pair{2027, 6}, std::pair{2029, 1}, std::pair{2032, 4}, std::pair{2001, 0}}) {
    bRecords.clear();
    b->damageTaken->Init(1000, false);
    a->OnActiveSkill(skill);
    ASSERT_FALSE(Hits(bRecords).empty());
    EXPECT_EQ(Hits(bRecords)[0]->updateElement, icon) << skill;
  }
}

TEST_F(FightingRoles, DeathBlockLeavesExactlyOneHitPoint) {
  NoDodge(*b);
  b->bufferCtr.AddBuffer(1103);  // one trigger
  a->physicsAtk = 500;
  a->OnActiveSkill(0);
  EXPECT_EQ(b->Hp(), 1);
  EXPECT_TRUE(b->bufferCtr.bufferList.empty());
  a->OnActiveSkill(0);
  EXPECT_EQ(b->Hp(), 0);
  EXPECT_TRUE(b->IsDead());
}

TEST_F(FightingRoles, ArmourPowerIsCreditedForHitsButNotForSubstitutes) {
  NoDodge(*b);
  a->damageTaken->Init(100, true);  // the attacker's state as a player's
  a->damageTaken->armorInx = 0;
  a->damageTaken->armor.Set(0, 0);
  b->Init(TableManager::enemy().Find(1900));
  NoDodge(*b);
  b->physicsDef = 0;
  a->physicsAtk = 60;
  a->OnActiveSkill(0);
  EXPECT_EQ(a->damageTaken->armorPow, 60);

  // Behind a substitute the damage still lands, shown as Substitute at once, and earns nothing.
  b->bufferCtr.AddBuffer(1024);
  bRecords.clear();
  a->OnActiveSkill(0);
  const auto hits = Hits(bRecords);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->hurtType, static_cast<int32_t>(HurtType::Substitute));
  EXPECT_EQ(b->Hp(), 200 - 120);
  EXPECT_EQ(a->damageTaken->armorPow, 60);
}

TEST_F(FightingRoles, UnableToActStopsTheClock) {
  a->actionSubSec = 0.3f;
  a->bufferCtr.AddBuffer(1027);  // 1 s: two ticks
  for (int i = 0; i < 100; ++i) a->OnUpdate(0.02f);
  EXPECT_FLOAT_EQ(a->actionSubSec, 0.3f);
  EXPECT_TRUE(aRecords.empty());

  // Its clock runs out while bound: it acts on the first frame after.
  a->actionSubSec = 0;
  a->OnUpdate(0.02f);
  EXPECT_TRUE(aRecords.empty());
  a->bufferCtr.OnUpdateBufferTime();
  a->bufferCtr.OnUpdateBufferTime();
  ASSERT_FALSE(a->bufferCtr.IsUnableAction());
  a->OnUpdate(0.02f);
  EXPECT_EQ(ActionSkills(aRecords).size(), 1u);
}

TEST_F(FightingRoles, TransformedFighterTakesTheOpponentsValuesUntilTheBufferEnds) {
  b->Init(TableManager::enemy().Find(1900));
  NoDodge(*a);
  a->OnActiveSkill(2026);  // gives itself TurnInto (1 s) and acts without attacking
  ASSERT_TRUE(a->IsTurnInto());
  const auto& record = static_cast<const FightingActionAtker&>(*aRecords.back());
  EXPECT_EQ(record.turnIntoEnemyId, 1900);
  EXPECT_EQ(record.turnIntoCareerId, 0);
  EXPECT_EQ(a->hpMax, 200);
  EXPECT_EQ(a->physicsAtk, 8);
  a->bufferCtr.OnUpdateBufferTime();  // still transformed: not rebuilt
  EXPECT_EQ(a->physicsAtk, 8);
  a->bufferCtr.OnUpdateBufferTime();  // ends: rebuilt from its own row
  EXPECT_FALSE(a->IsTurnInto());
  EXPECT_EQ(a->physicsAtk, 5);
  EXPECT_EQ(a->hpMax, 30);
}

TEST_F(FightingRoles, UnderPuppetAFighterHitsItself) {
  NoDodge(*a);
  NoDodge(*b);
  a->OnActiveSkill(2079);  // gives the opponent Puppet
  ASSERT_TRUE(b->bufferCtr.IsHurtSelf());
  aRecords.clear();
  bRecords.clear();
  const int32_t aHp = a->Hp();
  b->OnActiveSkill(0);
  EXPECT_EQ(a->Hp(), aHp);
  EXPECT_EQ(b->Hp(), 30 - 6 - 6);  // 6 from the skill, then its own 5 raised by the skill's 1
  EXPECT_TRUE(aRecords.empty());
  ASSERT_EQ(Hits(bRecords).size(), 1u);
  EXPECT_EQ(Hits(bRecords)[0]->damageTaken, b->damageTaken);
}

TEST_F(FightingRoles, AFighterWithoutHitPointsCannotAct) {
  a->hpMax = 0;
  try {
    a->OnActiveSkill(0);
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "FightingRole::OnActiveSkill() careerId = 0, enemyId = 1001, hpMax = 0");
  }
}

TEST_F(FightingRoles, LoadingAnEnemyKeepsClockBuffersAndLeavesTheTableAlone) {
  NoDodge(*b);
  b->actionSubSec = 0.7f;
  b->atkCount = 1;
  b->bufferCtr.AddBuffer(1);
  a->OnActiveSkill(0);
  b->Init(TableManager::enemy().Find(1002));
  EXPECT_EQ(b->Hp(), 40);
  EXPECT_EQ(b->enemyId, 1002);
  EXPECT_FLOAT_EQ(b->actionSubSec, 0.7f);
  EXPECT_EQ(b->atkCount, 1);
  EXPECT_EQ(b->bufferCtr.BufferIds(), std::vector<int64_t>{1});
  EXPECT_EQ(b->Name(), "Crow");
  EXPECT_EQ(TableManager::enemy().Find(1001).hpMax, 30);
}

namespace {

// The player's fighter with the real equipment service: the knife of a new
// player, and on request a gun (magazine 3, 40 rounds a minute term, 0.5 s
// reload) with 10 rounds of ammunition, and a special weapon.
class PlayerFighter : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  FightingRole player;
  FightingRole enemy;
  EquipService::Ptr gun, ammo, special;

  void SetUp() override {
    FightingTestData::WriteTables(data);
    EquipService::Init();
    player.opponentRole = &enemy;
    enemy.opponentRole = &player;
    player.attackEvent.Add([this](FightingAttack& attack) { enemy.OnHurt(attack); });
    enemy.Init(TableManager::enemy().Find(1900));
  }
  void EquipGun() {
    gun = ItemService::Add(801001, false);
    EquipService::Equip(gun->itemUid);
    ammo = ItemService::Add(709001, 10);
    EquipService::Equip(ammo->itemUid);
  }
  void EquipSpecial() {
    special = ItemService::Add(901001, false);
    EquipService::Equip(special->itemUid);
  }
  int32_t Magazine(const EquipService::Ptr& item) { return ItemService::Find(item->itemUid)->magazine; }
  static int32_t QuestCount(QuestType type) { return QuestService::FindAll(type, int64_t{0})[0]->costNumber; }
};

}  // namespace

TEST_F(PlayerFighter, LoadsTheFightRecordArmourAndWeapon) {
  EquipGun();
  player.Init(PlayerService::GatePlayerData());
  EXPECT_TRUE(player.IsPlayer());
  EXPECT_EQ(player.careerId, CareerService::NEW_CAREER_ID);
  EXPECT_EQ(player.hpMax, 110);  // 100 and the root career's 10 at level 1
  EXPECT_EQ(player.Hp(), 110);
  EXPECT_EQ(player.damageTaken->armorType(), ArmorType::White);
  EXPECT_EQ(player.damageTaken->ArmorNow(), 100);
  EXPECT_EQ(player.originalValue->armor, 100);
  EXPECT_EQ(player.weaponType, UseWeaponType::Gun);
  EXPECT_EQ(player.physicsAtk, 1 + 10);         // the gun's attack
  EXPECT_FLOAT_EQ(player.roundsPerMinute, 41);  // 1 and the gun's 40
}

TEST_F(PlayerFighter, GunDelaysFollowRateOfFireThenReloading) {
  EquipGun();
  player.Init(PlayerService::GatePlayerData());
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 10.0f / 41);  // speed 1 + the gun's 40
  EXPECT_EQ(Magazine(gun), 2);
  player.roundsPerMinuteRate = 0.5f;
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 10.0f / (41 * 1.5f));
  EXPECT_EQ(Magazine(gun), 1);
  // The last round: the next action waits on the reloading speed (1 + 0.5: the slowest, 2 s).
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 2.0f);
  EXPECT_EQ(player.weaponType, UseWeaponType::ReloadShell);
  EXPECT_EQ(Magazine(gun), 0);
  // That action still attacks, then reloads: the one after waits the gun's 0.5 s.
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 0.5f);
  EXPECT_EQ(player.weaponType, UseWeaponType::Gun);
  EXPECT_EQ(Magazine(gun), 3);
  EXPECT_EQ(Magazine(ammo), 7);
}

TEST_F(PlayerFighter, ASkillOfThreeAttacksFiresThreeRounds) {
  EquipGun();
  player.Init(PlayerService::GatePlayerData());
  enemy.missRate = 0;
  const int32_t made = player.OnActiveSkill(2001);
  EXPECT_EQ(made, 3);
  player.GetNextActionSec(made);
  EXPECT_EQ(Magazine(gun), 0);
  EXPECT_EQ(player.weaponType, UseWeaponType::ReloadShell);
}

TEST_F(PlayerFighter, ColdWeaponDelayAddsTheKnifesSpeed) {
  player.Init(PlayerService::GatePlayerData());  // no gun: the knife
  EXPECT_EQ(player.weaponType, UseWeaponType::ColdWeapon);
  EXPECT_FLOAT_EQ(player.atkSpeed, 11);  // 1 and the knife's 10
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 10.0f / 21);
  EXPECT_EQ(player.weaponType, UseWeaponType::ColdWeapon);
}

TEST_F(PlayerFighter, BossWithoutASpecialWeaponFiresTheWeaponInUse) {
  EquipGun();
  player.Init(PlayerService::GatePlayerData());
  player.EncounterBoss();
  EXPECT_EQ(player.weaponType, UseWeaponType::Special);
  EXPECT_EQ(player.physicsAtk, 11);  // still the gun's values
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 10.0f / 41);
  EXPECT_EQ(Magazine(gun), 2);
  EXPECT_EQ(player.weaponType, UseWeaponType::Gun);
}

TEST_F(PlayerFighter, BossWithASpecialWeaponUsesItUntilItRunsEmpty) {
  EquipGun();
  EquipSpecial();
  player.Init(PlayerService::GatePlayerData());
  EXPECT_EQ(player.weaponType, UseWeaponType::Gun);
  player.EncounterBoss();
  EXPECT_EQ(Magazine(special), 2);
  EXPECT_EQ(player.physicsAtk, 1 + 50);
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 10.0f / 91);
  EXPECT_EQ(Magazine(special), 1);
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 2.0f);  // empty: reloading speed 1 + 0
  EXPECT_EQ(player.weaponType, UseWeaponType::ReloadShell);
  EXPECT_FLOAT_EQ(player.GetNextActionSec(1), 0.5f);  // the gun is reloaded and taken up
  EXPECT_EQ(player.weaponType, UseWeaponType::Gun);
  EXPECT_EQ(Magazine(gun), 3);
}

TEST_F(PlayerFighter, CritsAndDodgesAreReportedToTheQuests) {
  player.Init(PlayerService::GatePlayerData());
  player.critRate = 1;
  enemy.missRate = 0;
  player.OnActiveSkill(0);
  player.OnActiveSkill(0);
  EXPECT_EQ(QuestCount(QuestType::CountCritical), 2);
  enemy.critRate = 1;  // the enemy's crits are not the player's
  enemy.missRate = 100;
  player.hitRate = 0;  // a dodge is certain only against an attacker with no accuracy
  enemy.OnActiveSkill(0);
  player.OnActiveSkill(0);  // dodged by the enemy
  EXPECT_EQ(QuestCount(QuestType::CountCritical), 3);
  EXPECT_EQ(QuestCount(QuestType::CountMiss), 1);
  player.missRate = 100;
  player.hitRate = 0;
  enemy.hitRate = 0;
  FightingAttack attack;
  attack.physicsAtk = 5;
  player.OnHurt(attack);  // a dodge by the player counts too
  EXPECT_EQ(QuestCount(QuestType::CountMiss), 2);
}

namespace {
// A reader of one fighter's records that can say it reads nothing of them.
struct CountingSink : FightingRecordSink {
  bool wants = false;
  int made = 0, unmade = 0;
  std::vector<const FightingDamageTaken*> states;
  bool WantsRecords() const override { return wants; }
  void OnRecord(const FightingActionPtr& record) override {
    ++made;
    states.push_back(record->damageTaken.get());
  }
  void OnRecordUnmade(const std::shared_ptr<FightingDamageTaken>& state) override {
    ++unmade;
    states.push_back(state.get());
  }
};

struct DuelOutcome {
  int made = 0, unmade = 0;
  int32_t hpC = 0, hpD = 0;
  bool ownStatesOnly = true;
};

// Two fighters of row 1001 with a sink each, 10 s of fight from the same seed.
DuelOutcome Duel(bool sinksWant) {
  Vexlo::VxRand::Seed(17);
  FightingRole c, d;
  c.attackEvent.Add([&d](FightingAttack& attack) { d.OnHurt(attack); });
  d.attackEvent.Add([&c](FightingAttack& attack) { c.OnHurt(attack); });
  c.opponentRole = &d;
  d.opponentRole = &c;
  c.Init(TableManager::enemy().Find(1001));
  d.Init(TableManager::enemy().Find(1001));
  c.hpMax = d.hpMax = 1000000;  // both stay alive
  c.damageTaken->Init(c.hpMax, false);
  d.damageTaken->Init(d.hpMax, false);
  auto sinkC = std::make_shared<CountingSink>(), sinkD = std::make_shared<CountingSink>();
  sinkC->wants = sinkD->wants = sinksWant;
  c.AddRecordSink(sinkC);
  d.AddRecordSink(sinkD);
  for (int frame = 0; frame < 500; ++frame) {
    c.OnUpdate(0.02f);
    d.OnUpdate(0.02f);
  }
  DuelOutcome out;
  out.made = sinkC->made + sinkD->made;
  out.unmade = sinkC->unmade + sinkD->unmade;
  out.hpC = c.Hp();
  out.hpD = d.Hp();
  for (const auto* s : sinkC->states) out.ownStatesOnly &= s == c.damageTaken.get();
  for (const auto* s : sinkD->states) out.ownStatesOnly &= s == d.damageTaken.get();
  return out;
}
}  // namespace

// A fighter whose only readers read nothing of its records makes none and
// tells each one with its own state; the fight itself goes exactly as when
// the records are made.
TEST_F(FightingRoles, RecordsNobodyReadsAreToldNotMadeAndTheFightIsTheSame) {
  const DuelOutcome unread = Duel(false);
  const DuelOutcome read = Duel(true);
  EXPECT_EQ(unread.made, 0);
  EXPECT_GT(unread.unmade, 20);
  EXPECT_EQ(read.unmade, 0);
  EXPECT_EQ(read.made, unread.unmade);
  EXPECT_EQ(read.hpC, unread.hpC);
  EXPECT_EQ(read.hpD, unread.hpD);
  EXPECT_LT(read.hpC, 1000000);  // blows were struck
  EXPECT_TRUE(unread.ownStatesOnly);
  EXPECT_TRUE(read.ownStatesOnly);
}
