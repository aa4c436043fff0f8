#pragma once
// A small game of its own for the progression and economy tests: every table
// the services read, a few rows each, written into a test data folder; the
// clock fixed on a Wednesday noon (UTC, local zone = UTC). A test that needs
// other rows writes them with data.Write before the first service use.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Runtime.h"
#include "TestSupport.h"
#include "Tolvane/Table/TableManager.h"

namespace ProgressionFixture {

// Levels: row L (1..10) reaches the next level at 10·L experience, so a
// career is at level 1 below 20 experience, level L from 10·L (L ≥ 2) and
// level 10 from 100 (beyond the table).
inline std::string LevelRows() {
  std::string rows = "[";
  for (int lv = 1; lv <= 10; ++lv) {
    if (lv > 1) rows += ",";
    rows += "{\"playerLv\":" + std::to_string(lv) + ",\"expUp\":10,\"expTotal\":" + std::to_string(lv * 10) + "}";
  }
  return rows + "]";
}

// Root 100000 (successors 110000, 120000, 130000 open at level 3), 110000
// (successor 111000 at level 5).
inline const char* kCareers = R"([
  {"careerId":100000,"lastCareerId":0,"lastCareerLv":3,"skillTypes":[1,2],"hpMax":10,"critRate":0.01},
  {"careerId":110000,"lastCareerId":100000,"lastCareerLv":5,"skillTypes":[1,3],"physicsAtk":2},
  {"careerId":120000,"lastCareerId":100000,"lastCareerLv":5,"skillTypes":[4]},
  {"careerId":130000,"lastCareerId":100000,"lastCareerLv":5,"skillTypes":[]},
  {"careerId":111000,"lastCareerId":110000,"lastCareerLv":5,"skillTypes":[]}])";

// Type 1 active (2 points a level), type 2 passive, types 3 and 4 active.
inline const char* kSkills = R"([
  {"skillId":1001,"skillType":1,"skillLv":1,"skillPoint":2,"triggerCount":1,"hpMax":5,"physicsAtk":3,"critRate":0.05},
  {"skillId":1002,"skillType":1,"skillLv":2,"skillPoint":2,"triggerCount":2,"hpMax":5,"physicsAtk":6,"critRate":0.1},
  {"skillId":2001,"skillType":2,"skillLv":1,"skillPoint":1,"triggerCount":-1,"baseHp":10,"basePhysicsAtk":1,"baseCritRate":0.02},
  {"skillId":2002,"skillType":2,"skillLv":2,"skillPoint":1,"triggerCount":-1,"baseHp":20},
  {"skillId":3001,"skillType":3,"skillLv":1,"skillPoint":1,"triggerCount":1,"magazine":2},
  {"skillId":4001,"skillType":4,"skillLv":1,"skillPoint":1,"triggerCount":1,"reload":0.5}])";

// A knife, two guns, a special weapon, the ammunition, a helmet and shoes.
inline const char* kItems = R"([
  {"itemId":608001,"type":6,"moneyBuy":10,"lowItemLv":1,"itemAttributeIds":[1,9],"itemAttributeIValues":[4,1.2]},
  {"itemId":808001,"type":8,"moneyBuy":20,"diamondBuy":3,"lowItemLv":1,"midItemLv":2,"hiItemLv":3,
   "itemAttributeIds":[1,2,4],"itemAttributeIValues":[8,30,1.5]},
  {"itemId":808002,"type":8,"moneyBuy":15,"diamondBuy":0,"midItemLv":2,"itemAttributeIds":[1,2,3],"itemAttributeIValues":[6,20,0.5]},
  {"itemId":908001,"type":9,"moneyBuy":40,"hiItemLv":2,"diamondBuy":5,"itemAttributeIds":[1,2],"itemAttributeIValues":[30,3]},
  {"itemId":709001,"type":7,"moneyBuy":5,"lowItemLv":1,"itemAttributeIds":[2],"itemAttributeIValues":[50]},
  {"itemId":101001,"type":1,"moneyBuy":1,"lowItemLv":1,"itemAttributeIds":[8,100],"itemAttributeIValues":[2,1]},
  {"itemId":501001,"type":5,"moneyBuy":0,"lowItemLv":2,"itemAttributeIds":[7],"itemAttributeIValues":[1.5]}])";

