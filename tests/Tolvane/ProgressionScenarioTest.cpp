// One player's road through the progression services, driven as the fight and
// the screens drive them, then a restart: everything reads back equal.
#include <gtest/gtest.h>

#include "Engine/Core/BuildInfo.h"
#include "Engine/Resources/Resources.h"
#include "ProgressionFixture.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Shop/ShopService.h"
#include "Tolvane/Skill/SkillService.h"

using namespace Tolvane;
using ProgressionFixture::Game;
using ProgressionFixture::Snapshot;

namespace {
class Scenario : public Game {
 protected:
  // What killEnemy does with a kill: experience, one drop found in the walk, the quest count.
  static void Kill(int64_t enemyId) {
    const EnemyTableData& enemy = TableManager::enemy().Find(enemyId);
    CareerService::AddExp(enemy.exp);
    ItemService::Add(enemy.itemDrops[0], true);
    QuestService::KillEnemy();
  }
  // What every service shows, as one comparable text.
  static std::string Readback() {
    std::string out = Engine::Json::ToJson(PlayerService::player());
    out += "|points " + std::to_string(CareerService::SkillPoints()) + " use " +
           std::to_string(CareerService::CareerUseId());
    for (const auto& c : CareerService::careerSet().ToArray()) out += "|" + Engine::Json::ToJson(*c);
    for (const auto& s : SkillService::skillSet().ToArray()) out += "|" + Engine::Json::ToJson(*s);
    for (const auto& i : ItemService::ToArray()) out += "|" + Engine::Json::ToJson(*i);
    for (const auto& q : QuestService::questSet().ToArray()) out += "|" + Engine::Json::ToJson(*q);
    for (const auto& o : ShopService::shopSet().ToArray()) out += "|" + Engine::Json::ToJson(*o);
    out += "|day " + std::to_string(ShopService::shopLocal().dayNumRefresh);
    const PlayerSchema fight = PlayerService::GatePlayerData();
    out += "|fight " + Engine::Json::ToJson(static_cast<const BasicValue&>(fight));
    out += "|equip " +
           Engine::Json::ToJson(static_cast<const BasicValue&>(EquipService::GetTotalEquipValues(UseWeaponType::Gun)));
    return out;
  }
};
}  // namespace

TEST_F(Scenario, ANewPlayerPlaysAndEverythingSurvivesARestart) {
  data.Write("Json/QuestTableData", R"([
    {"questId":1,"runType":1,"questType":104,"needNumber":5,"money":50,"itemIds":[709001]},
    {"questId":6,"runType":1,"questType":105,"needNumber":2},
    {"questId":103,"runType":2,"questType":200,"basicValueType":12,"needNumber":100}])");
  PlayerService::EditName("Rin");
  EquipService::Init();  // the knife in hand

  // A walk: four kills take the root career to level 10 (10 points) and open its successors.
  for (int i = 0; i < 4; ++i) Kill(1001);
  EXPECT_EQ(CareerService::CareerNow()->CareerLv(), 10);
  EXPECT_EQ(CareerService::SkillPoints(), 10);
  EXPECT_EQ(ItemService::ExitFighting().size(), 4u);
  EXPECT_TRUE(CareerService::IsUnlockCareer(110000));

  // The successor opens for 10 points; two more kills level it to 6 (5 points).
  CareerService::SetUseCareer(110000);
  EXPECT_EQ(CareerService::CareerUseId(), 110000);
  for (int i = 0; i < 2; ++i) Kill(1001);
  ItemService::ExitFighting();
  EXPECT_EQ(CareerService::SkillPoints(), 5);
  ASSERT_TRUE(SkillService::UpgradeSkill(110000, 3001));
  EXPECT_EQ(CareerService::SkillPoints(), 4);

  // Equip a found gun, merge two others, sell one more.
  const auto guns = ItemService::FindAll([](const ItemSchema& i) { return i.Type() == ItemType::Gun; });
  ASSERT_EQ(guns.size(), 6u);
  EquipService::Equip(guns[0]->itemUid);
  const auto merged = EquipService::MergeItem({guns[1]->itemUid, guns[2]->itemUid});
  EXPECT_EQ(merged->itemLv, 2);
  EquipService::SellItems({guns[3]});
  EXPECT_EQ(PlayerService::GetMoney(), 10);

  // The kill quest is complete: its money and ammunition are collected.
  const auto killQuest = QuestService::questSet().Find([](const QuestSchema& q) { return q.questId == 1; });
  EXPECT_EQ(killQuest->state, QuestState::Completed);
  QuestService::ReceiveRewards(killQuest->questUid);
  EXPECT_EQ(PlayerService::GetMoney(), 60);
  const auto magazineQuest = QuestService::questSet().Find([](const QuestSchema& q) { return q.questId == 103; });
  EXPECT_EQ(magazineQuest->costNumber, 60);  // the merged gun's magazine line (30 + 30)

  // The shop: a helmet for money and the ammunition, which joins the rewarded stock.
  ItemSchema helmet;
  helmet.itemId = 101001;
  ASSERT_TRUE(ShopService::BuyItem(helmet, ShopType::Low));
  ItemSchema rounds;
  rounds.itemId = ShopService::ARMS_ITEM_ID;
  ASSERT_TRUE(ShopService::BuyItem(rounds, ShopType::Low));
  EXPECT_EQ(ItemService::FindByItemId(709001)->magazine, 100);
  EXPECT_EQ(PlayerService::GetMoney(), 60 - 1 - 5);
  EquipService::Equip(ItemService::FindByItemId(709001)->itemUid);
  EquipService::UseWeapon(UseWeaponType::Gun);
  int32_t shots = 30;
  EXPECT_EQ(EquipService::SubArms(shots), UseWeaponType::ReloadShell);
  EXPECT_FLOAT_EQ(EquipService::LoadAmmunition(), 1.5f);
  EXPECT_EQ(ItemService::FindByItemId(709001)->magazine, 70);

  const std::string before = Readback();
  const auto stored = Snapshot();
  Restart();
  EXPECT_EQ(Readback(), before);
  EXPECT_EQ(Snapshot(), stored);  // a new start on the same day writes nothing new
  EXPECT_EQ(EquipService::GetEquip(ItemType::Gun)->magazine, 30);
  EXPECT_EQ(PlayerService::player().name, "Rin");
}

