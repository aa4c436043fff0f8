// The player record: its first start, the lives refilled at every start, the
// currencies and their events, and the fight record.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Skill/SkillService.h"

using namespace Tolvane;
using ProgressionFixture::Game;
using TestSupport::store;

namespace {
class Player : public Game {};
}  // namespace

TEST_F(Player, FirstStartStoresANewRecordAtOnce) {
  EXPECT_FALSE(PlayerService::IsEditName());
  const PlayerSchema& p = PlayerService::player();
  EXPECT_EQ(p.name, "");
  EXPECT_EQ(p.money, 0);
  EXPECT_EQ(p.diamond, 0);
  EXPECT_EQ(p.life, 5);
  // The times match exactly because the fixture fixes the clock. crossUtcDay does not appear in
  // the stored text below.
  EXPECT_EQ(p.crossUtcDay, Vexlo::DateTime::UtcNow());
  EXPECT_EQ(store().Get("PlayerSchema"),
            R"({"hpMax":100,"armor":0,"physicsAtk":1,"physicsDef":1,"defRate":0,"critRate":0,"critHarmRate":0.05,)"
            R"("hitRate":1,"missRate":0,"roundsPerMinuteRate":0,"magazineSpeedRate":0,"magazine":0,)"
            R"("roundsPerMinute":1,"reload":1,"atkSpeed":1,"fireAtk":0,"metalAtk":0,"woodAtk":0,"soilAtk":0,)"
            R"("waterAtk":0,"fireDef":0,"metalDef":0,"woodDef":0,"soilDef":0,"waterDef":0,"lifeMax":5,)"
            R"("name":"","money":0,"diamond":0,"life":5})");
}

TEST_F(Player, ChangesAreSavedThenAnnounced) {
  std::vector<std::string> seen;
  // The handler reads the store while the event is raised, so the recorded pair shows whether the
  // save came first.
  PlayerService::UpdateMoneyEvent().Add([&](int32_t v) {
    seen.push_back("money " + std::to_string(v) + " stored " +
                   std::to_string(Vexlo::VxLocalFile::Load<PlayerSchema>()->money));
  });
  PlayerService::UpdateCrystalEvent().Add([&](int32_t v) { seen.push_back("diamond " + std::to_string(v)); });
  PlayerService::UpdateLifeEvent().Add([&](int32_t v) { seen.push_back("life " + std::to_string(v)); });
  PlayerService::updateNameEvent().Add([&](const std::string& name) {
    seen.push_back("name " + name + " stored '" + Vexlo::VxLocalFile::Load<PlayerSchema>()->name + "'");
  });

  PlayerService::AddMoney(30);
  PlayerService::AddMoney(-50);  // no bound: a debt is kept and announced
  PlayerService::UpdateMoney(7);
  // Coins are kept in the diamond field and announced through UpdateCrystalEvent.
  PlayerService::AddCoin(4);
  PlayerService::UpdateCoin(9);
  PlayerService::AddLife(-2);
  PlayerService::UpdateLife(1);
  PlayerService::EditName("Rin");  // announced before it is saved
  EXPECT_EQ(seen, (std::vector<std::string>{"money 30 stored 30", "money -20 stored -20", "money 7 stored 7",
                                            "diamond 4", "diamond 9", "life 3", "life 1", "name Rin stored ''"}));
  EXPECT_EQ(PlayerService::GetMoney(), 7);
  EXPECT_EQ(PlayerService::GetCoin(), 9);
  EXPECT_TRUE(PlayerService::IsEditName());
  EXPECT_EQ(Vexlo::VxLocalFile::Load<PlayerSchema>()->name, "Rin");
}