inline const char* kItemAttributes = R"([
  {"itemAttributeId":1},{"itemAttributeId":2},{"itemAttributeId":3},{"itemAttributeId":4},{"itemAttributeId":5},
  {"itemAttributeId":6},{"itemAttributeId":7},{"itemAttributeId":8},{"itemAttributeId":9},
  {"itemAttributeId":100,"skillType":1,"value":1,"rare":"R"}])";

// 8 daily and 4 weekly quests.
inline const char* kQuests = R"([
  {"questId":1,"runType":1,"questType":104,"needNumber":10,"money":50,"itemIds":[101001]},
  {"questId":2,"runType":1,"questType":104,"needNumber":10,"money":20},
  {"questId":3,"runType":1,"questType":102,"needNumber":5},
  {"questId":4,"runType":1,"questType":103,"needNumber":5},
  {"questId":5,"runType":1,"questType":101,"needNumber":1},
  {"questId":6,"runType":1,"questType":105,"needNumber":2},
  {"questId":7,"runType":1,"questType":106,"needNumber":1},
  {"questId":8,"runType":1,"questType":200,"basicValueType":1,"needNumber":300},
  {"questId":101,"runType":2,"questType":401,"mapId":1,"needNumber":50},
  {"questId":102,"runType":2,"questType":402,"mapId":1,"needNumber":3},
  {"questId":103,"runType":2,"questType":200,"basicValueType":12,"needNumber":100},
  {"questId":104,"runType":2,"questType":200,"basicValueType":6,"needNumber":100}])";

inline const char* kLanguage = R"J([
  {"textKey":"item_608001","en_us":"Field Knife","zh_tw":"野戰刀"},
  {"textKey":"item_808001","en_us":"Carbine"},
  {"textKey":"item_709001","en_us":"Rounds"},
  {"textKey":"item_101001","en_us":"Helmet"},
  {"textKey":"attribute_1","en_us":"Attack"},
  {"textKey":"attribute_2","en_us":"Magazine"},
  {"textKey":"attribute_8","en_us":"Defence"},
  {"textKey":"attribute_9","en_us":"Speed"},
  {"textKey":"attribute_100","en_us":"Twin Shot"},
  {"textKey":"skill_1001","en_us":"Twin Shot"}])J";

// Writes the whole small game into `data`.
inline void WriteGame(const TestSupport::DataFolder& data) {
  data.Write("Json/PlayerLvUpTableData", LevelRows());
  data.Write("Json/ItemTableData", kItems);
  data.Write("Json/ItemAttributeTableData", kItemAttributes);
  data.Write("Json/StoreItemTableData", R"([{"shopItemId":1,"pointCount":60}])");
  data.Write("Json/CareerTableData", kCareers);
  data.Write("Json/SkillTableData", kSkills);
  data.Write("Json/BufferTableData", R"([{"bufferId":1,"name":"Haste","skillLv":1}])");
  data.Write("Json/EnemyTableData", R"([{"enemyId":1001,"exp":30,"itemDrops":[808001],"hpMax":30}])");
  data.Write("Json/MapTableData", R"([{"mapId":1,"enemyIds01":"[1001]","boosId10":1001,"unlockMapIds":"[]"}])");
  data.Write("Json/QuestTableData", kQuests);
  for (const std::string& path : Tolvane::TableManager::LanguageAssets()) data.Write(path, "[]");
  data.Write("Json/LanguageTable", kLanguage);
}

// 2024-05-15 was a Wednesday.
inline Engine::TimePoint Wednesday() { return Engine::Clock::FromUtc(2024, 5, 15, 12, 0, 0); }

// The message of what `f` raises; "no error" when it raises nothing.
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

// Every key of the store with its text, to compare a store before and after a call.
inline std::vector<std::pair<std::string, std::string>> Snapshot() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& key : TestSupport::store().Keys("")) out.emplace_back(key, TestSupport::store().Get(key));
  return out;
}

class Game : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  Game() {
    WriteGame(data);
    Engine::Clock::SetLocalOffset(std::chrono::seconds(0));
    Engine::Clock::Set(Wednesday());
  }
  // A new start of the program on the same store.
  static void Restart() { Engine::Runtime::Restart(); }
};

}  // namespace ProgressionFixture
