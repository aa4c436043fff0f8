// tolvane-sim: its command line, its reports, the reference character, and
// that a save is changed only when asked.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <map>
#include <sstream>

#include "App/tolvane-sim/SimTool.h"
#include "TestSupport.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/FightingTestData.h"
#include "Tolvane/Skill/SkillService.h"

using namespace Tolvane;

namespace {

// Runs the simulator's entry point inside the test process, against a temporary data folder and a
// temporary directory for saves, and judges it by exit code, the two text streams and the stored
// contents of the save. The tests share one pattern: build a save if one is needed, take a
// snapshot of its keys and values, run a command line, then compare messages, JSON or a second
// snapshot. Each run clears the streams, so earlier output has to be copied or parsed before the
// next one. One test also applies a character directly and reads the result back from the
// services.
class SimTool : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  TestSupport::TempDir dir;
  std::ostringstream out, err;

  // The tables have to exist before the test body, because Run points --data at this folder on
  // every call.
  void SetUp() override { FightingTestData::WriteTables(data); }

  // Puts --data in front of the given arguments and clears both streams first, so out and err hold
  // the text of the latest run alone.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.insert(args.begin(), {"--data", data.Path()});
    return Sim::Main(args, out, err, Engine::OpenSave);
  }
  // Needs a run with --json: parse throws on any other text. The object is returned by value, so
  // it outlives the parsed temporary and later runs.
  boost::json::object Json() { return boost::json::parse(out.str()).as_object(); }
  // Reads through its own store, which is closed again on return, so the next run finds the file
  // free. A map makes two snapshots comparable with ==, covering added, removed and changed keys
  // alike.
  static std::map<std::string, std::string> SaveContents(const std::string& path) {
    auto store = Engine::OpenSqliteStore(path);
    std::map<std::string, std::string> contents;
    for (const auto& key : store->Keys()) contents[key] = store->Get(key);
    return contents;
  }
  // A save with a player who has played a little.
  std::string MakeSave() {
    const std::string path = dir.File("save.db");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_EQ(Run({"--save", path, "--write", "--km", "1", "--seed", "1", "--name", "Ann"}), 0) << err.str();
    return path;
  }
};

}  // namespace

TEST_F(SimTool, HelpExplainsTheOptions) {
  EXPECT_EQ(Run({"--help"}), 0);
  // Besides the option names, the list holds phrases from the explanation of the report, so help
  // that lists options alone would fail.
  for (const char* word :
       {"--map", "--km", "--walks", "--seed", "--career", "--career-level", "--skills", "--equip", "--profile", "--log",
        "--lang", "--json", "--data", "--save", "--write", "median", "death rate", "experience per simulated hour"})
    EXPECT_NE(out.str().find(word), std::string::npos) << word;
}

TEST_F(SimTool, ACommandLineThatCannotBeReadExitsTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Covers an unknown option, a value that is no number, a missing value, a value out of range, an
  // option that depends on another, and an unreadable file. Each message repeats the offending
  // text where there is one.
  const Case cases[] = {
      {{"--frobnicate"}, "tolvane-sim: unknown option --frobnicate (see --help)\n"},
      {{"--km", "ten"}, "tolvane-sim: --km needs a whole number, not ten\n"},
      {{"--walks"}, "tolvane-sim: --walks needs a value\n"},
      {{"--walks", "0"}, "tolvane-sim: --walks needs a count of 1 or more\n"},
      {{"--write"}, "tolvane-sim: --write needs --save PATH\n"},
      {{"--skills", "2001"},
       "tolvane-sim: --skills takes all:LEVEL or SKILL:LEVEL,... with levels 0 to 10, not 2001\n"},
      {{"--skills", "all:11"},
       "tolvane-sim: --skills takes all:LEVEL or SKILL:LEVEL,... with levels 0 to 10, not all:11\n"},
      {{"--lang", "fr_fr"}, "tolvane-sim: unknown language fr_fr (en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id)\n"},
      {{"--profile", "/nonexistent/profile"}, "tolvane-sim: cannot read the profile /nonexistent/profile\n"},
  };
  for (const Case& c : cases) {
    // Usage errors have an exit code of their own, kExitUsage; a well-formed request that fails
    // later gives kExitFailed.
    EXPECT_EQ(Run(c.args), Sim::kExitUsage) << c.args[0];
    EXPECT_EQ(err.str(), c.message);
    // Errors go to the error stream only, so a script that reads the report never gets half of
    // one.
    EXPECT_TRUE(out.str().empty());
  }
}

