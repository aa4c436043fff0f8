#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "Engine/Core/Runtime.h"
#include "TestSupport.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

using namespace Tolvane;

namespace {
// The smallest data folder the table holder loads: every asset present.
class GameTables : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  void SetUp() override {
    data.Write("Json/PlayerLvUpTableData", R"([{"playerLv":1,"expUp":10,"expTotal":10}])");
    data.Write("Json/ItemTableData", R"([
      {"itemId":608001,"type":6,"moneyBuy":7,"midItemLv":3,"itemAttributeIds":[1,5],"itemAttributeIValues":[10,0.5]},
      {"itemId":101001,"type":1,"itemAttributeIds":[1,1],"itemAttributeIValues":[5.9,7.2]},
      {"itemId":101002,"type":1,"itemAttributeIds":[2,100],"itemAttributeIValues":[6.9,1]},
      {"itemId":101003,"type":1,"itemAttributeIds":[101],"itemAttributeIValues":[1]},
      {"itemId":101004,"type":1,"itemAttributeIds":[102],"itemAttributeIValues":[1]}])");
    data.Write("Json/ItemAttributeTableData", R"([{"itemAttributeId":1},{"itemAttributeId":2},{"itemAttributeId":5},
      {"itemAttributeId":100,"skillType":1,"value":2},{"itemAttributeId":101,"skillType":1,"value":7},
      {"itemAttributeId":102,"skillType":1,"value":0.5}])");
    data.Write("Json/StoreItemTableData", R"([{"shopItemId":1,"pointCount":60,"overRate":0.1}])");
    data.Write("Json/CareerTableData", R"([
      {"careerId":100000,"skillTypes":[]},
      {"careerId":110000,"lastCareerId":100000,"hpMax":12,"critRate":0.05,"skillTypes":[1]},
      {"careerId":123456}])");
    data.Write("Json/SkillTableData", R"([
      {"skillId":1001,"skillType":1,"skillLv":1,"physicsAtk":3},
      {"skillId":1002,"skillType":1,"skillLv":2,"physicsAtk":6,"hpRate":2,"baseHp":40,"baseMissRate":1.5}])");
    data.Write("Json/BufferTableData", R"([{"bufferId":1,"name":"Haste","skillLv":2}])");
    data.Write("Json/EnemyTableData",
               R"([{"enemyId":1001,"exp":5,"skillIds":[1001],"itemDrops":[101001],"hpMax":30}])");
    data.Write("Json/MapTableData", R"([{"mapId":1,"enemyIds01":"[3,1,2]","boosId10":9,"unlockMapIds":"[2]"}])");
    data.Write("Json/QuestTableData", R"([{"questId":1,"runType":1,"questType":104,"needNumber":10}])");
    // The J delimiter is needed because the Lv99 text contains a closing parenthesis followed by a
    // quote, which would end a plain raw string there.
    data.Write("Json/LanguageTable", R"J([
      {"textKey":"skill_study","en_us":"Skills:"},
      {"textKey":"bv_up_info_val","en_us":"{0} +{1} (Lv99 +{2})"},
      {"textKey":"bv_hp_max","en_us":"HP"},{"textKey":"bv_crit_rate","en_us":"Crit"}])J");
    // The empty lists go in before the texts below; written afterwards they would replace those
    // files with [] and the names would fall back to their keys.
    for (const std::string& path : TableManager::LanguageAssets()) data.Write(path, "[]");
    data.Write("Json/LanguageCareer", R"([{"textKey":"career_content_110000","en_us":"Scout"},
      {"textKey":"career_content_100000","en_us":"Recruit"}])");
    data.Write("Json/LanguageSkill", R"([{"textKey":"skill_1001","en_us":"Twin Shot"}])");
    data.Write("Json/LanguageItem", R"([{"textKey":"item_608001","en_us":"Field Knife"}])");
  }
};
}  // namespace

TEST_F(GameTables, LoadsEveryTableAndMergesTheRowTexts) {
  EXPECT_EQ(TableManager::item().Count(), 5);
  EXPECT_EQ(TableManager::quest().Find(1).questType, QuestType::CountEnemyKill);
  EXPECT_EQ(TableManager::item().Find(608001).Name(), "Field Knife");
  EXPECT_EQ(TableManager::enemy().Find(1001).itemDrops, std::vector<int64_t>{101001});
  Engine::LogCapture log;
  EXPECT_EQ(TableManager::item().Find(101001).Name(), "item_101001");  // a missing text shows the key
}

