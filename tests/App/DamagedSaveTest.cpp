// A table of damaged saves made here from a played save, each through the
// game's start and every program that writes a save: the damaged file is
// set aside byte for byte with its log, the newest good backup takes its
// place and the player is told, the good backups outlive ten more starts,
// and no writer writes a byte into it. Without a backup the game goes on
// with what could be read and names what was lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "App/tolvane-save/SaveTool.h"
#include "App/tolvane-sim/SimTool.h"
#include "App/tolvane/GameSave.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Store/SaveFiles.h"
#include "Engine/Store/SaveNotice.h"
#include "TestSupport.h"
#include "Tolvane/Save/CheckedSave.h"
#include "Tolvane/Save/SaveCheck.h"

namespace fs = std::filesystem;
using namespace Tolvane;

namespace {

// The bytes of a save and of the log and index beside it ("" for a missing one).
struct SaveBytes {
  std::string save, wal, shm;
  static SaveBytes Of(const std::string& path) {
    return {TestSupport::Bytes(path), TestSupport::Bytes(path + "-wal"), TestSupport::Bytes(path + "-shm")};
  }
  bool operator==(const SaveBytes&) const = default;
};

std::string FirstItemKey(Engine::Store& store) {
  const std::string list = store.Get("ItemSchema");
  const size_t quote = list.find('"', list.find('['));
  return "ItemSchema:" + list.substr(quote + 1, list.find('"', quote + 1) - quote - 1);
}

// Writes under the checks, as a stray program or a bad disk would.
void Write(const std::string& path, const std::function<void(Engine::Store&)>& change) {
  auto store = Engine::OpenSqliteStore(path);
  change(*store);
}

// A save whose last commit sits in its log, as a killed game leaves it: the
// change is made, and the file with its log is copied before the store closes.
void WriteLeavingTheLog(const std::string& path, const std::function<void(Engine::Store&)>& change) {
  const std::string snapshot = path + ".snapshot";
  {
    auto store = Engine::OpenSqliteStore(path);
    change(*store);
    fs::copy_file(path, snapshot);
    fs::copy_file(path + "-wal", snapshot + "-wal");
  }
  fs::rename(snapshot, path);
  fs::rename(snapshot + "-wal", path + "-wal");
  std::ofstream(path + "-shm", std::ios::binary) << std::string(64, '\x11');  // an index left beside it
}

// Renames a key in place to one that sorts before every other: each page
// stays well formed (the quick check passes) but the rows are out of order.
void PutARowOutOfOrder(const std::string& path) {
  std::string bytes = TestSupport::Bytes(path);
  const size_t at = bytes.find("PlayerSchema{");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = 'A';
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* lost;  // what a salvage without backups names as lost
};

const Damage kDamages[] = {
    {"a record that is not JSON",
     [](const std::string& p) { Write(p, [](Engine::Store& s) { s.Set(FirstItemKey(s), R"({"itemUid":)"); }); },
     "ItemSchema:"},
    {"an empty player record",
     [](const std::string& p) { Write(p, [](Engine::Store& s) { s.Set("PlayerSchema", ""); }); }, "PlayerSchema"},
    {"a null player record",
     [](const std::string& p) { Write(p, [](Engine::Store& s) { s.Set("PlayerSchema", "null"); }); }, "PlayerSchema"},
    {"a set holding text where numbers belong",
     [](const std::string& p) { Write(p, [](Engine::Store& s) { s.Set("Int64", R"({"dataAr":["one"]})"); }); },
     "Int64"},
    {"an item id listed without its record",
     [](const std::string& p) { Write(p, [](Engine::Store& s) { s.Remove(FirstItemKey(s)); }); }, "ItemSchema:"},
    {"an empty file", [](const std::string& p) { std::ofstream(p, std::ios::trunc).close(); }, "everything"},
    {"a one-byte file", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << 'x'; }, "everything"},
    {"rows out of order, which only the full check finds", PutARowOutOfOrder, "PlayerSchema"},
    {"a damaged record in the log beside the save",
     [](const std::string& p) {
       WriteLeavingTheLog(p, [](Engine::Store& s) { s.Set("PlayerSchema", R"({"name":"Ann","money":)"); });
     },
     "PlayerSchema"},
};

