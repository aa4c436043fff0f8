// tolvane-save over damaged, foreign and empty files, read-only inspection,
// the decoding check and the backups.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "App/tolvane-save/SaveTool.h"
#include "Engine/Core/Clock.h"
#include "Engine/Store/SaveFiles.h"
#include "Engine/Store/SaveStart.h"
#include "Engine/Store/Store.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Result {
  int code;
  std::string out, err;
};

// Runs the whole tool in process through Main with the engine's real opener, so a save named by
// --save is opened from disk as in normal use. The exit code and both streams come back for
// comparison.
Result Tool(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = Tolvane::SaveTool::Main(args, out, err, Engine::OpenSave);
  return {code, out.str(), err.str()};
}

using TestSupport::Bytes;
using TestSupport::Listing;

// A save about as large as a played one: a few hundred records in sets.
void WritePlayedSave(const std::string& path) {
  auto store = Engine::OpenSqliteStore(path);
  store->SetFrameMode(true);
  std::string ids;
  // Ids 2 to 379 make 378 records; with the id list, the :pk record and PlayerSchema that is 381
  // keys, the count the restore test looks for.
  for (int i = 2; i < 380; ++i) {
    ids += (i > 2 ? ",\"" : "\"") + std::to_string(i) + "\"";
    // The 200 spaces are white space inside an empty JSON array, so the record still parses while
    // its size grows. 378 such paddings alone take 75,600 bytes, which puts offset 61440, where
    // the damage test strikes, inside the file.
    store->Set("ItemSchema:" + std::to_string(i), R"({"itemUid":)" + std::to_string(i) +
                                                      R"(,"itemId":100101,"itemLv":1,"attributeList":[)" +
                                                      std::string(200, ' ') + "]}");
  }
  store->Set("ItemSchema", "{\"dataAr\":[" + ids + "]}");
  store->Set("ItemSchema:pk", R"({"name":"itemUid","numberNext":379})");
  store->Set("PlayerSchema", R"({"name":"Ann","money":120})");
  ASSERT_TRUE(store->CommitFrame());
}

void Damage(const std::string& path, off_t offset, size_t count) { TestSupport::Damage(path, offset, count, 17); }

size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(SaveToolSafety, EveryCommandSetsADamagedSaveAsideAndSaysSoInOneLine) {
  // Each command gets a new folder, since the run before has moved its save away. import is among
  // them because even a forced replacement must stop at a damaged file.
  for (const char* command : {"list", "dump", "check", "export", "get", "import"}) {
    TestSupport::TempDir dir;
    const std::string save = dir.File("save.db");
    WritePlayedSave(save);
    Damage(save, 61440, 64);
    // Taken after the damage, so the later comparison shows that the tool moved the damaged bytes
    // without repairing or rewriting them.
    const std::string damaged = Bytes(save);
    std::vector<std::string> args{"--save", save, command};
    if (std::string(command) == "export") args.push_back(dir.File("out.json"));
    if (std::string(command) == "get") args.push_back("PlayerSchema");
    if (std::string(command) == "import") {
      std::ofstream(dir.File("in.json")) << R"({"PlayerSchema":"{}"})";
      // --force rules out the refusal of a non-empty save, which leaves the damage as the reason
      // for exit code 1.
      args.insert(args.end(), {dir.File("in.json"), "--force"});
    }
    const Result r = Tool(args);
    EXPECT_EQ(r.code, 1) << command;
    EXPECT_EQ(r.out, "") << command;
    EXPECT_EQ(LineCount(r.err), 1u) << command << ": " << r.err;
    EXPECT_EQ(r.err.rfind("tolvane-save: " + save + " is damaged", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("set aside as " + save + ".damaged-"), std::string::npos) << r.err;
    // The path must be free again: no command, import included, may leave a new save in the old
    // one's place.
    EXPECT_FALSE(fs::exists(save)) << command;
    EXPECT_FALSE(fs::exists(dir.File("out.json")));
    // The damaged file is beside the save as it was, byte for byte.
    std::string aside;
    for (const std::string& name : Listing(dir.Path()))
      if (name.rfind("save.db.damaged-", 0) == 0) aside = dir.File(name);
    ASSERT_FALSE(aside.empty()) << command;
    EXPECT_EQ(Bytes(aside), damaged) << command;
  }
}

TEST(SaveToolSafety, InspectionChangesNoFileAndRefusesWhatIsNotASave) {
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  WritePlayedSave(save);
  const std::string bytes = Bytes(save);
  // Comparing the listing as well as the bytes also catches side files, such as an SQLite journal,
  // left beside the save.
  const auto listing = Listing(dir.Path());
  const std::string exported = dir.Path() + "-export.json";  // beside the folder, whose listing must not change
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"list"}, {"get", "PlayerSchema"}, {"dump"}, {"check"}, {"export", exported}}) {
    args.insert(args.begin(), {"--save", save});
    const Result r = Tool(args);
    EXPECT_EQ(r.code, 0) << args[2] << ": " << r.err;
    EXPECT_EQ(Bytes(save), bytes) << args[2];
    EXPECT_EQ(Listing(dir.Path()), listing) << args[2];
  }
  fs::remove(exported);

  // A zero-length file is not turned into a save by looking at it.
  const std::string empty = dir.File("empty.db");
  std::ofstream(empty).close();
  // SQLite itself takes a zero-length file for a new, empty database, so opening alone would not
  // refuse it. The size is looked at after each command to show that nothing was initialised.
  for (const char* command : {"check", "dump", "list"}) {
    const Result r = Tool({"--save", empty, command});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "tolvane-save: " + empty + " is not a Tolvane save: the file is empty.\n");
    EXPECT_EQ(fs::file_size(empty), 0u);
  }
}