TEST_F(Player, ARestartRefillsTheLivesAndKeepsTheRest) {
  PlayerService::EditName("Rin");
  PlayerService::AddMoney(120);
  PlayerService::AddCoin(3);
  PlayerService::UpdateLife(1);
  Restart();
  const PlayerSchema& p = PlayerService::player();
  // Life was set to 1 before the restart; the refill brings it to lifeMax, 5.
  EXPECT_EQ(p.life, 5);
  EXPECT_EQ(p.name, "Rin");
  EXPECT_EQ(p.money, 120);
  EXPECT_EQ(p.diamond, 3);
  EXPECT_EQ(Vexlo::VxLocalFile::Load<PlayerSchema>()->life, 5);  // the refill is stored
  // An empty name counts as no name chosen, also after a reload.
  PlayerService::EditName("");
  Restart();
  EXPECT_FALSE(PlayerService::IsEditName());
}

TEST_F(Player, CurrencySumsStopAtTheIntegerRange) {
  PlayerService::UpdateMoney(2147483000);
  // 2147483000 + 1000 = 2147484000 is 353 past the largest int32_t. The sum has to be formed in a
  // wider type or checked first, as signed overflow is undefined.
  PlayerService::AddMoney(1000);
  EXPECT_EQ(PlayerService::GetMoney(), 2147483647);
}

TEST_F(Player, SubLife) {
  PlayerSchema p;
  // The result tells whether a life is left after the loss: 1 goes to 0 and gives false, 2 goes to
  // 1 and gives true. At 0 it stays 0 and does not turn negative.
  for (auto [before, result, after] : {std::tuple{0, false, 0}, {1, false, 0}, {2, true, 1}, {5, true, 4}}) {
    p.life = before;
    EXPECT_EQ(p.SubLife(), result) << before;
    EXPECT_EQ(p.life, after) << before;
  }
  // The refill follows the record's own lifeMax, not a fixed 5.
  p.lifeMax = 7;
  p.ResetLife();
  EXPECT_EQ(p.life, 7);
}

TEST_F(Player, FightRecordAddsCareerAndSkillTotalsToACopy) {
  // The root career at level 2 adds its row twice; a passive skill at level 1 its base values once.
  CareerService::UpdateCareer(CareerService::NEW_CAREER_ID, 20);
  SkillService::UpgradeSkill(100000, 2001);
  // Two calls in a row: if the totals were added to the player record itself, the second would
  // start from 130 and give 160.
  const PlayerSchema a = PlayerService::GatePlayerData();
  const PlayerSchema b = PlayerService::GatePlayerData();
  // 100 base, 2 * 10 from the career row and 10 from baseHp of skill 2001 make 130.
  EXPECT_EQ(a.hpMax, 100 + 2 * 10 + 10);
  EXPECT_EQ(a.physicsAtk, 1 + 1);
  EXPECT_FLOAT_EQ(a.critRate, 2 * 0.01f + 0.02f);
  EXPECT_EQ(b.hpMax, a.hpMax);
  EXPECT_FLOAT_EQ(b.critRate, a.critRate);
  EXPECT_EQ(PlayerService::player().hpMax, 100);
  EXPECT_EQ(PlayerService::player().physicsAtk, 1);
  EXPECT_EQ(Vexlo::VxLocalFile::Load<PlayerSchema>()->hpMax, 100);
}

TEST_F(Player, EnemyZeroShowsThePlayersName) {
  PlayerService::EditName("Rin");
  EnemyTableData self;
  EXPECT_EQ(self.Name(), "Rin");
  // The name is fetched at the call, so a record made before the change shows the new one.
  PlayerService::EditName("Kai");
  EXPECT_EQ(self.Name(), "Kai");
}

TEST_F(Player, AStoredRecordThatDoesNotParseRaises) {
  // The text must be in place before the first service call, which loads it. The unreadable record
  // is kept as it is and not replaced by a new player.
  store().Set("PlayerSchema", R"({"money":"lots"})");
  EXPECT_THROW(PlayerService::GetMoney(), Engine::ParseError);
  EXPECT_EQ(store().Get("PlayerSchema"), R"({"money":"lots"})");
}