// The failures recorded so far in the running test.
int FailuresSoFar() { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

// Runs `check` on every damaged save of the table, a failed ASSERT ending
// that save alone, and tells how many went through `path` and how many of
// them failed.
void ForEachDamage(const char* path, const std::function<void(const Damage&)>& check) {
  int tried = 0, failed = 0;
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    const int failuresBefore = FailuresSoFar();
    ++tried;
    check(damage);
    failed += FailuresSoFar() > failuresBefore ? 1 : 0;
  }
  std::cout << "[ battery  ] " << path << ": " << tried << " damaged saves tried, " << failed << " failed\n";
}

struct Outcome {
  int code;
  std::string out, err;
};

class DamagedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::Set(Engine::Clock::FromUtc(2027, 1, 2, 18, 0, 0));
    previous_ = Engine::Store::CurrentShared();
  }
  void TearDown() override {
    Engine::Store::SetCurrent(previous_);
    Engine::Clock::FollowSystem();
    Engine::ForgetSaveNotices();
  }

  Outcome Sim(std::vector<std::string> args) {
    std::ostringstream out, err;
    args.insert(args.begin(), {"--data", Engine::BuildInfo::SourceDataDir});
    const int code = Sim::Main(args, out, err, SaveRecords::OpenCheckedSave);
    return {code, out.str(), err.str()};
  }
  Outcome SaveTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = SaveTool::Main(args, out, err, SaveRecords::OpenCheckedSave);
    return {code, out.str(), err.str()};
  }

  // A played save with `starts` good starts of the game behind it, each a
  // minute apart (each keeps a backup).
  std::string PlayedSave(const TestSupport::TempDir& dir, int starts) {
    const std::string save = dir.File("save.db");
    const Outcome made = Sim({"--save", save, "--write", "--km", "2", "--seed", "1", "--name", "Ann"});
    EXPECT_EQ(made.code, 0) << made.err;
    for (int i = 0; i < starts; ++i) Start(save);
    return save;
  }

  // One start of the game; what it told the player.
  std::string Start(const std::string& save) {
    Engine::Clock::Advance(std::chrono::minutes(1));
    Engine::ForgetSaveNotices();
    std::ostringstream err;
    auto store = GameProgram::OpenGameSave(save, err);
    const std::string told = Engine::SaveNoticeHistory().empty() ? "" : Engine::SaveNoticeHistory()[0].text;
    EXPECT_EQ(err.str(), told.empty() ? "" : "tolvane: " + told + "\n");
    playerAtStart_ = store->Get("PlayerSchema");
    Engine::Store::SetCurrent(previous_);
    return told;
  }

  static std::vector<std::string> SetAside(const std::string& dir) {
    std::vector<std::string> found;
    for (const std::string& name : TestSupport::Listing(dir))
      if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
        found.push_back((fs::path(dir) / name).string());
    return found;
  }

  std::shared_ptr<Engine::Store> previous_;
  std::string playerAtStart_;
};

}  // namespace