TEST_F(GameTables, ItemPricesInfoAndTotals) {
  const ItemTableData& knife = TableManager::item().Find(608001);
  // The row sets a buying price of 7; 7 / 2 = 3.5 is cut to the whole number 3.
  EXPECT_EQ(knife.MoneySell(), 3);
  const auto mid = knife.GetItemInfo(ShopType::Mid);
  EXPECT_EQ(mid.itemAttributeIValues, (std::vector<float>{30, 1.5f}));
  // midItemLv 3 turns 10 and 0.5 into 30 and 1.5. A second call gives the same; had the first one
  // scaled the row itself, this would be 90 and 4.5.
  EXPECT_EQ(knife.GetItemInfo(ShopType::Mid).itemAttributeIValues, (std::vector<float>{30, 1.5f}));
  EXPECT_EQ(knife.itemAttributeIValues, (std::vector<float>{10, 0.5f}));
  EXPECT_EQ(knife.GetItemInfo(ShopType::None).itemAttributeIValues, (std::vector<float>{10, 0.5f}));
  const auto lines = knife.ItemAttributeList();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].itemAttributeId, 5);
  EXPECT_FLOAT_EQ(lines[1].value, 0.5f);

  // Both lines carry attribute 1, with 5.9 and 7.2: the result is 7.2 cut to 7, not a sum.
  EXPECT_EQ(TableManager::item().Find(101001).ToBufferValue().physicsAtk, 7);  // a later line replaces
  // Attribute 2 gives magazine 6 from 6.9. Attribute 100 has skillType 1 and value 2, which
  // selects skill 1002 and adds its row.
  const BufferValue withSkill = TableManager::item().Find(101002).ToBufferValue();
  EXPECT_EQ(withSkill.magazine, 6);
  EXPECT_EQ(withSkill.physicsAtk, 6);  // the skill row of type 1 at level 2
  EXPECT_EQ(withSkill.hpRate, 2);
  EXPECT_FLOAT_EQ(knife.ToBufferValue().critRate, 0.5f);
}

TEST_F(GameTables, ASkillLevelBeyondTheRowsTakesTheHighestRowBelowIt) {
  // Merging adds skill levels up past the last row of a skill type.
  EXPECT_EQ(TableManager::item().Find(101003).ToBufferValue().physicsAtk, 6);  // level 7 -> the level-2 row
  // Attribute 102 asks for level 0.5, below the lowest row of skill type 1, so there is no lower
  // row to fall back to and the lookup raises.
  try {
    TableManager::item().Find(101004).ToBufferValue();
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find skill, skillType = 1, skillLv = 0.5, itemAttributeId = 102");
  }
}

TEST_F(GameTables, CareerIndexAndContent) {
  EXPECT_EQ(TableManager::career().Find(100000).Index(), 0);
  EXPECT_EQ(TableManager::career().Find(110000).Index(), 2);
  EXPECT_EQ(TableManager::career().Find(123456).Index(), -1);
  // The Lv99 figure is the row value times 99: 12 * 99 = 1188 and 0.05 * 99 = 4.95. Fields left at
  // zero get no line, and skill type 1 is named once although it has two rows.
  EXPECT_EQ(TableManager::career().Find(110000).Content(),
            "[Scout]\nHP +12 (Lv99 +1188)\nCrit +0.05 (Lv99 +4.95)\nSkills:\nTwin Shot\n");
  EXPECT_EQ(TableManager::career().Find(100000).Content(), "[Recruit]\nSkills:\n");
}

