/*
 * Drives the save tool's commands in process and checks their exit codes, output and effect on the
 * stored keys. The tests share a fixture with a temporary folder and an empty memory store;
 * FillHealthySave puts a consistent save into it, and Run passes that store straight to the
 * command code. The check cases spoil the healthy save in one place each and expect one line about
 * it. The tests near the end go through Main with --save instead, which opens a real SQLite file.
 * Exit code 0 means done, 1 a failure or a problem found by check, and 2 a wrong command line.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "App/tolvane-save/SaveTool.h"
#include "Engine/Store/Store.h"

namespace fs = std::filesystem;
using namespace Tolvane::SaveTool;

namespace {

struct Result {
  int code;
  std::string out, err;
};

// The empty prefix asks for the whole store. The sorted map makes two stores compare equal
// whatever order their keys were written in.
std::map<std::string, std::string> Contents(Engine::Store& store) {
  std::map<std::string, std::string> all;
  for (const std::string& key : store.Keys("")) all[key] = store.Get(key);
  return all;
}

// Splits on newlines and drops them. A closing newline adds no empty last line and empty text
// gives no lines, so size() is the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A save as the game leaves it: the skill set of two numbered records, the
// career set whose ids are table ids (numberNext stays 1), single records and
// the unlocked-map set.
void FillHealthySave(Engine::Store& s) {
  // The ids are texts, not numbers. 10 is among them because it sorts after 3 as a number but
  // before 2 as text.
  s.Set("SkillSchema", R"({"dataAr":["2","3","10"]})");
  s.Set("SkillSchema:pk", R"({"name":"skillUid","numberNext":10})");
  s.Set("SkillSchema:2", R"({"skillUid":2,"careerId":110000,"skillId":1001,"skillLv":1})");
  s.Set("SkillSchema:3", R"({"skillUid":3,"careerId":110000,"skillId":1002,"skillLv":1})");
  s.Set("SkillSchema:10", R"({"skillUid":10,"careerId":110000,"skillId":1003,"skillLv":2})");
  s.Set("CareerSchema", R"({"dataAr":["100000"]})");
  // check must accept this 1 although the record's id is 100000, while for SkillSchema a
  // numberNext of 3 behind id 10 is a problem.
  s.Set("CareerSchema:pk", R"({"name":"careerId","numberNext":1})");
  s.Set("CareerSchema:100000", R"({"careerId":100000,"lastLv":1,"exp":0,"isUse":true,"isOpen":true})");
  s.Set("PlayerSchema", R"({"name":"Ava \"the brave\"","money":120})");
  s.Set("Int64", R"({"dataAr":[1,3]})");
  // A set constructed but never written to holds only its :pk.
  s.Set("QuestSchema:pk", R"({"name":"questUid","numberNext":1})");
}

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/tolvane-save-test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  Result Run(std::vector<std::string> args) { return RunOn(*store_, std::move(args)); }
  // Takes the store as an argument so that a test can aim a command at a second one, such as an
  // empty import target.
  static Result RunOn(Engine::Store& store, std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = Tolvane::SaveTool::Run(args, store, out, err);
    return {code, out.str(), err.str()};
  }
  static Result MainWith(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = Tolvane::SaveTool::Main(args, out, err, Engine::OpenSave);
    return {code, out.str(), err.str()};
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void WriteFile(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(Path(name));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::shared_ptr<Engine::Store> store_ = Engine::MakeMemoryStore();
  fs::path dir_;
};

// ---- list and get ----

TEST_F(SaveToolTest, ListGroupsRecordSetsAndOrdersIdsByNumber) {
  FillHealthySave(*store_);
  const Result r = Run({"list"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = Lines(r.out);
  // Gives the index of the first line that begins with the text, or -1. The spaces in the texts
  // matter: "  SkillSchema " with its indent and trailing space finds the id list's own entry,
  // neither the unindented heading nor SkillSchema:pk.
  auto at = [&](const std::string& start) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  ASSERT_NE(at("SkillSchema  (record set, 3 records)"), -1) << r.out;
  // The set's entries follow its heading, indented: list, :pk, then 2, 3, 10 (not byte order 10, 2, 3).
  const int head = at("SkillSchema  (record set");
  EXPECT_EQ(at("  SkillSchema "), head + 1);
  EXPECT_EQ(at("  SkillSchema:pk "), head + 2);
  EXPECT_EQ(at("  SkillSchema:2 "), head + 3);
  EXPECT_EQ(at("  SkillSchema:3 "), head + 4);
  EXPECT_EQ(at("  SkillSchema:10 "), head + 5);
  // Only the :pk record of this set exists, and that is enough to list it as a set with 0 records
  // instead of a single entry.
  EXPECT_NE(at("QuestSchema  (record set, 0 records)"), -1);
  // Single entries stand alone with their size in bytes.
  const int player = at("PlayerSchema ");
  ASSERT_NE(player, -1);
  EXPECT_NE(lines[static_cast<size_t>(player)].find(std::to_string(store_->Get("PlayerSchema").size()) + " B"),
            std::string::npos);
  EXPECT_NE(r.out.find("11 keys"), std::string::npos);
}

TEST_F(SaveToolTest, ListByPrefixAndOfAnEmptySave) {
  Result r = Run({"list"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("is empty"), std::string::npos);

  FillHealthySave(*store_);
  r = Run({"list", "Career"});
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("CareerSchema:100000"), std::string::npos);
  EXPECT_EQ(r.out.find("Skill"), std::string::npos);
  EXPECT_NE(r.out.find("3 keys"), std::string::npos);

  r = Run({"list", "Nothing"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("No key"), std::string::npos);
}

TEST_F(SaveToolTest, GetPrintsOneValueAndFailsOnAbsentKey) {
  FillHealthySave(*store_);
  Result r = Run({"get", "PlayerSchema"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, store_->Get("PlayerSchema") + "\n");

  r = Run({"get", "Nope"});
  // An absent key is a failure that leaves standard output empty, so nothing there can be taken
  // for a stored value.
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("\"Nope\""), std::string::npos);
}

// ---- dump ----

TEST_F(SaveToolTest, DumpIsOneJsonObjectOfValueTexts) {
  FillHealthySave(*store_);
  // The line break, tab, backslash, quotes and control byte must be escaped in JSON. The last six
  // bytes are two UTF-8 characters of three bytes each, which must come back unchanged.
  store_->Set("Odd", "line\nbreak\ttab \\ back \"quote\" \x01 \xE5\x8B\x87\xE8\x80\x85");
  store_->Set("Empty", "");
  const Result r = Run({"dump"});
  ASSERT_EQ(r.code, 0) << r.err;
  const boost::json::value json = boost::json::parse(r.out);
  ASSERT_TRUE(json.is_object());
  std::map<std::string, std::string> read;
  // Each value is a JSON string holding the stored text, so {"dataAr":[1,3]} comes back as that
  // text and not as a nested object.
  for (const auto& m : json.get_object()) read[std::string(m.key())] = std::string(m.value().as_string());
  EXPECT_EQ(read, Contents(*store_));

  auto empty = Engine::MakeMemoryStore();
  const Result none = RunOn(*empty, {"dump"});
  EXPECT_EQ(none.code, 0);
  EXPECT_TRUE(boost::json::parse(none.out).as_object().empty());
}

TEST_F(SaveToolTest, TextThatIsNotUtf8CannotBeDumpedOrExported) {
  // The byte 0xE9 would begin a three-byte UTF-8 character, but the text ends there. JSON files
  // are UTF-8, so this value could not be written without altering it.
  store_->Set("Broken", "caf\xE9");
  Result r = Run({"dump"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("Broken"), std::string::npos);

  r = Run({"export", Path("out.json")});
  EXPECT_EQ(r.code, 1);
  EXPECT_FALSE(fs::exists(Path("out.json")));
}

// ---- check ----

TEST_F(SaveToolTest, CheckPassesAHealthySave) {
  FillHealthySave(*store_);
  const Result r = Run({"check"});
  EXPECT_EQ(r.code, 0) << r.out;
  ASSERT_EQ(Lines(r.out).size(), 1u) << r.out;
  EXPECT_NE(r.out.find("3 record sets (CareerSchema, QuestSchema, SkillSchema)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("no problems"), std::string::npos);
}

// One way to spoil the healthy save. The name becomes part of the test's name, so it must be
// unique and hold only characters GoogleTest accepts there: letters, digits and underscores.
struct BreakCase {
  const char* name;
  std::function<void(Engine::Store&)> spoil;
  const char* expected;  // a fragment of the one problem line
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class SaveToolCheck : public SaveToolTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(SaveToolCheck, ReportsEachProblemOnOneLine) {
  FillHealthySave(*store_);
  GetParam().spoil(*store_);
  const Result r = Run({"check"});
  EXPECT_EQ(r.code, 1) << r.out;
  const auto lines = Lines(r.out);
  // Exactly two lines also means that one fault is not reported again through its consequences:
  // without the id list three records cannot load, yet a single line covers them.
  ASSERT_EQ(lines.size(), 2u) << r.out;  // the problem, then the summary
  EXPECT_NE(lines[0].find(GetParam().expected), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("1 problem."), std::string::npos) << lines[1];
}

// Each case changes one key. NumberNextBehind lowers numberNext to 3 while id 10 exists;
// RecordOutsideTheList drops 3 from the list but keeps its record; KeyFieldDiffers stores skillUid
// 4 under the key ending in 3. IdListOfNumbers holds three numbers, yet expects one line, which
// names the first, 2. The last lambda turns the case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveToolCheck,
    ::testing::Values(
        BreakCase{"ListedIdWithoutRecord", [](auto& s) { s.Remove("SkillSchema:3"); },
                  "SkillSchema: id 3 is listed, but SkillSchema:3 is missing"},
        BreakCase{"EmptyRecord", [](auto& s) { s.Set("SkillSchema:3", ""); }, "SkillSchema:3 is empty"},
        BreakCase{"RecordOutsideTheList", [](auto& s) { s.Set("SkillSchema", R"({"dataAr":["2","10"]})"); },
                  "SkillSchema:3 is stored but not in the id list"},
        BreakCase{"IdListNotJson", [](auto& s) { s.Set("SkillSchema", R"({"dataAr":["2",)"); },
                  "SkillSchema: the id list is not valid JSON"},
        BreakCase{"IdListOfWrongShape", [](auto& s) { s.Set("SkillSchema", R"(["2","3","10"])"); },
                  "SkillSchema: the id list is not {\"dataAr\":[ids]}"},
        BreakCase{"IdListOfNumbers", [](auto& s) { s.Set("SkillSchema", R"({"dataAr":[2,3,10]})"); },
                  "the id list holds 2, which is not an id text"},
        BreakCase{"IdListedTwice", [](auto& s) { s.Set("SkillSchema", R"({"dataAr":["2","3","10","3"]})"); },
                  "SkillSchema: id 3 is listed twice"},
        BreakCase{"IdListMissing", [](auto& s) { s.Remove("SkillSchema"); },
                  "SkillSchema has no id list, so none of its 3 records load"},
        BreakCase{"PkNotJson", [](auto& s) { s.Set("SkillSchema:pk", "name=skillUid"); },
                  "SkillSchema:pk is not valid JSON"},
        BreakCase{"PkMissing", [](auto& s) { s.Remove("SkillSchema:pk"); }, "SkillSchema:pk is missing"},
        BreakCase{"NumberNextBehind", [](auto& s) { s.Set("SkillSchema:pk", R"({"name":"skillUid","numberNext":3})"); },
                  "SkillSchema:pk has numberNext = 3, behind the largest id 10"},
        BreakCase{"KeyFieldDiffers",
                  [](auto& s) { s.Set("SkillSchema:3", R"({"skillUid":4,"careerId":110000,"skillId":1002})"); },
                  "SkillSchema:3 has skillUid = 4, not 3"},
        BreakCase{"KeyFieldMissing", [](auto& s) { s.Set("SkillSchema:3", R"({"careerId":110000,"skillId":1002})"); },
                  "SkillSchema:3 has no key field skillUid"},
        BreakCase{"RecordNotJson", [](auto& s) { s.Set("CareerSchema:100000", R"({"careerId":100000,)"); },
                  "CareerSchema:100000 is not valid JSON"},
        BreakCase{"SingleEntryNotJson", [](auto& s) { s.Set("PlayerSchema", "{broken"); },
                  "PlayerSchema is not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- export and import ----

TEST_F(SaveToolTest, ExportThenImportRoundTrips) {
  FillHealthySave(*store_);
  store_->Set("Odd", "tab\there \"quoted\" \xE5\x8B\x87\xE8\x80\x85");
  Result r = Run({"export", Path("save.json")});
  ASSERT_EQ(r.code, 0) << r.err;
  // The file must equal what dump prints, byte for byte, so saved dump output can be imported just
  // as well.
  EXPECT_EQ(ReadFile("save.json"), Run({"dump"}).out);
  // Written beside the target and renamed: no temporary file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  auto fresh = Engine::MakeMemoryStore();
  r = RunOn(*fresh, {"import", Path("save.json")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Imported 12 keys"), std::string::npos) << r.out;
  EXPECT_EQ(Contents(*fresh), Contents(*store_));
}

TEST_F(SaveToolTest, ExportReplacesAnEarlierFileAndFailsCleanlyOnABadPath) {
  FillHealthySave(*store_);
  WriteFile("save.json", "old");
  ASSERT_EQ(Run({"export", Path("save.json")}).code, 0);
  EXPECT_NE(ReadFile("save.json"), "old");

  const Result r = Run({"export", Path("no-such-folder/save.json")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no-such-folder"), std::string::npos);
}

TEST_F(SaveToolTest, ImportIntoANonEmptySaveNeedsForceWhichReplacesEverything) {
  // Each value is JSON text inside a JSON string, hence the extra escaping: the first is stored as
  // {"name":"Bo"}.
  WriteFile("dump.json", R"({"PlayerSchema":"{\"name\":\"Bo\"}","Int64":"{\"dataAr\":[1]}"})");
  FillHealthySave(*store_);
  const auto before = Contents(*store_);

  Result r = Run({"import", Path("dump.json")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("--force"), std::string::npos);
  EXPECT_EQ(Contents(*store_), before);

  r = Run({"import", Path("dump.json"), "--force"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Only the two imported keys remain. The eleven old ones are replaced and not merged, so the
  // skill and career sets are gone.
  const std::map<std::string, std::string> expected{{"Int64", R"({"dataAr":[1]})"},
                                                    {"PlayerSchema", R"({"name":"Bo"})"}};
  EXPECT_EQ(Contents(*store_), expected);
}

TEST_F(SaveToolTest, MalformedImportWritesNothing) {
  // In the number-value and repeated-key cases the first member is good, so an import that wrote
  // while reading would leave PlayerSchema behind. The whole file has to be judged before the
  // first write.
  const std::vector<std::pair<const char*, const char*>> files{
      {"not JSON", "{\"PlayerSchema\": \"{}\""},
      {"an array", R"(["PlayerSchema", "{}"])"},
      {"a number value", R"({"PlayerSchema":"{}","Int64":5})"},
      {"an object value", R"({"PlayerSchema":{"name":"Bo"}})"},
      {"an empty key", R"({"":"x"})"},
      {"a repeated key", R"({"PlayerSchema":"{}","Int64":"{}","PlayerSchema":"{\"name\":\"Bo\"}"})"},
      {"empty file", ""},
  };
  FillHealthySave(*store_);
  const auto before = Contents(*store_);
  // Each file is tried on two stores: the empty one, where only the file can be the reason to
  // refuse, and the full one with --force, where clearing the save before judging the file would
  // show as lost keys.
  auto empty = Engine::MakeMemoryStore();
  for (const auto& [what, text] : files) {
    WriteFile("bad.json", text);
    Result r = RunOn(*empty, {"import", Path("bad.json")});
    EXPECT_EQ(r.code, 1) << what;
    EXPECT_NE(r.err.find("Nothing was imported"), std::string::npos) << what << ": " << r.err;
    EXPECT_TRUE(empty->Keys("").empty()) << what;
    r = Run({"import", Path("bad.json"), "--force"});
    EXPECT_EQ(r.code, 1) << what;
    EXPECT_EQ(Contents(*store_), before) << what;
  }
  const Result missing = Run({"import", Path("absent.json"), "--force"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("absent.json"), std::string::npos);
  EXPECT_EQ(Contents(*store_), before);
}

TEST_F(SaveToolTest, ImportNotesProblemsInWhatItBrought) {
  // The id list names 2, but no ItemSchema:2 comes with it. The import still succeeds: it stores
  // the data as given and adds what the check finds as a note.
  WriteFile("dump.json", R"({"ItemSchema":"{\"dataAr\":[\"2\"]}","ItemSchema:pk":"{\"name\":\"itemUid\"}"})");
  const Result r = Run({"import", Path("dump.json")});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("finds 1 problem"), std::string::npos) << r.out;
}

// ---- command line ----

TEST_F(SaveToolTest, CommandLineErrorsAreUsageErrors) {
  // Some cases turn on position or pairing: --save comes last and so has no path, and --force is a
  // known option but does not go with dump.
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases{
      {{}, "Usage"},
      {{"frobnicate"}, "unknown command \"frobnicate\""},
      {{"get"}, "get needs an argument"},
      {{"export"}, "export needs an argument"},
      {{"list", "a", "b"}, "too many arguments for list"},
      {{"dump", "--save"}, "--save needs a path"},
      {{"dump", "--force"}, "--force belongs to import only"},
      {{"--bogus", "dump"}, "unknown option --bogus"},
  };
  for (const auto& [args, message] : cases) {
    const Result r = Run(args);
    EXPECT_EQ(r.code, 2) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

TEST_F(SaveToolTest, HelpAndIgnoredDataFolder) {
  for (const auto& args : {std::vector<std::string>{"--help"}, std::vector<std::string>{"help"}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Usage: tolvane-save"), std::string::npos);
    EXPECT_NE(r.out.find("import FILE [--force]"), std::string::npos);
  }
  FillHealthySave(*store_);
  // Run already has its store, so --data and --save are accepted without effect: the value comes
  // from store_, not from elsewhere.db. The line also shows options before and after the command,
  // and the --save=path form.
  const Result r = Run({"--data", "/nowhere", "get", "Int64", "--save=elsewhere.db"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, R"({"dataAr":[1,3]})"
                   "\n");
}

// ---- over a real save file ----

TEST_F(SaveToolTest, WorksOnASqliteSaveFile) {
  const std::string save = Path("save.db");
  // Nothing there yet: reading commands say so and create nothing.
  Result r = MainWith({"--save", save, "list"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no save at " + save), std::string::npos) << r.err;
  // SQLite by default creates a missing file when it opens one, so a reading command has to refuse
  // before that happens.
  EXPECT_FALSE(fs::exists(save));

  FillHealthySave(*store_);
  // The file is filled from the memory store by export and import, which keeps store_ as the
  // reference for everything read back below.
  ASSERT_EQ(Run({"export", Path("dump.json")}).code, 0);
  r = MainWith({"--save", save, "import", Path("dump.json")});
  ASSERT_EQ(r.code, 0) << r.err;

  r = MainWith({"--save", save, "get", "SkillSchema:10"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, store_->Get("SkillSchema:10") + "\n");
  EXPECT_EQ(MainWith({"--save", save, "check"}).code, 0);
  EXPECT_EQ(MainWith({"--save", save, "dump"}).out, Run({"dump"}).out);

  // While the game holds the save, the tool is refused with the path named.
  {
    auto held = Engine::OpenSqliteStore(save);
    r = MainWith({"--save", save, "list"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(save), std::string::npos) << r.err;
  }
  // The inner scope has released the save by now. Reading it directly shows that the commands run
  // since the import changed nothing in it.
  auto reopened = Engine::OpenSqliteStore(save);
  EXPECT_EQ(Contents(*reopened), Contents(*store_));
}

TEST_F(SaveToolTest, AFileThatIsNotASaveIsRefused) {
  // Plain text lacks the header that an SQLite file begins with, so the tool must refuse it by
  // name and not treat it as a new save.
  WriteFile("notes.db", "these are not the saves you are looking for, not at all, not even a little bit");
  const Result r = MainWith({"--save", Path("notes.db"), "check"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(Path("notes.db")), std::string::npos) << r.err;
}

}  // namespace
