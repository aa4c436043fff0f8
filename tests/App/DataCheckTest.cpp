/*
 * Tests the data checker by breaking one thing at a time in a small data folder that is otherwise
 * in order. Healthy() builds the tables and texts as JSON values, a case changes them, and WriteTo
 * puts them on disk with the media they call for. CheckDataFolder then reads that folder, and the
 * test looks for a problem at the expected place. Damage to media files is done after WriteTo,
 * because WriteTo fills in the good files itself. The DataTool tests run the command line on such
 * folders, and one test checks the game's own data.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "App/tolvane-data/DataCheck.h"
#include "App/tolvane-data/DataSet.h"
#include "App/tolvane-data/DataTool.h"
#include "App/tolvane-data/Placeholders.h"
#include "App/tolvane-data/UiTextKeys.h"
#include "Engine/Core/BuildInfo.h"
#include "MediaFixture.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
namespace json = boost::json;
using Tolvane::DataCheck::Problem;

namespace {

// ---- a small data folder that satisfies every invariant -----------------------------

const char* const kColumns[] = {"en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"};

// Fills all seven columns with the same text, so the placeholders of a fresh row agree in every
// language. A case then changes one column to make the languages differ.
json::object Text(const std::string& key, const std::string& text) {
  json::object row{{"textKey", key}};
  for (const char* c : kColumns) row[c] = text;
  return row;
}

// The assets by resource path, as JSON values a test may change before writing them.
struct Fixture {
  // Keyed by resource path without the file ending, as in "Json/MapTableData". Nothing reaches the
  // disk before WriteTo, so a test can remove or replace whole assets up to that call.
  std::map<std::string, json::value> assets;

  // Gives a reference into the asset, so a change made through it is written out later. It throws
  // when the asset was erased or is no longer an array, so take the rows before such a change.
  json::array& Rows(const std::string& name) { return assets.at("Json/" + name).as_array(); }
  // The row whose `keyName` member is `key`.
  json::object& Row(const std::string& name, const std::string& keyName, const json::value& key) {
    // Compares JSON values with their type: an id has to be passed as a number and a text key as a
    // string. Null rows and rows without the member are passed over, and the first match wins when
    // a key is used twice.
    for (auto& row : Rows(name))
      if (row.is_object() && row.as_object().contains(keyName) && row.as_object().at(keyName) == key)
        return row.as_object();
    // Throwing makes a misspelled key fail the test; handing back some new row would let the case
    // run without its damage.
    throw std::runtime_error("the fixture has no row " + json::serialize(key) + " in " + name);
  }
  // Finds a language row by its text key; the caller then changes or erases single columns of it,
  // such as "ko_kr".
  json::object& Text(const std::string& asset, const std::string& key) {
    return Row(asset, "textKey", json::value(key));
  }
  // Takes out the first row with this key and throws when there is none. Later rows move down by
  // one, which matters to a case that expects a position such as data[1].
  void Remove(const std::string& name, const std::string& keyName, const json::value& key) {
    json::array& rows = Rows(name);
    for (auto it = rows.begin(); it != rows.end(); ++it)
      if (it->is_object() && it->as_object().contains(keyName) && it->as_object().at(keyName) == key) {
        // erase invalidates the iterator, so the loop has to end here.
        rows.erase(it);
        return;
      }
    throw std::runtime_error("the fixture has no row " + json::serialize(key) + " in " + name);
  }

  // The JSON assets, then a picture or clip for every name the tables call for.
  void WriteTo(const TestSupport::DataFolder& folder) const {
    // WriteRequired is given the folder alone, so the tables must be on disk before it can tell
    // which pictures and clips they need.
    for (const auto& [path, value] : assets) folder.Write(path, json::serialize(value));
    MediaFixture::WriteRequired(folder.Path());
  }
};

// The tables refer to one another by id: maps name enemies 1 and 2, enemies name items 100001 and
// 100002, enemy 1 and the careers use skill type 1, and quests hand out item 100001. A new or
// renamed id has to be followed through those places and the language texts further down, or the
// tests that expect an exact number of problems fail.
Fixture Healthy() {
  Fixture f;
  json::array levels;
  // expTotal is the running sum of expUp: level 7 has expTotal 60 and expUp 10, which gives level
  // 8 its 70. The row for level 101 is needed because the table must reach beyond level 100; it
  // ends the sum with expUp 0.
  for (int lv = 1; lv <= 101; ++lv)
    levels.push_back(json::object{{"playerLv", lv}, {"expUp", lv == 101 ? 0 : 10}, {"expTotal", (lv - 1) * 10}});
  f.assets["Json/PlayerLvUpTableData"] = levels;

  // Ten head pieces sold in every tier, the starting weapon and the ammunition.
  json::array items;
  // Ids 100001 to 100010 belong to type 1 by itemId / 100000. Ten is just enough for a shop tier:
  // the thin tier case sets hiItemLv to 0 on one of them and expects a report that only 9 are
  // left.
  for (int i = 1; i <= 10; ++i)
    items.push_back(json::object{{"itemId", 100000 + i},
                                 {"type", 1},
                                 {"moneyBuy", 10},
                                 {"diamondBuy", 1},
                                 {"lowItemLv", 1},
                                 {"midItemLv", 2},
                                 {"hiItemLv", 3},
                                 {"itemAttributeIds", json::array{8, 10}},
                                 {"itemAttributeIValues", json::array{2.0, 1.0}}});
  // The starting weapon, which must exist under this very id. 608001 / 100000 = 6 has to agree
  // with type.
  items.push_back(json::object{{"itemId", 608001},
                               {"type", 6},
                               {"moneyBuy", 10},
                               {"itemAttributeIds", json::array{1, 9}},
                               {"itemAttributeIValues", json::array{6.0, 3.5}}});
  // The ammunition. Attribute 2 holds the rounds of a magazine, here 30; a row that lacks this
  // attribute is reported because its magazine counts as 0.
  items.push_back(json::object{{"itemId", 709001},
                               {"type", 7},
                               {"moneyBuy", 1},
                               {"itemAttributeIds", json::array{2}},
                               {"itemAttributeIValues", json::array{30.0}}});
  f.assets["Json/ItemTableData"] = items;

  json::array attributes;
  for (int id = 1; id <= 9; ++id) attributes.push_back(json::object{{"itemAttributeId", id}, {"rare", "common"}});
  // The one attribute here that carries a skill: skillType 1 and value 1.0 lead to the skill row
  // of level 1. A value of 11.0 finds nothing, since the skill rows end at level 10.
  attributes.push_back(json::object{{"itemAttributeId", 10}, {"value", 1.0}, {"skillType", 1}, {"rare", "rare"}});
  f.assets["Json/ItemAttributeTableData"] = attributes;

  // A picture case adds overRate 0.3 to this package, which then calls for the badge picture 30.
  f.assets["Json/StoreItemTableData"] =
      json::array{json::object{{"shopItemId", 1}, {"shopId", 1}, {"shopName", "pack"}, {"pointCount", 60}}};

  // Career 100000 is the root, the row that may have lastCareerId 0. Its lastCareerLv has to be
  // within reach for career 200000 to open; a case sets it to 101, above the top level 100, and
  // expects a report.
  f.assets["Json/CareerTableData"] = json::array{
      json::object{{"careerId", 100000},
                   {"lastCareerId", 0},
                   {"lastCareerLv", 10},
                   {"hpMax", 12},
                   {"skillTypes", json::array{1}}},
      json::object{
          {"careerId", 200000}, {"lastCareerId", 100000}, {"lastCareerLv", 20}, {"skillTypes", json::array{1}}},
  };

  json::array skills;
  // Levels 0 to 10 take skillId 1000 to 1010 in step, because a gap in the ids or a first row
  // above level 0 is a problem of its own. The level 0 row names buffer 1; in the other rows 0
  // stands for no buffer.
  for (int lv = 0; lv <= 10; ++lv)
    skills.push_back(json::object{{"skillId", 1000 + lv},
                                  {"skillType", 1},
                                  {"skillLv", lv},
                                  {"skillPoint", 1},
                                  {"physicsAtk", 2 * lv},
                                  {"selfBufferId", lv == 0 ? 1 : 0}});
  f.assets["Json/SkillTableData"] = skills;

  f.assets["Json/BufferTableData"] =
      json::array{json::object{{"bufferId", 1}, {"name", "Haste"}, {"skillLv", 1}, {"skillType", 1}, {"lifeSec", 3.0}}};

  // Enemy 1 walks the segments and enemy 2 is the boss at the end of each. Ids start at 1 because
  // 0 belongs to the player's own fighter.
  f.assets["Json/EnemyTableData"] = json::array{
      json::object{{"enemyId", 1},
                   {"hpMax", 10},
                   {"skillIds", json::array{1000}},
                   {"exp", 5},
                   {"itemDrops", json::array{100001}}},
      json::object{{"enemyId", 2}, {"hpMax", 50}, {"exp", 20}, {"itemDrops", json::array{100002}}},
  };

  // Builds a road of ten segments. The id lists of a map are JSON arrays kept as text, so "[2]" is
  // a string in the row, unlike skillIds or itemDrops of an enemy, which are real arrays.
  const auto map = [](int id, const std::string& unlocks) {
    json::object row{{"mapId", id}};
    // Segment 1 gives enemyIds01, boosId10 and itemDrop10km; segment 10 gives enemyIds91,
    // boosId100 and itemDrop100km. The enemy field carries the first number of its segment, the
    // other two the last.
    for (int s = 1; s <= 10; ++s) {
      // Room for the ten characters of a name such as enemyIds91 and the closing zero.
      char enemies[16];
      std::snprintf(enemies, sizeof enemies, "enemyIds%02d", 10 * (s - 1) + 1);
      row[enemies] = "[1]";
      row["boosId" + std::to_string(10 * s)] = 2;
      row["itemDrop" + std::to_string(10 * s) + "km"] = "[100001,100002]";
    }
    row["unlockMapIds"] = unlocks;
    return row;
  };
  // Map 1 needs no other map to open it. Map 2 does: without the "[2]" in map 1 it is reported as
  // a map the player can never walk.
  f.assets["Json/MapTableData"] = json::array{map(1, "[2]"), map(2, "[]")};

  // Quests 1001 to 1005 have runType 1 and 1006 to 1008 runType 2. Three weekly quests are the
  // fewest that pass: moving 1007 to runType 1 leaves 2 and is reported. Quest 1008 covers both
  // maps through its mapId 0; tied to map 1, it leaves map 2 without a quest.
  json::array quests;
  for (int i = 1; i <= 8; ++i)
    quests.push_back(json::object{{"questId", 1000 + i},
                                  {"runType", i <= 5 ? 1 : 2},
                                  {"questType", i == 8 ? 401 : 104},
                                  {"mapId", 0},  // the distance quest: any road
                                  {"needNumber", 10},
                                  {"money", 100},
                                  {"itemIds", json::array{100001}}});
  f.assets["Json/QuestTableData"] = quests;

  // Language texts: every screen key with placeholders for its arguments, every row's name.
  json::array table;
  // A key with two arguments gets "Text {0} {1}", a key with none gets plain "Text". Taking the
  // keys from UiTextKeys() keeps the fixture complete when a screen gains a text.
  for (const auto& k : Tolvane::DataCheck::UiTextKeys()) {
    std::string text = "Text";
    for (int i = 0; i < k.args; ++i) text += " {" + std::to_string(i) + "}";
    table.push_back(Text(std::string(k.key), text));
  }
  f.assets["Json/LanguageTable"] = table;
  f.assets["Json/LanguageEnum"] = json::array{Text("run_type_1", "Daily")};
  json::array attributeTexts, itemTexts, careerTexts, skillTexts, mapTexts, questTexts, enemyTexts;
  for (int id = 1; id <= 10; ++id) attributeTexts.push_back(Text("attribute_" + std::to_string(id), "Attribute"));
  // items was copied into its asset above, so its rows can still be read here. serialize() writes
  // a number without quotes, which gives keys such as item_608001.
  for (const auto& row : items) itemTexts.push_back(Text("item_" + json::serialize(row.at("itemId")), "Item"));
  // A career needs two texts, a name and a description, and each has a case that takes one away or
  // relies on it.
  for (const char* id : {"100000", "200000"}) {
    careerTexts.push_back(Text(std::string("career_") + id, "Career"));
    careerTexts.push_back(Text(std::string("career_content_") + id, "About the career"));
  }
  // Only the level 0 row has a name text. That is enough while careers and enemies lead to skill
  // 1000; the case in which an enemy casts 1004 directly expects skill_1004 to be reported as
  // missing.
  skillTexts.push_back(Text("skill_1000", "Strike"));
  for (int id : {1, 2}) mapTexts.push_back(Text("map_content_" + std::to_string(id), "A map"));
  for (int i = 1; i <= 8; ++i) {
    questTexts.push_back(Text("quest_" + std::to_string(1000 + i), "Quest"));
    // This key has no underscore before the id (quest_content1003), unlike career_content_200000
    // and map_content_2.
    questTexts.push_back(Text("quest_content" + std::to_string(1000 + i), "Do it"));
  }
  for (int id : {1, 2}) enemyTexts.push_back(Text("enemy_" + std::to_string(id), "Enemy"));
  f.assets["Json/LanguageAttribute"] = attributeTexts;
  f.assets["Json/LanguageItem"] = itemTexts;
  f.assets["Json/LanguageCareer"] = careerTexts;
  f.assets["Json/LanguageSkill"] = skillTexts;
  f.assets["Json/LanguageMap"] = mapTexts;
  f.assets["Json/LanguageQuest"] = questTexts;
  f.assets["Json/LanguageEnemy"] = enemyTexts;
  return f;
}

// Text for failure messages: one indented line per problem, and "(none)" for an empty list, so
// that a missing problem can be told from a message that was cut off.
std::string Describe(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += "  " + Tolvane::DataCheck::ToText(p) + "\n";
  return out.empty() ? "  (none)\n" : out;
}

// Goes through real files, so reading and parsing and the search for pictures and clips are tested
// along with the rules for the rows.
std::vector<Problem> Check(const Fixture& f) {
  TestSupport::DataFolder folder;
  f.WriteTo(folder);
  return Tolvane::DataCheck::CheckDataFolder(folder.Path());
}

// The problems at one file, key and field.
std::vector<Problem> At(const std::vector<Problem>& problems, const std::string& file, const std::string& key,
                        const std::string& field) {
  // All three parts must match exactly. An empty key or field is no wildcard: it finds only
  // problems that leave that part empty themselves.
  std::vector<Problem> out;
  for (const Problem& p : problems)
    if (p.file == file && p.key == key && p.field == field) out.push_back(p);
  return out;
}

// One way to damage the fixture, and the place and wording the checker must report for it.
struct Case {
  const char* name;
  // Runs before the files are written, so the pictures and clips follow the changed tables: an
  // added reference gets its media, and the case stays about the tables.
  std::function<void(Fixture&)> breakIt;
  // The file is the bare asset name; ExpectFinds puts "Json/" before it and ".json" after it. The
  // key is the row's own key as text, or its position from 0, such as data[2], when the row has no
  // usable key.
  std::string file, key, field;
  std::string message;  // a part of the expected message
};

// Passes when one problem at the expected place contains the message. Problems elsewhere are
// allowed, since one break may have several effects; tests that rule those out count the problems
// themselves.
void ExpectFinds(const Case& c) {
  SCOPED_TRACE(c.name);
  // Built anew for each case, so that the damage of one cannot hide or cause a problem in the
  // next.
  Fixture f = Healthy();
  c.breakIt(f);
  const std::vector<Problem> problems = Check(f);
  const std::vector<Problem> here = At(problems, "Json/" + c.file + ".json", c.key, c.field);
  // Several problems may share a file, key and field, so each message there is searched for the
  // expected part.
  bool found = false;
  for (const Problem& p : here) found = found || p.message.find(c.message) != std::string::npos;
  EXPECT_TRUE(found) << "expected Json/" << c.file << ".json [" << c.key << "] " << c.field << ": ..." << c.message
                     << "...\nfound:\n"
                     << Describe(problems);
}

// ---- the healthy folder ----------------------------------------------------------------

TEST(DataCheck, HealthyMinimalFolderHasNoProblems) {
  // The ground the other tests stand on: a count of exactly 1 after one break means something only
  // while the unbroken folder gives 0.
  const std::vector<Problem> problems = Check(Healthy());
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// ---- assets ----------------------------------------------------------------------------

TEST(DataCheck, AssetsThatTheGameCannotLoad) {
  // EnemyTableData holds two rows, data[0] and data[1], so a row pushed at the end is reported as
  // data[2]. A row that still has its key is named by it instead, as with the key 1 of the last
  // two cases.
  const Case cases[] = {
      {"missing asset", [](Fixture& f) { f.assets.erase("Json/MapTableData"); }, "MapTableData", "", "",
       "Resources load json path fail, TableData::ImportJson jsonPath = Json/MapTableData"},
      {"missing language asset", [](Fixture& f) { f.assets.erase("Json/LanguageSkill"); }, "LanguageSkill", "", "",
       "Resources load json path fail, TableData::ImportJson jsonPath = Json/LanguageSkill"},
      {"not JSON", [](Fixture& f) { f.assets["Json/BufferTableData"] = "placeholder"; }, "BufferTableData", "", "",
       "JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = {\"items\":"},
      {"an object, not an array",
       [](Fixture& f) {
         // The array sits inside an object here; the loader wants the array of rows at the top
         // level.
         f.assets["Json/StoreItemTableData"] = json::object{{"items", json::array{}}};
       },
       "StoreItemTableData", "", "", "not one JSON array of rows"},
      {"no rows", [](Fixture& f) { f.assets["Json/QuestTableData"] = json::array{}; }, "QuestTableData", "", "",
       "tempAr.Length = 0 無資料, jsonPath = Json/QuestTableData"},
      {"a row that is not an object", [](Fixture& f) { f.Rows("EnemyTableData").push_back(7); }, "EnemyTableData",
       "data[2]", "", "not a JSON object; the game cannot load this asset"},
      {"an empty row", [](Fixture& f) { f.Rows("EnemyTableData").push_back(nullptr); }, "EnemyTableData", "data[2]", "",
       "empty (null)"},
      {"a member of the wrong kind", [](Fixture& f) { f.Row("EnemyTableData", "enemyId", 1)["hpMax"] = "ten"; },
       "EnemyTableData", "1", "hpMax", "should be an integer"},
      {"a member the record lacks", [](Fixture& f) { f.Row("EnemyTableData", "enemyId", 1)["hpmax"] = 10; },
       "EnemyTableData", "1", "hpmax", "not a field of EnemyTableData"},
  };
  for (const Case& c : cases) ExpectFinds(c);
}

TEST(DataCheck, SyntaxErrorsGiveTheirPlace) {
  Fixture f = Healthy();
  // A json::value always serializes to well-formed JSON, so text with a syntax error cannot come
  // from the fixture. The asset is left out and written by hand after WriteTo.
  f.assets.erase("Json/ItemTableData");
  TestSupport::DataFolder folder;
  f.WriteTo(folder);
  folder.Write("Json/ItemTableData", "[\n{\"itemId\":608001,}\n]");
  const auto problems = At(Tolvane::DataCheck::CheckDataFolder(folder.Path()), "Json/ItemTableData.json", "", "");
  // Stops the test when the list is empty, since the next line reads its first element.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("at line 2, column 18"), std::string::npos) << problems[0].message;
}

TEST(DataCheck, BrokenFilesDoNotStopTheOthers) {
  Fixture f = Healthy();
  // WriteTo turns this into a quoted string, not an array of rows, so the skill table is refused
  // as a whole.
  f.assets["Json/SkillTableData"] = "[{";
  f.Row("QuestTableData", "questId", 1001)["itemIds"] = json::array{999999};
  const std::vector<Problem> problems = Check(f);
  // One problem for the whole unreadable file, while the quest table is still checked row by row
  // and its unknown item 999999 is found.
  EXPECT_EQ(At(problems, "Json/SkillTableData.json", "", "").size(), 1u) << Describe(problems);
  EXPECT_EQ(At(problems, "Json/QuestTableData.json", "1001", "itemIds").size(), 1u) << Describe(problems);
  // Nothing is claimed about references into the unreadable skill table.
  EXPECT_TRUE(At(problems, "Json/EnemyTableData.json", "1", "skillIds").empty()) << Describe(problems);
  // Career 100000 names skill type 1. With no skill rows to look in, a report here would only
  // repeat the damage of the other file.
  EXPECT_TRUE(At(problems, "Json/CareerTableData.json", "100000", "skillTypes").empty()) << Describe(problems);
}

TEST(DataCheck, KeysPresentAndUnique) {
  // Positions count from 0: enemy 2 without its key is data[1], and so is the first row of item
  // 100002 that its copy replaces. Text keys must be unique across the language assets, not just
  // within one, so the same key in two of them is reported at the later one.
  const Case cases[] = {
      {"a row without its key", [](Fixture& f) { f.Row("EnemyTableData", "enemyId", 2).erase("enemyId"); },
       "EnemyTableData", "data[1]", "enemyId", "the row has no enemyId"},
      {"a duplicate key",
       [](Fixture& f) {
         // A copy, not a reference: push_back may move the rows to new storage while the array
         // grows.
         json::object copy = f.Row("ItemTableData", "itemId", 100002);
         f.Rows("ItemTableData").push_back(copy);
       },
       "ItemTableData", "100002", "itemId", "used again; this row replaces the earlier one (data[1])"},
      {"a language key in two assets",
       [](Fixture& f) { f.Rows("LanguageEnemy").push_back(Text("item_608001", "Stick")); }, "LanguageEnemy",
       "item_608001", "textKey", "also in Json/LanguageItem.json"},
      {"an empty text key", [](Fixture& f) { f.Rows("LanguageEnum").push_back(Text("", "Nothing")); }, "LanguageEnum",
       "data[1]", "textKey", "the key is empty"},
  };
  for (const Case& c : cases) ExpectFinds(c);
}

// ---- the game tables -----------------------------------------------------------------------

TEST(DataCheck, EveryIdARowNamesExists) {
  // Each of the first cases points one reference at an id past the healthy rows, such as item 5,
  // enemy 3 or map 8. The last ones take away rows that the game looks up by a fixed id: those are
  // reported under the id that is gone, although no row carries it any more.
  const Case cases[] = {
      {"enemy drop", [](Fixture& f) { f.Row("EnemyTableData", "enemyId", 1)["itemDrops"] = json::array{5}; },
       "EnemyTableData", "1", "itemDrops", "item 5 has no row"},
      {"enemy skill",
       [](Fixture& f) {
         // The case looks for the report on 4242 alone and leaves open what is said about the 0.
         f.Row("EnemyTableData", "enemyId", 2)["skillIds"] = json::array{0, 4242};
       },
       "EnemyTableData", "2", "skillIds", "skill 4242 has no row"},
      {"buffer of a skill", [](Fixture& f) { f.Row("SkillTableData", "skillId", 1003)["opponentBufferId"] = 77; },
       "SkillTableData", "1003", "opponentBufferId", "buffer 77 has no row"},
      {"segment enemy", [](Fixture& f) { f.Row("MapTableData", "mapId", 1)["enemyIds41"] = "[1,3]"; }, "MapTableData",
       "1", "enemyIds41", "enemy 3 has no row"},
      {"segment boss", [](Fixture& f) { f.Row("MapTableData", "mapId", 2)["boosId70"] = 9; }, "MapTableData", "2",
       "boosId70", "boss 9 has no row"},
      {"segment without a boss", [](Fixture& f) { f.Row("MapTableData", "mapId", 2)["boosId10"] = 0; }, "MapTableData",
       "2", "boosId10", "no boss"},
      {"segment without enemies", [](Fixture& f) { f.Row("MapTableData", "mapId", 1)["enemyIds91"] = "[]"; },
       "MapTableData", "1", "enemyIds91", "no enemies"},
      {"unlocked map", [](Fixture& f) { f.Row("MapTableData", "mapId", 2)["unlockMapIds"] = "[3]"; }, "MapTableData",
       "2", "unlockMapIds", "map 3 has no row"},
      {"quest reward", [](Fixture& f) { f.Row("QuestTableData", "questId", 1006)["itemIds"] = json::array{12}; },
       "QuestTableData", "1006", "itemIds", "reward item 12 has no row"},
      {"quest map", [](Fixture& f) { f.Row("QuestTableData", "questId", 1008)["mapId"] = 8; }, "QuestTableData", "1008",
       "mapId", "map 8 has no row"},
      {"career predecessor", [](Fixture& f) { f.Row("CareerTableData", "careerId", 200000)["lastCareerId"] = 300000; },
       "CareerTableData", "200000", "lastCareerId", "predecessor 300000 has no row"},
      {"career skill type",
       [](Fixture& f) {
         f.Row("CareerTableData", "careerId", 200000)["skillTypes"] = json::array{1, 5};
       },
       "CareerTableData", "200000", "skillTypes", "skill type 5 has no skill row"},
      {"item attribute",
       [](Fixture& f) {
         // Attribute 1 exists and 11 is one past the last, so a single bad id in a list has to be
         // found beside a good one.
         f.Row("ItemTableData", "itemId", 608001)["itemAttributeIds"] = json::array{1, 11};
       },
       "ItemTableData", "608001", "itemAttributeIds", "attribute id 11 has no row"},
      {"skill of a skill attribute",
       [](Fixture& f) { f.Row("ItemAttributeTableData", "itemAttributeId", 10)["value"] = 11.0; },
       "ItemAttributeTableData", "10", "value", "no skill row of skillType 1 has skillLv 11"},
      {"skill level of a bought item",
       [](Fixture& f) {
         // The second value belongs to attribute 10, the one that carries a skill. At hiItemLv 3 a
         // value of 4.0 gives level 4 x 3 = 12, past the last skill row at level 10, while the
         // lower tiers, with 4 and 8, still find one.
         f.Row("ItemTableData", "itemId", 100003)["itemAttributeIValues"] = json::array{2.0, 4.0};
       },
       "ItemTableData", "100003", "itemAttributeIValues",
       "has the level an owned item carries, 12 (bought at hiItemLv 3);"},
      {"starting weapon", [](Fixture& f) { f.Remove("ItemTableData", "itemId", 608001); }, "ItemTableData", "608001",
       "itemId", "the starting weapon 608001 has no row"},
      {"ammunition", [](Fixture& f) { f.Remove("ItemTableData", "itemId", 709001); }, "ItemTableData", "709001",
       "itemId", "the ammunition 709001 has no row"},
      {"root career", [](Fixture& f) { f.Row("CareerTableData", "careerId", 100000)["careerId"] = 100001; },
       "CareerTableData", "100000", "careerId", "the root career 100000 has no row"},
      {"map 1", [](Fixture& f) { f.Row("MapTableData", "mapId", 1)["mapId"] = 3; }, "MapTableData", "1", "mapId",
       "map 1 has no row"},
  };
  for (const Case& c : cases) ExpectFinds(c);
}

TEST(DataCheck, RowShapesTheCodeExpects) {
  // Here the ids exist but the rows break a rule of form or number: list lengths, type against id,
  // levels without gaps, a road that can be reached. Shop tiers, weekly quests and quests per map
  // are counted over the whole table, so those reports name no row.
  const Case cases[] = {
      {"map field that is not an array", [](Fixture& f) { f.Row("MapTableData", "mapId", 1)["enemyIds11"] = "1,2"; },
       "MapTableData", "1", "enemyIds11", "\"1,2\" is not a JSON array of ids"},
      {"empty map field", [](Fixture& f) { f.Row("MapTableData", "mapId", 2).erase("unlockMapIds"); }, "MapTableData",
       "2", "unlockMapIds", "the field is empty"},
      {"attribute arrays of different lengths",
       [](Fixture& f) { f.Row("ItemTableData", "itemId", 100004)["itemAttributeIValues"] = json::array{2.0}; },
       "ItemTableData", "100004", "itemAttributeIValues", "1 value for 2 attribute ids"},
      {"an attribute id twice",
       [](Fixture& f) {
         // Two ids keep the list as long as its two values, so the repeated id is what is wrong
         // and not the length.
         f.Row("ItemTableData", "itemId", 608001)["itemAttributeIds"] = json::array{1, 1};
       },
       "ItemTableData", "608001", "itemAttributeIds", "attribute id 1 is listed twice"},
      {"item type against its id", [](Fixture& f) { f.Row("ItemTableData", "itemId", 608001)["type"] = 8; },
       "ItemTableData", "608001", "type", "the item's kind is itemId / 100000 = 6"},
      {"ammunition without rounds",
       [](Fixture& f) { f.Row("ItemTableData", "itemId", 709001)["itemAttributeIds"] = json::array{1}; },
       "ItemTableData", "709001", "itemAttributeIds", "magazine attribute (id 2) is 0"},
      {"thin shop tier", [](Fixture& f) { f.Row("ItemTableData", "itemId", 100007)["hiItemLv"] = 0; }, "ItemTableData",
       "", "hiItemLv", "only 9 items are sold in the high tier"},
      {"enemy without hit points", [](Fixture& f) { f.Row("EnemyTableData", "enemyId", 2)["hpMax"] = 0; },
       "EnemyTableData", "2", "hpMax", "hpMax 0"},
      {"enemy id 0", [](Fixture& f) { f.Row("EnemyTableData", "enemyId", 2)["enemyId"] = 0; }, "EnemyTableData", "0",
       "enemyId", "the player's own fighter"},
      {"skill levels with a gap", [](Fixture& f) { f.Remove("SkillTableData", "skillId", 1005); }, "SkillTableData",
       "1000", "skillId", "there is no row 1005"},
      {"skill starting above level 0",
       [](Fixture& f) {
         // Without row 1000 the skill runs from 1001 to 1010 with no gap, so the report is about
         // its first level, 1 instead of 0, and not about a missing row in between.
         f.Remove("SkillTableData", "skillId", 1000);
         f.Row("CareerTableData", "careerId", 100000)["skillTypes"] = json::array{};
         f.Row("CareerTableData", "careerId", 200000)["skillTypes"] = json::array{1};
       },
       "SkillTableData", "1001", "skillLv", "its first row has skillLv 1"},
      {"career depth", [](Fixture& f) { f.Row("CareerTableData", "careerId", 200000)["careerId"] = 111000; },
       "CareerTableData", "111000", "careerId", "at depth 3 (its first digit 0)"},
      {"career without a predecessor",
       [](Fixture& f) { f.Row("CareerTableData", "careerId", 200000)["lastCareerId"] = 0; }, "CareerTableData",
       "200000", "lastCareerId", "nothing unlocks this one"},
      {"successors that never open",
       [](Fixture& f) { f.Row("CareerTableData", "careerId", 100000)["lastCareerLv"] = 101; }, "CareerTableData",
       "100000", "lastCareerLv", "they can never open"},
      {"map nothing unlocks", [](Fixture& f) { f.Row("MapTableData", "mapId", 1)["unlockMapIds"] = "[]"; },
       "MapTableData", "2", "mapId", "the player can never walk it"},
      {"quest never counted", [](Fixture& f) { f.Row("QuestTableData", "questId", 1002)["questType"] = 300; },
       "QuestTableData", "1002", "questType", "counted by nothing"},
      {"kill quest on a map", [](Fixture& f) { f.Row("QuestTableData", "questId", 1002)["mapId"] = 1; },
       "QuestTableData", "1002", "mapId", "count only with mapId 0"},
      {"walk beyond 100 km", [](Fixture& f) { f.Row("QuestTableData", "questId", 1008)["needNumber"] = 1001; },
       "QuestTableData", "1008", "needNumber", "at most 1000"},
      {"a road without a map quest", [](Fixture& f) { f.Row("QuestTableData", "questId", 1008)["mapId"] = 1; },
       "QuestTableData", "", "mapId", "no distance or completion quest counts on map 2"},
      {"too few weekly quests", [](Fixture& f) { f.Row("QuestTableData", "questId", 1007)["runType"] = 1; },
       "QuestTableData", "", "runType", "only 2 weekly quests"},
  };
  for (const Case& c : cases) ExpectFinds(c);
}

TEST(DataCheck, LevelTable) {
  // The expected numbers follow from expTotal = (level - 1) * 10. Level 29 has 280, so 100 at
  // level 30 does not rise; level 7 has 60, and 60 + 12 = 72 misses the 70 of level 8. Dropping
  // the last row leaves the table ending at level 100, which is not beyond the maximum.
  const Case cases[] = {
      {"descending levels",
       [](Fixture& f) {
         auto& rows = f.Rows("PlayerLvUpTableData");
         // Row n holds level n + 1, so this swaps levels 5 and 6 and the table reads 4, 6, 5, 7.
         std::swap(rows[4], rows[5]);
       },
       "PlayerLvUpTableData", "5", "playerLv", "level 5 follows level 6"},
      {"a level missing", [](Fixture& f) { f.Remove("PlayerLvUpTableData", "playerLv", 40); }, "PlayerLvUpTableData",
       "41", "playerLv", "level 40 is missing"},
      {"too short: ends at LevelMax", [](Fixture& f) { f.Rows("PlayerLvUpTableData").pop_back(); },
       "PlayerLvUpTableData", "100", "playerLv", "must reach beyond GameConfig.LevelMax = 100"},
      {"experience not ascending", [](Fixture& f) { f.Row("PlayerLvUpTableData", "playerLv", 30)["expTotal"] = 100; },
       "PlayerLvUpTableData", "30", "expTotal", "expTotal 100 is not above the previous row's 280"},
      {"expUp against the next row", [](Fixture& f) { f.Row("PlayerLvUpTableData", "playerLv", 7)["expUp"] = 12; },
       "PlayerLvUpTableData", "7", "expUp", "60 + expUp 12 = 72, but the next row's expTotal is 70"},
      {"first row above 0 experience", [](Fixture& f) { f.Row("PlayerLvUpTableData", "playerLv", 1)["expTotal"] = -5; },
       "PlayerLvUpTableData", "1", "expTotal", "the first row's expTotal must be 0"},
  };
  for (const Case& c : cases) ExpectFinds(c);
  // Two rows in the wrong order are one problem, not a cascade of gaps and experience steps.
  Fixture f = Healthy();
  // The same swap as in the first case, now to count what the checker makes of it.
  std::swap(f.Rows("PlayerLvUpTableData")[4], f.Rows("PlayerLvUpTableData")[5]);
  const auto problems = Check(f);
  // The swap also upsets the experience totals and the step from level to level around it; an
  // exact count of 1 holds the checker to the cause alone.
  EXPECT_EQ(problems.size(), 1u) << Describe(problems);
}

// ---- language texts -----------------------------------------------------------------------

TEST(DataCheck, LanguageKeysAndColumns) {
  // Where a problem is reported depends on who needs the text. A missing screen key is reported in
  // LanguageTable, a missing name or description at the table row it belongs to, and an empty
  // column at the language row itself. The last case takes row 0 of LanguageTable for bv_armor, so
  // it relies on that key being the first in UiTextKeys().
  const Case cases[] = {
      {"a screen's key", [](Fixture& f) { f.Remove("LanguageTable", "textKey", json::value("fighting_arms")); },
       "LanguageTable", "fighting_arms", "textKey", "missing, so the game shows the key itself (ammunition text"},
      {"an item's name", [](Fixture& f) { f.Remove("LanguageItem", "textKey", json::value("item_100009")); },
       "ItemTableData", "100009", "Name", "item_100009 is missing (it belongs in Json/LanguageItem.json)"},
      {"a quest's description",
       [](Fixture& f) { f.Remove("LanguageQuest", "textKey", json::value("quest_content1003")); }, "QuestTableData",
       "1003", "Text", "quest_content1003 is missing"},
      {"a career's description",
       [](Fixture& f) { f.Remove("LanguageCareer", "textKey", json::value("career_content_200000")); },
       "CareerTableData", "200000", "Text", "career_content_200000 is missing"},
      {"the name of a skill a career teaches",
       [](Fixture& f) { f.Remove("LanguageSkill", "textKey", json::value("skill_1000")); }, "SkillTableData", "1000",
       "Name", "skill_1000 is missing"},
      {"the name of a skill an enemy casts",
       [](Fixture& f) { f.Row("EnemyTableData", "enemyId", 2)["skillIds"] = json::array{1004}; }, "SkillTableData",
       "1004", "Name", "skill_1004 is missing"},
      {"a map's description", [](Fixture& f) { f.Remove("LanguageMap", "textKey", json::value("map_content_2")); },
       "MapTableData", "2", "Content", "map_content_2 is missing"},
      {"a missing column", [](Fixture& f) { f.Text("LanguageEnemy", "enemy_2")["ko_kr"] = ""; }, "LanguageEnemy",
       "enemy_2", "ko_kr", "no Korean text"},
      {"an absent column", [](Fixture& f) { f.Text("LanguageItem", "item_608001").erase("pt_br"); }, "LanguageItem",
       "item_608001", "pt_br", "no Portuguese text"},
      {"a language never offered", [](Fixture& f) { f.Rows("LanguageTable")[0].as_object()["id_id"] = ""; },
       "LanguageTable", "bv_armor", "id_id", "Indonesian is never offered"},
  };
  for (const Case& c : cases) ExpectFinds(c);
}

TEST(DataCheck, Placeholders) {
  // Two rules overlap here: an index must be below the number of arguments the game passes, so one
  // argument allows {0} only, and the columns must use the same placeholders as en_us.
  // fighting_walk reads "Text {0} {1}" in the fixture, so "{1} km" in a single column breaks the
  // second rule without breaking the first.
  const Case cases[] = {
      {"beyond the arguments", [](Fixture& f) { f.Text("LanguageTable", "fight_text_move")["ja_jp"] = "{0} km {1}"; },
       "LanguageTable", "fight_text_move", "ja_jp", "{1} is beyond the 1 argument the game passes"},
      {"three arguments of the career line",
       [](Fixture& f) { f.Text("LanguageTable", "bv_up_info_val")["en_us"] = "{0} +{1} ({2}) {3}"; }, "LanguageTable",
       "bv_up_info_val", "en_us", "{3} is beyond the 3 arguments"},
      {"different in one column", [](Fixture& f) { f.Text("LanguageTable", "fighting_walk")["zh_cn"] = "{1} km"; },
       "LanguageTable", "fighting_walk", "zh_cn", "placeholders {1} differ from en_us's {0} {1}"},
      {"a malformed format", [](Fixture& f) { f.Text("LanguageTable", "equip_sell_get")["pt_br"] = "+{0 moedas"; },
       "LanguageTable", "equip_sell_get", "pt_br", "not a valid format"},
      {"a placeholder in a text shown as written",
       [](Fixture& f) { f.Text("LanguageTable", "message_gain")["zh_tw"] = "領取 {0}"; }, "LanguageTable",
       "message_gain", "zh_tw", "holds {0}, but the game shows it as written"},
      {"a placeholder in a name", [](Fixture& f) { f.Text("LanguageItem", "item_608001")["en_us"] = "Stick {0}"; },
       "LanguageItem", "item_608001", "en_us", "holds {0}"},
      {"a key the code does not read, unlike in its columns",
       [](Fixture& f) { f.Text("LanguageEnum", "run_type_1")["ko_kr"] = "{0}"; }, "LanguageEnum", "run_type_1", "ko_kr",
       "differ from en_us's none"},
  };
  for (const Case& c : cases) ExpectFinds(c);
  // Fewer placeholders than arguments is fine, and "{{" is a brace.
  Fixture f = Healthy();
  // Reads as an opening brace, the placeholder {1} and a closing brace, so {1} = 5 would show "{5}
  // km". It is written to every column, because a change in one alone would be reported as a
  // difference from en_us.
  for (const char* c : kColumns) f.Text("LanguageTable", "fighting_walk")[c] = "{{{1}}} km";
  const auto problems = Check(f);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(DataCheck, ReadFormat) {
  using Tolvane::DataCheck::ReadFormat;
  // Gives the placeholder numbers expected from each text and whether it is well formed. After the
  // number, spaces, a comma with a width (also negative) and a colon with a format are accepted:
  // {2, -3:X2} is placeholder 2. A space before the number, a lone closing brace and a comma
  // without a width are errors.
  struct {
    const char* text;
    std::set<int> indices;
    bool valid;
  } const cases[] = {
      {"plain", {}, true},    {"{0} and {1}", {0, 1}, true}, {"{1:00}% {0,5} {2, -3:X2}", {0, 1, 2}, true},
      {"{{0}} {{", {}, true}, {"{0 } ok", {0}, true},        {"{ 0}", {}, false},
      {"{0", {}, false},      {"a } b", {}, false},          {"{x}", {}, false},
      {"{0,} ", {}, false},
  };
  for (const auto& c : cases) {
    const auto shape = ReadFormat(c.text);
    // Checked for malformed texts too, where the set must come back empty.
    EXPECT_EQ(shape.indices, c.indices) << c.text;
    // An empty error string is how ReadFormat says that the text is well formed.
    EXPECT_EQ(shape.error.empty(), c.valid) << c.text << ": " << shape.error;
  }
}

// ---- the program -----------------------------------------------------------------------------

struct ToolRun {
  int code;
  std::string out, err;
};

// Calls the program's Main in this process with string streams, so a test can look at exit code,
// output and errors apart. The arguments start after the program name.
ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = Tolvane::DataTool::Main(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(DataTool, ReportsOneLinePerProblemAndExitsNonZero) {
  Fixture f = Healthy();
  f.Row("EnemyTableData", "enemyId", 1)["itemDrops"] = json::array{5};
  // Skill 1000 refers to buffer 1 in the table removed here. As the total of 2 problems below
  // shows, that reference is not reported on top of the missing asset.
  f.assets.erase("Json/BufferTableData");
  TestSupport::DataFolder folder;
  f.WriteTo(folder);
  const ToolRun r = Tool({"check", folder.Path()});
  EXPECT_EQ(r.code, Tolvane::DataTool::kExitProblems);
  // This line carries no key or field, since the whole asset is missing; the enemy line after it
  // shows the full form, with the key in brackets and then the field.
  EXPECT_NE(r.out.find("Json/BufferTableData.json: Resources load json path fail, TableData::ImportJson jsonPath = "
                       "Json/BufferTableData\n"),
            std::string::npos)
      << r.out;
  // The leading line break makes sure that the problem starts a line of its own.
  EXPECT_NE(r.out.find("\nJson/EnemyTableData.json [1] itemDrops: item 5 has no row in ItemTableData"),
            std::string::npos)
      << r.out;
  // The 19 assets are ten game tables and nine language assets. The missing buffer table is still
  // counted, so the number tells what was expected and not what was read.
  EXPECT_NE(r.out.find("\n2 problems in 2 files (19 assets, "), std::string::npos) << r.out;
}

TEST(DataTool, CleanFolderAndTheDataOption) {
  TestSupport::DataFolder folder;
  Healthy().WriteTo(folder);
  // The folder is given by option and ahead of the command here; the other tests pass it after
  // "check".
  const ToolRun r = Tool({"--data", folder.Path(), "check"});
  EXPECT_EQ(r.code, Tolvane::DataTool::kExitOk) << r.out;
  // rfind with position 0 matches only at the very start, so nothing may be printed before this
  // sentence.
  EXPECT_EQ(r.out.rfind("No problems found (19 assets, ", 0), 0u) << r.out;
  EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(DataTool, CommandLineMistakes) {
  TestSupport::TempDir empty;
  TestSupport::TempDir jsonInside;
  fs::create_directories(jsonInside.Path());
  // The table lies directly in the folder, with no Json folder around it. That is what a user gets
  // by naming the Json folder in place of its parent, and the tool answers it with a message of
  // its own.
  std::ofstream(jsonInside.File("ItemTableData.json")) << "[]";
  // Mistakes on the command line end with code 2, before a folder is checked.
  struct {
    std::vector<std::string> args;
    int code;
    const char* err;
  } const cases[] = {
      {{}, 2, "no command given"},
      {{"verify"}, 2, "unknown command \"verify\""},
      {{"check", "a", "b"}, 2, "too many arguments"},
      {{"check", "--quick"}, 2, "unknown option --quick"},
      {{"check", "--data"}, 2, "--data needs a path"},
      {{"check", empty.File("nowhere")}, 2, "is not a folder"},
      {{"check", empty.Path()}, 2, "holds no Json folder"},
      {{"check", jsonInside.Path()}, 2, "looks like the Json folder itself"},
  };
  for (const auto& c : cases) {
    const ToolRun r = Tool(c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // Complaints belong on the error stream; the output stays empty, so a caller that reads it
    // takes no message for a result.
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // Asking for help is no mistake: it ends with 0 and writes to the output.
  const ToolRun help = Tool({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: tolvane-data check [DIR] [--data PATH]"), std::string::npos);
}

// ---- pictures and clips -----------------------------------------------------------------

// The problems at one file, with a message containing `part`.
bool FindsAt(const std::vector<Problem>& problems, const std::string& file, const std::string& part) {
  // Problems with pictures and clips concern a file and not a row, so a problem that names a row
  // key does not count here even when file and message fit.
  for (const Problem& p : problems)
    if (p.file == file && p.key.empty() && p.message.find(part) != std::string::npos) return true;
  return false;
}

TEST(DataCheck, EveryPictureAndClipTheScreensAskFor) {
  // Each case writes a complete folder, takes one file away and expects that single problem. The
  // place reported can differ from the file removed: the fixture's music is Lobby.wav, but the
  // checker asks for Lobby.ogg. The badge case first sets overRate to 0.3, so that 0.3 x 100 = 30
  // becomes a picture the tables call for.
  struct {
    const char* name;
    std::function<void(Fixture&)> change;  // to the tables, before the files are written
    const char* removed;                   // then this file is taken away
    const char* file;                      // where the problem is reported
    const char* message;
  } const cases[] = {
      {"enemy picture", nullptr, "Sprites/Enemy/2.png", "Sprites/Enemy/2.png",
       "missing: the picture of enemy 2 (EnemyList); the game draws a placeholder"},
      {"item picture", nullptr, "Sprites/Item/608001.png", "Sprites/Item/608001.png", "the picture of item 608001"},
      {"career portrait", nullptr, "Sprites/Career/200000.png", "Sprites/Career/200000.png",
       "the portrait of career 200000 (CareerRoleDict)"},
      {"closed career card", nullptr, "Sprites/JobCard/Off/100000.png", "Sprites/JobCard/Off/100000.png",
       "(JobCardOff)"},
      {"map picture", nullptr, "Sprites/Map/2.png", "Sprites/Map/2.png", "the picture of map 2 (MapList)"},
      {"empty map entry", nullptr, "Sprites/Map/0.png", "Sprites/Map/0.png", "the empty entry 0 of the map list"},
      {"fight background", nullptr, "Sprites/MapBg/1.png", "Sprites/MapBg/1.png", "the fight background of map 1"},
      {"empty element entry", nullptr, "Sprites/Element/0.png", "Sprites/Element/0.png",
       "entry 0 of the element icons"},
      {"crit digit", nullptr, "Sprites/Number/Crit/9.png", "Sprites/Number/Crit/9.png", "the digit 9 (NumberList)"},
      {"shop tier backdrop", nullptr, "Sprites/ShopBg/High.png", "Sprites/ShopBg/High.png", "the High shop tier"},
      {"store package", nullptr, "Sprites/Store/1.png", "Sprites/Store/1.png", "store package 1"},
      {"bonus badge keyed by the share times 100",
       [](Fixture& f) { f.Row("StoreItemTableData", "shopItemId", 1)["overRate"] = 0.3; }, "Sprites/Percentage/30.png",
       "Sprites/Percentage/30.png", "the bonus badge 30 of store package 1 (PercentageDict)"},
      {"widget border", nullptr, "Sprites/UI/panel.border", "Sprites/UI/panel.border",
       "missing: the slicing border of the widget panel; the game stretches the whole picture"},
      {"equipment slot", nullptr, "Sprites/UI/slot_10.png", "Sprites/UI/slot_10.png", "the empty equipment slot 10"},
      {"effect", nullptr, "Sprites/Effect/muzzle/0.png", "Sprites/Effect/muzzle/0.png", "the muzzle effect"},
      {"sound", nullptr, "Audio/Sound/Reload.wav", "Audio/Sound/Reload.wav",
       "missing: the sound Reload; the game plays nothing there"},
      {"music, named as an OGG", nullptr, "Audio/Music/Lobby.wav", "Audio/Music/Lobby.ogg", "missing: the music Lobby"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f = Healthy();
    // A nullptr in the table makes an empty function, and calling one would throw.
    if (c.change) c.change(f);
    TestSupport::DataFolder folder;
    f.WriteTo(folder);
    // remove() returns false for a file that was not there. The fixture would then never have
    // written it, and the case would not be testing the loss of this file.
    ASSERT_TRUE(fs::remove(fs::path(folder.Path()) / c.removed));
    const std::vector<Problem> problems = Tolvane::DataCheck::CheckDataFolder(folder.Path());
    EXPECT_TRUE(FindsAt(problems, c.file, c.message)) << Describe(problems);
    // Also shows that WriteTo supplied all the other media, since one more missing file would
    // raise the count.
    EXPECT_EQ(problems.size(), 1u) << Describe(problems);
  }
}

// One of the game's own clips with its last part cut off.
std::string ShortOgg() {
  // Needs Lobby.ogg in the game's source data, unlike the other damaged files of the test, which
  // are made from the fixture's bytes or written out in the table.
  const std::string ogg = TestSupport::Bytes(std::string(Engine::BuildInfo::SourceDataDir) + "/Audio/Music/Lobby.ogg");
  // An Ogg Vorbis stream has its headers at the front. The first two thirds keep them, so the file
  // is still recognised as Vorbis and fails for its missing end.
  return ogg.substr(0, ogg.size() * 2 / 3);
}

TEST(DataCheck, PicturesClipsAndBordersThatCannotBeRead) {
  const std::string png = MediaFixture::Png(), wav = MediaFixture::Wav();
  std::string adpcm = wav;
  // In a WAV file 12 bytes of RIFF header and 8 bytes of chunk header come before the tag, so its
  // low byte is at 20. The rest stays a well-formed WAV, and the message has to name format 2.
  adpcm[20] = 2;  // the format tag
  // The byte strings are damaged in one respect each, so the message has to tell the reasons
  // apart. In the border cases, 99999999999 does not fit a 32-bit integer, and two borders of 48
  // use up the whole 96 pixels of the picture.
  struct {
    const char* name;
    const char* file;
    std::string bytes;
    const char* message;
  } const cases[] = {
      {"not a PNG", "Sprites/Item/100001.png", "hello", "cannot be read: not a PNG picture"},
      {"a PNG cut short", "Sprites/Enemy/1.png", png.substr(0, png.size() / 2), "cannot be read: a damaged PNG"},
      {"a WAV cut short", "Audio/Sound/Pay.wav", wav.substr(0, wav.size() - 40), "a WAV file cut short"},
      {"a WAV the mixer does not play", "Audio/Sound/Fire.wav", adpcm, "a WAV file in format 2"},
      {"not a WAV", "Audio/Sound/Undo.wav", "RIFX", "not a WAV file"},
      {"an OGG that is not Vorbis", "Audio/Music/Shop.ogg", std::string(5000, 'x'), "cannot be read: not "},
      {"an SVG without a size", "Sprites/UI/badge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>",
       "an SVG without a width and height"},
      {"three border sizes", "Sprites/UI/tab.border", "8 8 8", "does not hold four border sizes"},
      {"a negative border", "Sprites/UI/tooltip.border", "8 -1 8 8", "a negative border size"},
      {"a border out of range", "Sprites/UI/tab.border", "99999999999 8 8 8", "a border size out of range"},
      {"an OGG cut short", "Audio/Music/Shop.ogg", ShortOgg(), "an OGG file cut short"},
      {"borders wider than the picture", "Sprites/UI/button.border", "48 8 48 8",
       "the borders (48 8 48 8) leave no middle in the 96x96 picture"},
      {"a border without its picture", "Sprites/UI/frame.border", "8 8 8 8", "a slicing border without its picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::DataFolder folder;
    Healthy().WriteTo(folder);
    // Written after WriteTo: it replaces the good file of that name or, like frame.border, adds
    // one that has no picture beside it.
    MediaFixture::Write(fs::path(folder.Path()) / c.file, c.bytes);
    const std::vector<Problem> problems = Tolvane::DataCheck::CheckDataFolder(folder.Path());
    EXPECT_TRUE(FindsAt(problems, c.file, c.message)) << Describe(problems);
    // A damaged file must give its one reason and not be reported as missing as well.
    EXPECT_EQ(problems.size(), 1u) << Describe(problems);
  }
  // frames 0 and 2 of an effect: the gap is reported where frame 1 belongs
  TestSupport::DataFolder folder;
  Healthy().WriteTo(folder);
  // Frame 0 comes from WriteTo. The highest number, 2, makes the effect three frames long, so the
  // report says frame 1 of 3 and names a file that does not exist.
  MediaFixture::Write(fs::path(folder.Path()) / "Sprites/Effect/hit/2.png", png);
  const std::vector<Problem> problems = Tolvane::DataCheck::CheckDataFolder(folder.Path());
  EXPECT_TRUE(FindsAt(problems, "Sprites/Effect/hit/1.png", "missing: frame 1 of 3")) << Describe(problems);
  EXPECT_EQ(problems.size(), 1u) << Describe(problems);
}

TEST(DataTool, ReportsAMissingPictureByItsPath) {
  Fixture f = Healthy();
  TestSupport::DataFolder folder;
  f.WriteTo(folder);
  fs::remove(fs::path(folder.Path()) / "Sprites/Enemy/2.png");
  const ToolRun r = Tool({"check", folder.Path()});
  EXPECT_EQ(r.code, Tolvane::DataTool::kExitProblems);
  // A problem with a picture starts with its path and goes straight on to the message, without the
  // key and field that a table problem shows.
  EXPECT_EQ(r.out.rfind("Sprites/Enemy/2.png: missing: the picture of enemy 2 (EnemyList)", 0), 0u) << r.out;
  // The closing line uses the singular for a count of one.
  EXPECT_NE(r.out.find("\n1 problem in 1 file (19 assets, "), std::string::npos) << r.out;
}

// ---- the game's own data --------------------------------------------------------------------

// Skipped while data/Json is being authored: while an asset is missing, or before the
// language texts are written (LanguageTable holds none of the screens' keys yet).
TEST(DataCheck, TheGameDataHasNoProblems) {
  const fs::path data = Engine::BuildInfo::SourceDataDir;
  std::string absent;
  // Gathers the absent assets first, so the skip message lists all of them and not just the first.
  for (const std::string& path : Tolvane::DataCheck::AssetPaths())
    if (!fs::exists(data / (path + ".json"))) absent += " " + path;
  if (!absent.empty()) GTEST_SKIP() << "data/Json is still being authored; it lacks" << absent;
  std::ifstream in(data / "Json/LanguageTable.json", std::ios::binary);
  // Read as plain text and not parsed, so a table with a syntax error still gets past this point
  // and is reported by the checker below.
  const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool anyScreenKey = false;
  // The quotes around the key keep it from matching inside a longer one. One key found is enough
  // to run the full check, so half-written texts are reported and not skipped.
  for (const auto& k : Tolvane::DataCheck::UiTextKeys())
    anyScreenKey = anyScreenKey || table.find("\"" + std::string(k.key) + "\"") != std::string::npos;
  if (!anyScreenKey)
    GTEST_SKIP() << "data/Json is still being authored: its language texts are not written yet (LanguageTable.json "
                    "holds none of the screens' keys)";

  const std::vector<Problem> problems = Tolvane::DataCheck::CheckDataFolder(data.string());
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems in " << data << ":\n" << Describe(problems);
}

}  // namespace

// ---- recoloured backgrounds and figures -------------------------------------------------

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// A picture of shapes on a transparent (or opaque) ground: a disc and a bar in the
// "disc" layout, three stripes and a corner block in the "stripes" layout.
std::string Drawn(const std::string& layout, Rgb ink, Rgb ground, bool transparent, int w = 96, int h = 128) {
  // Four bytes per pixel: red, green, blue and opacity. The cast makes the product size_t from the
  // first factor on, so it is not computed as int.
  std::vector<png_byte> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool on = false;
      // The disc has radius 20 (20 x 20 = 400) around (30, 40), and the bar lies below and to the
      // right of it. For the other layout the picture is cut into bands 12 rows high and each
      // third one is inked: row 40 is in band 3 and inked, row 50 in band 4 and not. Any name but
      // "disc" gives that second layout.
      if (layout == "disc")
        on = (x - 30) * (x - 30) + (y - 40) * (y - 40) < 400 || (x > 50 && x < 80 && y > 70 && y < 120);
      else
        on = (y / 12) % 3 == 0 || (x < 20 && y < 20);
      const Rgb c = on ? ink : ground;
      // Pixels lie row by row: with a width of 96, the pixel at x = 2, y = 1 starts at byte (96 +
      // 2) * 4 = 392.
      png_byte* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      // Ink is always opaque. On a transparent ground the opacity alone already traces the shape,
      // while the ground keeps its colour values underneath.
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = on || !transparent ? 255 : 0;
    }
  return MediaFixture::EncodePng(px, w, h);
}

constexpr Rgb kBlue{40, 80, 220}, kRed{230, 60, 40}, kNight{10, 12, 30}, kSand{240, 210, 150};

}  // namespace

TEST(DataCheck, ARoadWhosePicturesAreAnothersRecolouredIsRefused) {
  // In the first case both ink and ground change, so no pixel keeps its colour and only the
  // arrangement of the shapes can give the copy away. The last case turns this round: the colours
  // are the same on both maps and the shapes differ, which must pass.
  struct {
    const char* name;
    std::string bg1, bg2, enemy1, enemy2;
    const char* file;     // where the problem is, or nothing when there is none
    const char* message;  // a part of it
  } const cases[] = {
      {"a background recoloured", Drawn("disc", kBlue, kNight, false), Drawn("disc", kRed, kSand, false), "", "",
       "Sprites/MapBg/2.png", "a recolour of Sprites/MapBg/1.png"},
      {"a figure recoloured", "", "", Drawn("disc", kBlue, kNight, true), Drawn("disc", kRed, kNight, true),
       "Sprites/Enemy/2.png", "a recolour of Sprites/Enemy/1.png"},
      {"compositions of their own", Drawn("disc", kBlue, kNight, false), Drawn("stripes", kBlue, kNight, false),
       Drawn("disc", kBlue, kNight, true), Drawn("stripes", kBlue, kNight, true), nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f = Healthy();
    // Map 2 walks enemy 2 only, so each map has a figure of its own to compare.
    for (int s = 1; s <= 10; ++s) {
      char key[16];
      // Gives enemyIds01 to enemyIds91, the same names that Healthy() uses.
      std::snprintf(key, sizeof key, "enemyIds%02d", 10 * (s - 1) + 1);
      f.Row("MapTableData", "mapId", 1)[key] = "[1]";
      // The fixture has enemy 2 as the boss on both maps. Map 1 gets enemy 1 instead, so that
      // enemy 2 appears on map 2 alone.
      f.Row("MapTableData", "mapId", 1)["boosId" + std::to_string(10 * s)] = 1;
      f.Row("MapTableData", "mapId", 2)[key] = "[2]";
    }
    TestSupport::DataFolder folder;
    f.WriteTo(folder);
    const fs::path root(folder.Path());
    // The drawn pictures go over those that WriteTo made, so this has to come after it. Where a
    // case gives no picture, the one from WriteTo stays.
    if (!c.bg1.empty()) MediaFixture::Write(root / "Sprites/MapBg/1.png", c.bg1);
    if (!c.bg2.empty()) MediaFixture::Write(root / "Sprites/MapBg/2.png", c.bg2);
    if (!c.enemy1.empty()) MediaFixture::Write(root / "Sprites/Enemy/1.png", c.enemy1);
    if (!c.enemy2.empty()) MediaFixture::Write(root / "Sprites/Enemy/2.png", c.enemy2);
    const std::vector<Problem> problems = Tolvane::DataCheck::CheckDataFolder(folder.Path());
    // A null file marks the case in which the folder has to pass.
    if (c.file) {
      EXPECT_TRUE(FindsAt(problems, c.file, c.message)) << Describe(problems);
      // The copy is reported once, at the second map's picture, with the first named in the
      // message; the original gets no report of its own.
      EXPECT_EQ(problems.size(), 1u) << Describe(problems);
    } else {
      EXPECT_TRUE(problems.empty()) << Describe(problems);
    }
  }
}