TEST_F(GameTables, SkillBufferEnemyAndMapRows) {
  const SkillTableData& skill = TableManager::skill().Find(1002);
  // Takes the base fields alone: baseHp 40 becomes hpMax, while the row's physicsAtk of 6 stays
  // out and the result keeps 0.
  const BasicValue passive = skill.GetPassiveBasicValue();
  EXPECT_EQ(passive.hpMax, 40);
  EXPECT_FLOAT_EQ(passive.missRate, 1.5f);
  EXPECT_EQ(passive.physicsAtk, 0);
  EXPECT_TRUE(skill.IsAtkOpponent());
  SkillTableData plain;
  EXPECT_TRUE(plain.IsAtkOpponent());  // id 0 is the plain attack
  plain.skillId = 5;
  EXPECT_FALSE(plain.IsAtkOpponent());
  EXPECT_EQ(plain.triggerCount, 1);

  EXPECT_EQ(TableManager::buffer().Find(1).Name(), "Haste Lv2");

  EnemyTableData player;
  EnemyTableData::SetPlayerNameSource([] { return std::string("Mira"); });
  EXPECT_EQ(player.Name(), "Mira");
  // The name source is shared by the class, so it is taken out again before other tests ask for a
  // name.
  EnemyTableData::SetPlayerNameSource(nullptr);
  player.Set(TableManager::enemy().Find(1001));
  EXPECT_EQ(player.hpMax, 30);
  EXPECT_EQ(player.exp, 5);
  EXPECT_EQ(player.skillIds, std::vector<int64_t>{1001});

  const MapTableData& map = TableManager::map().Find(1);
  EXPECT_EQ(map.GetEnemyIds01(), (std::vector<int64_t>{3, 1, 2}));
  EXPECT_EQ(map.GetUnlockMapIds(), std::vector<int64_t>{2});
  EXPECT_EQ(map.BossId(1), 9);
  Engine::LogCapture log;
  // The row has no enemyIds11, which gives an empty optional and one logged error instead of an
  // exception.
  EXPECT_FALSE(map.GetEnemyIds11().has_value());
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(GameTables, MissingRowsRaiseTheLookupError) {
  try {
    TableManager::GetItemAttributeName(42);
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find item, tableName = ItemAttributeTableData, itemAttributeId = 42");
  }
}

TEST(GameTablesBroken, AMissingAssetReachesTheFirstCaller) {
  TestSupport::DataFolder empty;
  try {
    TableManager::item();
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    // The caller asked for items, yet the error names the level table: the first access loads the
    // tables together, and this is where it stops.
    EXPECT_STREQ(e.what(), "Resources load json path fail, TableData::ImportJson jsonPath = Json/PlayerLvUpTableData");
  }
}

// The tables and language texts are read once per data folder: a restart keeps
// them (only the services are rebuilt from the store), a reload or another data
// folder reads them again.
TEST_F(GameTables, TablesSurviveARestartAndLoadAgainOnReloadOrAnotherFolder) {
  EXPECT_EQ(TableManager::item().Count(), 5);
  EXPECT_EQ(TableManager::item().Find(608001).Name(), "Field Knife");
  const auto* before = &TableManager::item().Find(608001);
  // Changed behind the holder's back: a restart does not read the folder again.
  std::ofstream(data.Path() + "/Json/ItemTableData.json", std::ios::binary) << R"([{"itemId":7,"type":1}])";
  std::ofstream(data.Path() + "/Json/LanguageItem.json", std::ios::binary)
      << R"([{"textKey":"item_608001","en_us":"Old Knife"}])";
  Engine::Runtime::Restart();
  EXPECT_EQ(TableManager::item().Count(), 5);
  EXPECT_EQ(&TableManager::item().Find(608001), before);
  EXPECT_EQ(TableManager::item().Find(608001).Name(), "Field Knife");
  // An explicit reload reads the tables and the merged row texts again.
  Engine::Runtime::ReloadData();
  EXPECT_EQ(TableManager::item().Count(), 1);
  EXPECT_TRUE(TableManager::item().Exist(7));
  EXPECT_EQ(Vexlo::VxLanguageManager::GetLanguageText("item_608001"), "Old Knife");
  EXPECT_EQ(Vexlo::VxLanguageManager::GetLanguageText("skill_study"), "Skills:");
  // Another folder is another set of tables.
  TestSupport::TempDir empty;
  Engine::Resources::SetDataRoot(empty.Path());
  EXPECT_THROW(TableManager::item(), Engine::Error);
  Engine::Resources::SetDataRoot(data.Path());
  EXPECT_EQ(TableManager::item().Count(), 1);
}

// The language choice is part of a start: after a restart and a data reset the
// first table use stores it again, as it did before the tables were kept.
TEST_F(GameTables, AStartAfterARestartStillStoresTheLanguageChoice) {
  (void)TableManager::item();
  ASSERT_FALSE(TestSupport::store().Get("LanguageSchema").empty());
  TestSupport::store().RemoveAll();
  Engine::Runtime::Restart();
  (void)TableManager::item();
  EXPECT_FALSE(TestSupport::store().Get("LanguageSchema").empty());
}

// Reading the tables ahead (a start does it on another thread before its save
// is open) reads nothing from the store and stores nothing: the language
// choice is read or stored by the first use, in the save that is open then,
// and that use finds the tables and their row texts already read.
TEST_F(GameTables, TablesReadAheadLeaveTheStoreToTheFirstUse) {
  TestSupport::store().RemoveAll();
  Engine::Runtime::Restart();
  std::thread ahead([] { TableManager::Preload(); });
  ahead.join();
  EXPECT_EQ(TestSupport::store().Get("LanguageSchema"), "");
  std::filesystem::remove(std::filesystem::path(data.Path()) / "Json/ItemTableData.json");
  EXPECT_EQ(TableManager::item().Count(), 5);
  EXPECT_FALSE(TestSupport::store().Get("LanguageSchema").empty());
  EXPECT_EQ(TableManager::item().Find(608001).Name(), "Field Knife");
}