namespace {
// The game's own data folder for the length of a test.
class RealData : public Scenario {
 protected:
  RealData() { Engine::Resources::SetDataRoot(Engine::BuildInfo::SourceDataDir); }
  ~RealData() override { Engine::Resources::SetDataRoot(""); }
};

size_t Pool(int32_t ItemTableData::*level) {
  size_t n = 0;
  for (const auto& row : TableManager::item().Rows()) n += (*row).*level > 0 ? 1 : 0;
  return n;
}
}  // namespace

TEST_F(RealData, TheGameDataPlaysTheSameRoad) {
  EquipService::Init();
  ASSERT_EQ(ItemService::Count(), 1);

  // The enemy worth the most experience, killed until the root career opens its successors.
  const EnemyTableData* richest = nullptr;
  for (const auto& row : TableManager::enemy().Rows())
    if (!row->itemDrops.empty() && (!richest || row->exp > richest->exp)) richest = row.get();
  ASSERT_NE(richest, nullptr);
  const std::vector<int64_t> successors = CareerService::CareerNow()->NextOpenCareerIds();
  ASSERT_FALSE(successors.empty());
  for (int kill = 0; kill < 2000 && !CareerService::IsUnlockCareer(successors[0]); ++kill) {
    Kill(richest->enemyId);
    if (kill % 40 == 39) EquipService::SellItems(ItemService::ExitFighting());
  }
  ASSERT_TRUE(CareerService::IsUnlockCareer(successors[0]));
  ItemService::ExitFighting();
  EXPECT_EQ(CareerService::SkillPoints(), static_cast<int32_t>(CareerService::CareerNow()->CareerLv()));

  // Open the successor and buy a level of its first skill.
  ASSERT_GE(CareerService::SkillPoints(), 10);
  CareerService::SetUseCareer(successors[0]);
  ASSERT_EQ(CareerService::CareerUseId(), successors[0]);
  const auto skills = SkillService::GetCareerSkills(successors[0]);
  if (!skills.empty() && !SkillService::CheckSubSkillPoint(skills[0]->skillId)) {
    EXPECT_TRUE(SkillService::UpgradeSkill(successors[0], skills[0]->skillId));
  }

  // Equip the first item found, merge the next two of any kind.
  const auto& items = ItemService::ToArray();
  if (items.size() >= 4) {
    const int64_t a = items[1]->itemUid, b = items[2]->itemUid, c = items[3]->itemUid;
    EquipService::Equip(a);
    EquipService::MergeItem({b, c});
  }

  // Quests and shop, drawn from the real tables.
  size_t daily = 0, weekly = 0;
  for (const auto& row : TableManager::quest().Rows()) (row->runType == RunType::DayLoop ? daily : weekly) += 1;
  EXPECT_EQ(QuestService::GetLoopArray(RunType::DayLoop).size(), std::min<size_t>(daily, 5));
  EXPECT_EQ(QuestService::GetLoopArray(RunType::WeekLoop).size(), std::min<size_t>(weekly, 3));
  EXPECT_EQ(ShopService::shopSet().Count(), static_cast<int>(std::min<size_t>(Pool(&ItemTableData::lowItemLv), 10) +
                                                             std::min<size_t>(Pool(&ItemTableData::midItemLv), 10) +
                                                             std::min<size_t>(Pool(&ItemTableData::hiItemLv), 10) + 1));
  PlayerService::UpdateMoney(1000000);
  ItemSchema offer;
  offer.itemId = ShopService::GetItemIds(ShopType::Low)[0];
  EXPECT_TRUE(ShopService::BuyItem(offer, ShopType::Low));
  const PlayerSchema fight = PlayerService::GatePlayerData();
  EXPECT_GE(fight.hpMax, PlayerService::player().hpMax);

  const std::string before = Readback();
  const auto stored = Snapshot();
  Restart();
  EXPECT_EQ(Readback(), before);
  EXPECT_EQ(Snapshot(), stored);
}