TEST_F(DamagedSave, TheGameSetsItAsideRestoresTheNewestGoodBackupAndKeepsTheGoodBackups) {
  ForEachDamage("the game's start with good backups, then ten more starts", [&](const Damage& damage) {
    TestSupport::TempDir dir;
    const std::string save = PlayedSave(dir, 2);
    const std::vector<Engine::SaveFiles::Backup> good = Engine::SaveFiles::ListBackups(save);
    ASSERT_EQ(good.size(), 2u);
    damage.make(save);
    const SaveBytes damaged = SaveBytes::Of(save);

    const std::string told = Start(save);
    EXPECT_NE(told.find("The newest good backup was restored: " + good[0].path), std::string::npos) << told;
    EXPECT_NE(playerAtStart_.find("\"name\":\"Ann\""), std::string::npos) << playerAtStart_;
    const std::vector<std::string> aside = SetAside(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(SaveBytes::Of(aside[0]) == damaged);             // byte for byte, with its log and index
    EXPECT_EQ(Engine::SaveFiles::ListBackups(save).size(), 2u);  // the restoring start made no backup

    // Ten more starts, five hours apart: the backup that was restored stays.
    for (int i = 0; i < 10; ++i) {
      Engine::Clock::Advance(std::chrono::hours(5));
      EXPECT_EQ(Start(save), "");
    }
    std::vector<std::string> kept;
    for (const auto& b : Engine::SaveFiles::ListBackups(save)) kept.push_back(b.path);
    EXPECT_NE(std::find(kept.begin(), kept.end(), good[0].path), kept.end());
    EXPECT_TRUE(SaveBytes::Of(aside[0]) == damaged);
  });
}

TEST_F(DamagedSave, EveryWriterRefusesItAndWritesNothing) {
  ForEachDamage("tolvane-sim --write, --play --write, import --force, restore", [&](const Damage& damage) {
    TestSupport::TempDir dir;
    const std::string save = PlayedSave(dir, 1);
    std::ofstream(dir.File("in.json")) << R"({"PlayerSchema":"{\"name\":\"Bo\"}"})";
    damage.make(save);
    const SaveBytes damaged = SaveBytes::Of(save);
    const std::vector<std::vector<std::string>> writers = {
        {"sim", "--save", save, "--write", "--km", "1"},
        {"sim", "--save", save, "--play", "--hours", "0.1", "--write"},
        {"save", "--save", save, "import", dir.File("in.json"), "--force"},
    };
    for (std::vector<std::string> args : writers) {
      const bool sim = args[0] == "sim";
      args.erase(args.begin());
      const auto before = TestSupport::Listing(dir.Path());
      const Outcome r = sim ? Sim(args) : SaveTool(args);
      EXPECT_EQ(r.code, 1) << args[2];
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      // Nothing written: the file as it was, in its place or set aside beside it.
      const std::vector<std::string> aside = SetAside(dir.Path());
      if (aside.empty()) {
        EXPECT_TRUE(SaveBytes::Of(save) == damaged) << args[2];
        EXPECT_EQ(TestSupport::Listing(dir.Path()), before);
      } else {
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(SaveBytes::Of(aside[0]) == damaged) << args[2];
        fs::rename(aside[0], save);
        for (const char* side : {"-wal", "-shm"})
          if (fs::exists(aside[0] + side)) fs::rename(aside[0] + side, save + side);
      }
    }
    // A restore into it keeps it, set aside with its log, and puts the backup in its place.
    const Outcome restored = SaveTool({"--save", save, "restore", "1"});
    EXPECT_EQ(restored.code, 0) << restored.err;
    const std::vector<std::string> aside = SetAside(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(SaveBytes::Of(aside[0]) == damaged);
    auto store = Engine::OpenSqliteStoreReadOnly(save);
    EXPECT_TRUE(SaveRecords::SaveProblems(*store).empty());
    EXPECT_NE(store->Get("PlayerSchema").find("\"name\":\"Ann\""), std::string::npos);
  });
}

TEST_F(DamagedSave, WithoutABackupTheGameGoesOnWithWhatCouldBeReadAndNamesWhatWasLost) {
  ForEachDamage("the game's start without a backup", [&](const Damage& damage) {
    TestSupport::TempDir dir;
    const std::string save = PlayedSave(dir, 0);
    damage.make(save);
    const SaveBytes damaged = SaveBytes::Of(save);
    const std::string told = Start(save);
    EXPECT_NE(told.find("There is no good backup of it"), std::string::npos) << told;
    EXPECT_NE(told.find(std::string("Lost: ") + damage.lost), std::string::npos) << told;
    const std::vector<std::string> aside = SetAside(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(SaveBytes::Of(aside[0]) == damaged);
    // What was kept is a save in good order: the next start finds nothing wrong.
    auto store = Engine::OpenSqliteStoreReadOnly(save);
    EXPECT_EQ(SaveRecords::SaveProblems(*store), std::vector<std::string>{});
    if (std::string(damage.lost) != "PlayerSchema" && std::string(damage.lost) != "everything") {
      EXPECT_NE(store->Get("PlayerSchema").find("\"name\":\"Ann\""), std::string::npos);
    }
    EXPECT_EQ(Start(save), "");
  });
}
