/*
 * Writes the JSON tables that the game services load, one file per table, into a test's data
 * folder. The rows refer to each other by id: maps name enemies and bosses, enemies name skills
 * and drops, careers name skill types, and skills name buffers. An id changed in one table must
 * therefore be changed in the tables that point to it, and in the tests that expect it. The call
 * has to come before the services read their tables.
 */
#pragma once
// A small, fixed game-data folder for the fight tests, so that they do not
// follow the real content. Rows are chosen for what the tests show:
//  - enemies 1001 (acts every 0.5 s, no skills), 1002 (speed 0: every 2 s),
//    1003 (the three-shot skill 2001), 1004 (skill list holding only 0), 1900
//    the boss; all 1001-1004 drop a helmet.
//  - weapons: knife 608001 (cold), gun 801001 (magazine 3), special 901001,
//    ammunition 709001.
//  - buffers 1000 + skill type for each special effect; 1-6 plain lifetimes.
//  - map 1 (segments of 1001/1002, boss 1900, unlocks 2 and 3), map 2, map 3.
//  - quests counting each fight event, all of them active.
#include <string>

#include "TestSupport.h"
#include "Tolvane/Table/TableManager.h"

namespace FightingTestData {

// Inline, because the definition sits in a header that several test files may include.
inline void WriteTables(const TestSupport::DataFolder& data) {
  // Builds the 120 levels as one JSON array, with a comma before each row but the first. Each
  // level costs 10 and the total is cumulative, so level 3 carries expTotal 30.
  std::string lv = "[";
  for (int i = 1; i <= 120; ++i) {
    if (i > 1) lv += ",";
    lv += "{\"playerLv\":" + std::to_string(i) + ",\"expUp\":10,\"expTotal\":" + std::to_string(10 * i) + "}";
  }
  data.Write("Json/PlayerLvUpTableData", lv + "]");
  // The two attribute arrays are read as pairs by position and must stay equally long: gun 801001
  // has 10 under attribute 1, 3 under 2 (its magazine), 40 under 3 and 0.5 under 4. The two
  // helmets differ only in id and in the value of attribute 8. Enemies drop the first one, so a
  // test that needs 101002 has to create it itself.
  data.Write("Json/ItemTableData", R"([
    {"itemId":608001,"type":6,"moneyBuy":10,"itemAttributeIds":[1,9],"itemAttributeIValues":[5,10]},
    {"itemId":801001,"type":8,"moneyBuy":10,"itemAttributeIds":[1,2,3,4],"itemAttributeIValues":[10,3,40,0.5]},
    {"itemId":901001,"type":9,"moneyBuy":10,"itemAttributeIds":[1,2,3],"itemAttributeIValues":[50,2,90]},
    {"itemId":709001,"type":7,"moneyBuy":1,"itemAttributeIds":[2],"itemAttributeIValues":[100]},
    {"itemId":101001,"type":1,"moneyBuy":4,"itemAttributeIds":[8],"itemAttributeIValues":[2]},
    {"itemId":101002,"type":1,"moneyBuy":4,"itemAttributeIds":[8],"itemAttributeIValues":[3]}])");
  // Declares attributes 1 to 9; the item rows above use 1 to 4, 8 and 9.
  data.Write("Json/ItemAttributeTableData", R"([{"itemAttributeId":1},{"itemAttributeId":2},
    {"itemAttributeId":3},{"itemAttributeId":4},{"itemAttributeId":5},{"itemAttributeId":6},
    {"itemAttributeId":7},{"itemAttributeId":8},{"itemAttributeId":9}])");
  data.Write("Json/StoreItemTableData", R"([{"shopItemId":1,"pointCount":60}])");
  // The second career follows the first through lastCareerId. Skill type 11 of the first leads to
  // skill 2001, which is what the walk tests expect the player to hold.
  data.Write("Json/CareerTableData", R"([
    {"careerId":100000,"lastCareerLv":5,"hpMax":10,"skillTypes":[11]},
    {"careerId":110000,"lastCareerId":100000,"lastCareerLv":5,"skillTypes":[]}])");
  // Every buffer id named here has a row in the buffer table. Skills 2029 and 2032 name none,
  // although buffers 1029 and 1032 share their skill types. Skill 2003 has a different number for
  // each kind of attack, from 2 to 7, so a mixed-up field changes the result. Skill 2090 has a
  // trigger count of -1 and raises baseHp instead of attacking.
  data.Write("Json/SkillTableData", R"([
    {"skillId":2001,"skillType":11,"skillLv":1,"skillPoint":1,"triggerCount":3,"physicsAtk":20},
    {"skillId":2002,"skillType":12,"skillLv":1,"skillPoint":1,"triggerCount":1,"selfBufferId":1,"opponentBufferId":1023,"physicsDef":4},
    {"skillId":2003,"skillType":13,"skillLv":1,"skillPoint":1,"triggerCount":1,"fireAtk":7,"woodAtk":3,"waterAtk":2,"metalAtk":4,"soilAtk":5,"physicsAtk":6},
    {"skillId":2027,"skillType":27,"skillLv":1,"skillPoint":1,"triggerCount":1,"physicsAtk":1,"opponentBufferId":1027},
    {"skillId":2029,"skillType":29,"skillLv":1,"skillPoint":1,"triggerCount":1,"physicsAtk":1},
    {"skillId":2032,"skillType":32,"skillLv":1,"skillPoint":1,"triggerCount":1,"physicsAtk":1},
    {"skillId":2079,"skillType":79,"skillLv":1,"skillPoint":1,"triggerCount":1,"physicsAtk":1,"opponentBufferId":1079},
    {"skillId":2026,"skillType":26,"skillLv":1,"skillPoint":1,"triggerCount":1,"selfBufferId":1026},
    {"skillId":2090,"skillType":90,"skillLv":1,"skillPoint":1,"triggerCount":-1,"baseHp":5}])");
  // Rows sharing a skillType are levels of one effect: 1 and 2 are Haste with lifetimes of 2 and 5
  // seconds, and 1101 to 1103 are Nirvana with trigger counts 2, 0 and 1. Those last two ids, 1102
  // and 1103, do not follow the rule of 1000 plus skill type. Buffers 3, 5 and 6 hold the unusual
  // lifetimes 0, 2.5 and -1.
  data.Write("Json/BufferTableData", R"([
    {"bufferId":1,"name":"Haste","skillLv":1,"skillType":3,"lifeSec":2,"atkSpeed":10},
    {"bufferId":2,"name":"Haste","skillLv":2,"skillType":3,"lifeSec":5,"atkSpeed":20},
    {"bufferId":3,"name":"Flash","skillLv":1,"skillType":5,"lifeSec":0},
    {"bufferId":4,"name":"Edge","skillLv":1,"skillType":6,"lifeSec":1,"physicsAtk":3},
    {"bufferId":5,"name":"Eye","skillLv":1,"skillType":7,"lifeSec":2.5},
    {"bufferId":6,"name":"Blink","skillLv":1,"skillType":8,"lifeSec":-1},
    {"bufferId":1023,"name":"Invisible","skillLv":1,"skillType":23,"lifeSec":3},
    {"bufferId":1082,"name":"InstantWater","skillLv":1,"skillType":82,"lifeSec":3},
    {"bufferId":1024,"name":"Substitute","skillLv":1,"skillType":24,"lifeSec":3},
    {"bufferId":1087,"name":"WaterMirror","skillLv":1,"skillType":87,"lifeSec":3},
    {"bufferId":1088,"name":"RockSubstitute","skillLv":1,"skillType":88,"lifeSec":3},
    {"bufferId":1026,"name":"TurnInto","skillLv":1,"skillType":26,"lifeSec":1},
    {"bufferId":1027,"name":"Coffin","skillLv":1,"skillType":27,"lifeSec":1},
    {"bufferId":1028,"name":"Dungeon","skillLv":1,"skillType":28,"lifeSec":1},
    {"bufferId":1029,"name":"GoldTie","skillLv":1,"skillType":29,"lifeSec":1},
    {"bufferId":1030,"name":"Pillars","skillLv":1,"skillType":30,"lifeSec":1},
    {"bufferId":1031,"name":"RockPillar","skillLv":1,"skillType":31,"lifeSec":1},
    {"bufferId":1032,"name":"WaterPrison","skillLv":1,"skillType":32,"lifeSec":1},
    {"bufferId":1079,"name":"Puppet","skillLv":1,"skillType":79,"lifeSec":1},
    {"bufferId":1101,"name":"Nirvana","skillLv":1,"skillType":101,"lifeSec":30,"triggerCount":2},
    {"bufferId":1102,"name":"Nirvana","skillLv":2,"skillType":101,"lifeSec":30,"triggerCount":0},
    {"bufferId":1103,"name":"Nirvana","skillLv":3,"skillType":101,"lifeSec":30,"triggerCount":1}])");
  // Each drop list holds a single id, so the item of a kill is known without regard to the random
  // draw: 101001 from the ordinary enemies, 901001 from the boss. Enemies 1003 and 1004 stand in
  // no map segment, so a walk does not meet them and a test must load them by id.
  data.Write("Json/EnemyTableData", R"([
    {"enemyId":1001,"hpMax":30,"physicsAtk":5,"atkSpeed":20,"exp":5,"itemDrops":[101001]},
    {"enemyId":1002,"hpMax":40,"physicsAtk":5,"atkSpeed":0,"exp":6,"itemDrops":[101001]},
    {"enemyId":1003,"hpMax":50,"physicsAtk":5,"atkSpeed":20,"exp":7,"skillIds":[2001],"itemDrops":[101001]},
    {"enemyId":1004,"hpMax":50,"physicsAtk":5,"atkSpeed":20,"exp":7,"skillIds":[0],"itemDrops":[101001]},
    {"enemyId":1900,"hpMax":200,"physicsAtk":8,"atkSpeed":20,"exp":50,"itemDrops":[901001]}])");
  // Both map objects are left open here; the loop appends their segments, and the closing brace
  // comes with the unlock list in the write below.
  std::string map1 = R"({"mapId":1)";
  std::string map2 = R"({"mapId":2)";
  for (int s = 0; s < 10; ++s) {
    // Segment keys carry the first and last kilometre. Only the first start is padded: s = 0 gives
    // enemyIds01 and boosId10, s = 1 gives enemyIds11 and boosId20, s = 9 gives enemyIds91 and
    // boosId100.
    const std::string first = (s == 0 ? "01" : std::to_string(s * 10 + 1));
    const std::string last = std::to_string(s * 10 + 10);
    // The enemy list is a quoted string that itself contains a JSON array, unlike the plain arrays
    // of the enemy table. The unlock lists have the same form.
    map1 += ",\"enemyIds" + first + "\":\"[1001,1002]\",\"boosId" + last + "\":1900";
    map2 += ",\"enemyIds" + first + "\":\"[1001]\",\"boosId" + last + "\":1900";
  }
  // Map 3 has no segments and unlocks nothing; it gives the unlock lists of maps 1 and 2 a valid
  // target.
  data.Write("Json/MapTableData", "[" + map1 + R"(,"unlockMapIds":"[2,3]"},)" + map2 +
                                      R"(,"unlockMapIds":"[3]"},{"mapId":3,"unlockMapIds":"[]"}])");
  // One row per quest type keeps a lookup that takes the first match unambiguous. Only the last
  // two rows belong to a map, so they are asked for with map 1.
  data.Write("Json/QuestTableData", R"([
    {"questId":1,"runType":1,"questType":101,"needNumber":10},
    {"questId":2,"runType":1,"questType":102,"needNumber":1000},
    {"questId":3,"runType":1,"questType":103,"needNumber":1000},
    {"questId":4,"runType":1,"questType":104,"needNumber":1000},
    {"questId":5,"runType":1,"questType":401,"mapId":1,"needNumber":1000},
    {"questId":6,"runType":2,"questType":402,"mapId":1,"needNumber":10}])");
  // The raw string needs its own delimiter J, because texts such as the reloading one contain a
  // closing parenthesis followed by a quote, which would end a plain raw string. The \n in the
  // experience text stays as two characters here and becomes a line break when the JSON is parsed.
  // The walk text takes its arguments in reverse: 10 and 3 give 3/10 km.
  data.Write("Json/LanguageTable", R"J([
    {"textKey":"fight_text_miss","en_us":"{0} missed","zh_tw":"{0} 未命中"},
    {"textKey":"fight_text_normal_atk","en_us":" attacks,","zh_tw":" 攻擊，"},
    {"textKey":"fight_text_skill_atk","en_us":" uses {0},","zh_tw":" 使用 {0}，"},
    {"textKey":"fight_text_crit","en_us":" critical!","zh_tw":" 暴擊！"},
    {"textKey":"fight_text_hit_player","en_us":" {0} takes {1}","zh_tw":" {0} 受到 {1}"},
    {"textKey":"fight_text_hit_enemy","en_us":" {0} loses {1}","zh_tw":" {0} 失去 {1}"},
    {"textKey":"fight_text_move","en_us":"Kilometre {0}","zh_tw":"第 {0} 公里"},
    {"textKey":"fight_text_enemy_encounter","en_us":"{0} appears","zh_tw":"遇到 {0}"},
    {"textKey":"fight_text_enemy_dead","en_us":"{0} is defeated","zh_tw":"{0} 被擊敗"},
    {"textKey":"fight_text_role_hp","en_us":"HP {0}/{1}","zh_tw":"血量 {0}/{1}"},
    {"textKey":"fight_text_role_armor","en_us":"Armour {0}","zh_tw":"護甲 {0}"},
    {"textKey":"fight_text_skill_title","en_us":"Skills","zh_tw":"技能"},
    {"textKey":"fight_text_buff_title","en_us":"Buffers","zh_tw":"狀態"},
    {"textKey":"fighting_walk","en_us":"{1}/{0} km","zh_tw":"{1}/{0} 公里"},
    {"textKey":"fighting_end","en_us":"The walk is over","zh_tw":"結束"},
    {"textKey":"fighting_reload","en_us":" (reloading)","zh_tw":"（換匣）"},
    {"textKey":"fighting_magazine","en_us":" ({0} rounds)","zh_tw":"（{0} 發）"},
    {"textKey":"fighting_arms","en_us":"Ammunition {0}","zh_tw":"彈藥 {0}"},
    {"textKey":"fight_text_magazine","en_us":"Magazine {0}","zh_tw":"彈匣 {0}"},
    {"textKey":"fight_armor_level","en_us":"LEVEL {0}/{1}","zh_tw":"護甲 {0}/{1}"},
    {"textKey":"fight_enemy_exp","en_us":"{0}\n{1} exp","zh_tw":"{0}\n經驗 {1}"},
    {"textKey":"fighting_end_over","en_us":"Distance covered","zh_tw":"完成"},
    {"textKey":"fighting_end_hurt","en_us":"You fell","zh_tw":"倒下"},
    {"textKey":"fighting_end_leave","en_us":"You left","zh_tw":"離開"}])J");
  // Gives each language asset an empty list, so that a file exists for all of them. The named
  // texts are written after this loop; put before it, they could be replaced by the empty list.
  for (const std::string& path : Tolvane::TableManager::LanguageAssets()) data.Write(path, "[]");
  // Keys are the prefix enemy_ plus the id. Enemies 1003 and 1004 have no name here.
  data.Write("Json/LanguageEnemy", R"([{"textKey":"enemy_1001","en_us":"Rat","zh_tw":"老鼠"},
    {"textKey":"enemy_1002","en_us":"Crow","zh_tw":"烏鴉"},{"textKey":"enemy_1900","en_us":"Ogre","zh_tw":"巨魔"}])");
  // Only the knife and the gun are named, and only in English.
  data.Write("Json/LanguageItem",
             R"([{"textKey":"item_608001","en_us":"Knife"},{"textKey":"item_801001","en_us":"Rifle"}])");
  data.Write("Json/LanguageSkill", R"([{"textKey":"skill_2001","en_us":"Triple Shot","zh_tw":"三連射"}])");
}

}  // namespace FightingTestData