TEST_F(SimTool, BadMapsAndDistancesFailWithTheServicesTextsAndLeaveTheSaveAlone) {
  const std::string path = MakeSave();
  const auto before = SaveContents(path);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // These arguments are well formed and fail only once the services look at them. Zero and
  // negative distances share one text, while 101 is past the end of the map and its text adds the
  // limit of 100.
  const Case cases[] = {
      {{"--map", "77"}, "tolvane-sim: Can not find map, mapId = 77\n"},
      {{"--km", "0"}, "tolvane-sim: MapService::GetMapEnemyIds() kmEnd  = 0\n"},
      {{"--km", "-5"}, "tolvane-sim: MapService::GetMapEnemyIds() kmEnd  = -5\n"},
      {{"--km", "101"}, "tolvane-sim: MapService::GetMapEnemyIds() kmEnd  = 101, a map has 100 km\n"},
      {{"--equip", "123"}, "tolvane-sim: Can not find item, tableName = ItemTableData, itemId = 123\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // With --save and --write present the run has leave to change the file, which is what makes
    // the unchanged snapshot below mean something.
    args.insert(args.end(), {"--save", path, "--write"});
    EXPECT_EQ(Run(args), Sim::kExitFailed) << c.args[1];
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(SaveContents(path), before);
  }
  // Map 2 exists, unlike map 77, but this save has only map 1 unlocked. The refusal depends on
  // --write: the same map without it succeeds below.
  EXPECT_EQ(Run({"--map", "2", "--save", path, "--write"}), Sim::kExitFailed);
  EXPECT_EQ(err.str(), "tolvane-sim: map 2 is not unlocked in this save (unlocked: 1)\n");
  EXPECT_EQ(SaveContents(path), before);
  EXPECT_EQ(Run({"--map", "2", "--save", path, "--km", "1"}), 0) << err.str();  // a copy may walk it
  // Without --write a path with no file is an error. With --write the same situation creates a
  // save, which is how MakeSave gets its file.
  EXPECT_EQ(Run({"--save", dir.File("none.db")}), Sim::kExitFailed);
  EXPECT_EQ(err.str(), "tolvane-sim: no save at " + dir.File("none.db") + "\n");
}

TEST_F(SimTool, JsonReportsEveryWalkAndTheSummary) {
  // ASSERT stops the test here on failure, since parsing an empty report would throw and hide the
  // message in err.
  ASSERT_EQ(Run({"--walks", "4", "--km", "12", "--seed", "8", "--json"}), 0) << err.str();
  const auto json = Json();
  const auto& walks = json.at("walks").as_array();
  ASSERT_EQ(walks.size(), 4u);
  int deaths = 0;
  for (const auto& value : walks) {
    const auto& w = value.as_object();
    const std::string end(w.at("endType").as_string());
    const int64_t km = w.at("kmReached").as_int64();
    const int64_t kills = w.at("kills").as_int64();
    EXPECT_TRUE(end == "EndMapLavel" || end == "Dead") << end;
    deaths += end == "Dead";
    // A walk that ends Dead at km 7 has 6 kills, as the seventh encounter was lost; a walk that
    // survives has all 12. The drops on the next line follow the same count.
    EXPECT_EQ(kills, end == "Dead" ? km - 1 : 12);                            // every encounter but a fatal one was won
    EXPECT_EQ(static_cast<int64_t>(w.at("drops").as_array().size()), kills);  // every enemy here drops an item
    // A lower bound only: 6 kills must bring at least 30 exp.
    EXPECT_GE(w.at("exp").as_int64(), 5 * kills);
    EXPECT_GT(w.at("simulatedSeconds").as_double(), 0);
    EXPECT_FALSE(w.at("timedOut").as_bool());
  }
  const auto& summary = json.at("summary").as_object();
  EXPECT_EQ(summary.at("walks").as_int64(), 4);
  EXPECT_EQ(summary.at("seed").as_int64(), 8);
  // Dividing by 4.0 keeps the fraction, so one death in four walks gives 0.25. to_number accepts a
  // value that was parsed as an integer as well as a double, where as_double would not.
  EXPECT_DOUBLE_EQ(summary.at("deathRate").to_number<double>(), deaths / 4.0);
  EXPECT_TRUE(summary.at("kmReached").as_object().contains("median"));
  EXPECT_GT(summary.at("expPerHour").to_number<double>(), 0);

  // The same seed plays the same walks.
  const std::string first = out.str();
  // The first report was copied because Run clears out. The whole text is compared, so any value
  // that varied between runs, such as a wall-clock time, would break this.
  ASSERT_EQ(Run({"--walks", "4", "--km", "12", "--seed", "8", "--json"}), 0);
  EXPECT_EQ(out.str(), first);
}

TEST_F(SimTool, TextReportAndTheCombatLogInTheChosenLanguage) {
  ASSERT_EQ(Run({"--km", "1", "--seed", "3", "--log", "--lang", "zh_tw"}), 0) << err.str();
  const std::string text = out.str();
  // The log lines come in the chosen language, while the summary checked at the end of the test
  // stays English.
  EXPECT_NE(text.find("第 1 公里\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Player 攻擊，"), std::string::npos) << text;
  EXPECT_NE(text.find("被擊敗\n"), std::string::npos) << text;
  EXPECT_NE(text.find("結束\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("walk 1: "), std::string::npos);
  EXPECT_NE(text.find("exp per simulated hour"), std::string::npos);
}

TEST_F(SimTool, AWalkThatRunsTooLongIsLeft) {
  // The limit is in simulated hours: 0.001 x 3600 = 3.6 seconds, far too short for 100 km. Running
  // out of time is not a failure, so the exit code is still 0.
  ASSERT_EQ(Run({"--km", "100", "--seed", "3", "--max-hours", "0.001", "--json"}), 0) << err.str();
  const auto json = Json();
  const auto& w = json.at("walks").as_array()[0].as_object();
  EXPECT_TRUE(w.at("timedOut").as_bool());
  // A walk that was cut short is neither Dead nor EndMapLavel, so code that counts deaths or
  // completed walks leaves it out.
  EXPECT_EQ(w.at("endType").as_string(), "BackFighting");
  EXPECT_NEAR(w.at("simulatedSeconds").as_double(), 3.6, 0.02);
}

TEST_F(SimTool, TheSaveIsChangedOnlyWhenAsked) {
  const std::string path = MakeSave();
  const auto before = SaveContents(path);
  ASSERT_EQ(Run({"--save", path, "--km", "3", "--seed", "2"}), 0) << err.str();
  EXPECT_EQ(SaveContents(path), before);

  // The same walk as above with --write added, so the change in the save comes from that option.
  ASSERT_EQ(Run({"--save", path, "--km", "3", "--seed", "2", "--write", "--lang", "zh_tw", "--json"}), 0);
  const auto after = SaveContents(path);
  EXPECT_NE(after, before);
  EXPECT_EQ(after.at("LanguageSchema"), before.at("LanguageSchema"));  // the log's language is not the save's
  size_t itemsBefore = 0, itemsAfter = 0;
  // rfind with position 0 is a starts-with test. ItemSchema:pk shares the prefix but is not
  // counted as an item, and each match adds 1 to the sum.
  for (const auto& [key, value] : before) itemsBefore += key.rfind("ItemSchema:", 0) == 0 && key != "ItemSchema:pk";
  for (const auto& [key, value] : after) itemsAfter += key.rfind("ItemSchema:", 0) == 0 && key != "ItemSchema:pk";
  const auto json = Json();
  const auto& walk = json.at("walks").as_array()[0].as_object();
  EXPECT_EQ(itemsAfter - itemsBefore, walk.at("drops").as_array().size());
  // The name was given only to MakeSave; a later written walk without --name must keep it.
  EXPECT_NE(after.at("PlayerSchema").find("\"name\":\"Ann\""), std::string::npos);
}

TEST_F(SimTool, FreshWalksAllStartFromTheSameSave) {
  const std::string path = MakeSave();
  const auto before = SaveContents(path);
  ASSERT_EQ(Run({"--save", path, "--km", "5", "--walks", "3", "--fresh-walks", "--seed", "4", "--write", "--json"}), 0);
  // auto copies the array, which is needed because the object returned by Json() is gone at the
  // end of this statement.
  const auto walks = Json().at("walks").as_array();
  size_t itemsBefore = 0, itemsAfter = 0;
  const auto after = SaveContents(path);
  for (const auto& [key, value] : before) itemsBefore += key.rfind("ItemSchema:", 0) == 0 && key != "ItemSchema:pk";
  for (const auto& [key, value] : after) itemsAfter += key.rfind("ItemSchema:", 0) == 0 && key != "ItemSchema:pk";
  // Only the last walk's finds are kept: each walk started again from the save.
  EXPECT_EQ(itemsAfter - itemsBefore, walks.back().as_object().at("drops").as_array().size());
}

TEST_F(SimTool, TheReferenceCharacterIsSetUpThroughTheServices) {
  Sim::CharacterOptions c;
  c.careerId = 110000;
  c.careerLevel = 5;
  c.allSkills = 3;
  // Skill 2003 is set both by allSkills (level 3) and by its own entry (level 2). The check below
  // expects 2, so the single entry wins.
  c.skills = {{2003, 2}};
  c.equip = {801001, 709001};
  c.ammo = 50;
  // Run is not involved in this part, so the test initialises the equipment itself before the
  // character is applied.
  EquipService::Init();
  Sim::ApplyCharacter(c);
  EXPECT_EQ(CareerService::CareerUseId(), 110000);
  EXPECT_EQ(CareerService::CareerNow()->CareerLv(), 5);
  EXPECT_TRUE(CareerService::CareerNow()->isOpen);
  // Choosing a career must also take the starting one out of use, or two would be marked as in
  // use.
  EXPECT_FALSE(CareerService::Find(CareerService::NEW_CAREER_ID)->isUse);
  const auto skill = SkillService::skillSet().Find([](const SkillSchema& s) { return s.skillId == 2003; });
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->skillLv, 2);
  EXPECT_EQ(skill->careerId, 110000);
  EXPECT_EQ(EquipService::GetEquip(ItemType::Gun)->itemId, 801001);
  EXPECT_EQ(EquipService::GetEquip(ItemType::Arms)->magazine, 50);
  // No cold weapon was listed in equip, yet the slot is filled: setting a gun and rounds leaves it
  // occupied.
  EXPECT_EQ(EquipService::GetEquip(ItemType::ColdWeapon)->itemId, 608001);

  // The same through the command line, with a profile file.
  const std::string profile = dir.File("ranger.txt");
  // The temporary stream closes at the end of the statement, so the text is on disk before Run
  // reads it. The profile covers a comment line, several options on one line and a comment after
  // options.
  std::ofstream(profile) << "# a ranger\n--career 110000 --career-level 5\n--equip 801001,709001  # gun and rounds\n";
  ASSERT_EQ(Run({"--profile", profile, "--km", "2", "--seed", "1", "--json"}), 0) << err.str();
  EXPECT_EQ(Run({"--career", "999"}), Sim::kExitFailed);
  EXPECT_EQ(err.str(), "tolvane-sim: Can not find item, tableName = CareerTableData, careerId = 999\n");
  EXPECT_EQ(Run({"--career-level", "500"}), Sim::kExitFailed);
  EXPECT_EQ(err.str(), "tolvane-sim: The level table has no level 500\n");
}

TEST_F(SimTool, ADamagedSaveIsSetAsideAndNothingIsWrittenOverIt) {
  const std::string path = dir.File("damaged.db");
  {
    // A played save large enough to have a page at 61,440.
    auto store = Engine::OpenSqliteStore(path);
    store->SetFrameMode(true);
    // 400 values of 300 characters make 120,000 bytes, well past the offset overwritten below.
    for (int i = 0; i < 400; ++i) store->Set("Note:" + std::to_string(i), std::string(300, 'n'));
    ASSERT_TRUE(store->CommitFrame());
  }
  {
    // Opening with in and out together keeps the existing contents; out alone would empty the
    // file. The store's scope has ended, so nothing still holds it open.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(61440);
    for (int i = 0; i < 64; ++i) file.put(static_cast<char>((i * 97 + 13) & 0xFF));
  }
  std::ifstream before(path, std::ios::binary);
  // The damaged bytes are kept to restore the file for the second round and to compare with the
  // copies set aside.
  const std::string damaged((std::istreambuf_iterator<char>(before)), {});
  for (bool write : {false, true}) {
    std::vector<std::string> args{"--save", path, "--km", "1", "--seed", "1"};
    if (write) args.push_back("--write");
    // The first round moves the file away, so the second has to put the same bytes back.
    if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << damaged;
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("is damaged"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("set aside as " + path + ".damaged-"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
    if (e.path().filename().string().rfind("damaged.db.damaged-", 0) != 0) continue;
    std::ifstream in(e.path(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), damaged);
    ++aside;
  }
  // One file per round: the second must get a new name and not replace the first, and both must
  // match the damaged bytes exactly.
  EXPECT_EQ(aside, 2);
}

TEST_F(SimTool, AWrittenSaveKeepsAnUnnamedCharacterUnnamed) {
  const std::string path = dir.File("unnamed.db");
  ASSERT_EQ(Run({"--save", path, "--write", "--km", "1", "--seed", "1", "--log"}), 0) << err.str();
  EXPECT_NE(out.str().find("Player"), std::string::npos);  // walks as "Player"
  const std::string player = SaveContents(path).at("PlayerSchema");
  EXPECT_NE(player.find("\"name\":\"\""), std::string::npos) << player;
  ASSERT_EQ(Run({"--save", path, "--write", "--km", "1", "--seed", "1", "--name", "Bo"}), 0) << err.str();
  EXPECT_NE(SaveContents(path).at("PlayerSchema").find("\"name\":\"Bo\""), std::string::npos);
}