TEST(SaveToolSafety, CheckDecodesEveryRecordWithItsType) {
  auto store = Engine::MakeMemoryStore();
  // The id list, the :pk record and the key fields agree with each other, so the two SkillSchema
  // problems come from decoding skillLv alone.
  store->Set("SkillSchema", R"({"dataAr":["2","3"]})");
  store->Set("SkillSchema:pk", R"({"name":"skillUid","numberNext":3})");
  store->Set("SkillSchema:2", R"({"skillUid":2,"careerId":110000,"skillId":1001,"skillLv":"one"})");
  // The number is 2 to the 63rd, one more than the largest signed 64-bit integer: whole, but out
  // of range.
  store->Set("SkillSchema:3", R"({"skillUid":3,"careerId":110000,"skillId":1002,"skillLv":9223372036854775808.0})");
  store->Set("PlayerSchema", R"({"name":7})");
  store->Set("Int64", R"({"dataAr":[1,1.5]})");
  store->Set("LanguageSchema", R"({"language":10})");
  std::ostringstream out, err;
  EXPECT_EQ(Tolvane::SaveTool::Run({"check"}, *store, out, err), 1);
  const std::string text = out.str();
  for (const char* expected :
       {"SkillSchema:2 cannot be read as a SkillSchema: JSON member \"skillLv\" should be an integer, not \"one\"",
        "SkillSchema:3 cannot be read as a SkillSchema: JSON member \"skillLv\" should be an integer",
        "PlayerSchema cannot be read as the game reads it: JSON member \"name\" should be a string, not 7",
        "Int64 cannot be read as the game reads it"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(text.find("LanguageSchema"), std::string::npos) << text;
  EXPECT_NE(text.find("4 problems"), std::string::npos) << text;
}

TEST(SaveToolSafety, CheckFindsRecordsTheGameWouldResetWithoutAWord) {
  struct Case {
    const char* key;
    const char* value;
    const char* problem;
  };
  // null, the object without dataAr and the bare array are all valid JSON, so a syntax check would
  // let them pass; only decoding them as the game does shows the problem.
  const Case cases[] = {
      {"PlayerSchema", "", "PlayerSchema is empty (it holds the player's name, money, diamonds and lives)"},
      {"PlayerSchema", "null",
       "PlayerSchema cannot be read as the game reads it: JSON member \"PlayerSchema\" should be an object"},
      {"Int64", R"({"dataAr":["one"]})",
       "Int64 cannot be read as the game reads it: JSON member \"dataAr\" should be an integer"},
      {"Int64", R"({"maps":[1]})", "Int64 cannot be read as the game reads it"},
      {"ShopLocal", "[]", "ShopLocal cannot be read as the game reads it"},
  };
  for (const Case& c : cases) {
    auto store = Engine::MakeMemoryStore();
    store->Set(c.key, c.value);
    std::ostringstream out, err;
    EXPECT_EQ(Tolvane::SaveTool::Run({"check"}, *store, out, err), 1) << c.key << " = " << c.value;
    EXPECT_NE(out.str().find(c.problem), std::string::npos) << out.str();
  }
}

TEST(SaveToolSafety, RestoreListsTheBackupsAndPutsOneBack) {
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  // The fixed clock makes the backup names predictable. The first StartSave, at 18:00, backs up
  // money 120 before the Set writes 999; the second, at 18:05, backs up the save with 999.
  Engine::Clock::Set(Engine::Clock::FromUtc(2027, 1, 2, 18, 0, 0));
  WritePlayedSave(save);
  Engine::StartSave(save, true).store->Set("PlayerSchema", R"({"name":"Ann","money":999})");
  Engine::Clock::Advance(std::chrono::minutes(5));
  Engine::StartSave(save, true).store.reset();
  // The clock is shared by the whole program, so it goes back to system time before anything else
  // runs.
  Engine::Clock::FollowSystem();

  Result r = Tool({"--save", save, "restore"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(
      r.out.find("  1  20270102-180500.000Z  " + dir.File("backups/save-20270102-180500.000Z.db") + "  (381 keys)"),
      std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("  2  20270102-180000.000Z  "), std::string::npos) << r.out;

  // Backups are numbered newest first, so 2 is the one from 18:00 with money 120.
  r = Tool({"--save", save, "restore", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Engine::OpenSqliteStoreReadOnly(save)->Get("PlayerSchema"), R"({"name":"Ann","money":120})");
  EXPECT_EQ(Engine::SaveFiles::ListBackups(save).size(), 3u);  // the replaced save is kept

  r = Tool({"--save", save, "restore", "9"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("there is no backup 9"), std::string::npos) << r.err;
  // Listing the backups of a save that has none is an answer and not a failure, hence exit code 0.
  r = Tool({"--save", dir.File("other.db"), "restore"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("has no backups"), std::string::npos);
}

TEST(SaveToolSafety, AnImportThatCannotBeCommittedSaysNothingWasWritten) {
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  std::ofstream(dir.File("big.json")) << "{\"big\":\"" << std::string(300 * 1024, 'x') << "\"}";
  std::ostringstream out, err;
  // Main takes its opener as a parameter, so the test passes one whose store is capped at 65,536
  // bytes. The value of 307,200 bytes cannot fit, and the commit fails.
  const int code = Tolvane::SaveTool::Main(
      {"--save", save, "import", dir.File("big.json")}, out, err,
      [](const std::string& path, bool) { return Engine::OpenSqliteStoreCapped(path, 64 * 1024); });
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.str().find("nothing was written to " + save), std::string::npos) << err.str();
  // The run is over once Main returns, so the message must not speak of anything happening later.
  EXPECT_EQ(err.str().find("later"), std::string::npos);
  EXPECT_TRUE(Engine::OpenSqliteStoreReadOnly(save)->Keys().empty());
}
