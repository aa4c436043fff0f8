// A save that cannot be lost: damage found on opening and while reading, a
// damaged save set aside and never written again, inspection that changes
// nothing, backups and their restore.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Store/SaveFiles.h"
#include "Engine/Store/SaveStart.h"
#include "Engine/Store/Store.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using Engine::StoreDamagedError;
using Engine::StoreError;

namespace {

using TestSupport::Bytes;
using TestSupport::Listing;

// A save of `keys` records of `size` bytes each, closed (its log folded in).
void WriteSave(const std::string& path, int keys, size_t size) {
  auto store = Engine::OpenSqliteStore(path);
  store->SetFrameMode(true);
  for (int i = 0; i < keys; ++i) store->Set("Rec:" + std::to_string(10000 + i), std::string(size, 'a' + i % 26));
  ASSERT_TRUE(store->CommitFrame());
}

// Overwrites `count` bytes at `offset` with seeded random bytes.
void Damage(const std::string& path, off_t offset, size_t count, unsigned seed = 7) {
  TestSupport::Damage(path, offset, count, seed);
}

template <class E>
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(StoreSafety, ADamagedPageIsFoundOnOpeningAndNothingIsWritten) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("save.db");
  WriteSave(path, 400, 300);
  Damage(path, 61440, 64);
  const std::string damaged = Bytes(path);
  for (bool readOnly : {false, true}) {
    const std::string message = ErrorOf<StoreDamagedError>(
        [&] { readOnly ? Engine::OpenSqliteStoreReadOnly(path) : Engine::OpenSqliteStore(path); });
    EXPECT_EQ(message.rfind(path + " is damaged", 0), 0u) << message;
  }
  EXPECT_EQ(Bytes(path), damaged);
  EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"save.db"});
}

TEST(StoreSafety, AFailedReadIsAnErrorNeverAnAbsentKeyOrTheEndOfTheKeys) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("save.db");
  // More pages than the page cache holds, so reads after opening go to the file.
  WriteSave(path, 6000, 600);
  auto store = Engine::OpenSqliteStore(path);
  ASSERT_EQ(store->Get("Rec:10005"), std::string(600, 'f'));
  // Every page but the first is overwritten under the open store.
  const off_t pages = static_cast<off_t>(fs::file_size(path) / 4096);
  for (off_t page = 1; page < pages; ++page) Damage(path, page * 4096, 4096, static_cast<unsigned>(page));
  EXPECT_THROW(store->Keys(), StoreDamagedError);
  EXPECT_TRUE(store->Damaged());
  bool lookUpFailed = false;
  for (int i = 0; i < 300 && !lookUpFailed; ++i) {
    try {
      store->Has("Rec:" + std::to_string(10000 + i * 7));
    } catch (const StoreDamagedError&) {
      lookUpFailed = true;
    }
  }
  EXPECT_TRUE(lookUpFailed);
  // A store that met damage writes nothing more, and keeps the writes readable.
  const std::string before = Bytes(path);
  Engine::LogCapture log;
  store->Set("new", "value");
  EXPECT_TRUE(store->HasPending());
  EXPECT_EQ(store->Get("new"), "value");
  EXPECT_TRUE(log.Contains("damaged"));
  store.reset();
  EXPECT_EQ(Bytes(path), before);
}

TEST(StoreSafety, InspectionChangesNoFile) {
  TestSupport::TempDir dir;
  // A database of something else: refused before anything is written to it.
  const std::string other = dir.File("other.db");
  {
    std::ofstream(other, std::ios::binary).close();
    auto maker = Engine::OpenSqliteStore(other);  // an empty file: a new save
  }
  fs::remove(other);
  {
    // Another program's database, in its own journal mode.
    const std::string sql = "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES(1, 'x');";
    ASSERT_EQ(std::system(("sqlite3 " + other + " \"" + sql +
                           "\" 2>/dev/null || python3 -c \"import sqlite3;c=sqlite3.connect('" + other +
                           "');c.executescript('" + sql + "');c.commit()\"")
                              .c_str()),
              0);
  }
  const std::string otherBytes = Bytes(other);
  for (bool readOnly : {false, true}) {
    const std::string message = ErrorOf<StoreError>(
        [&] { readOnly ? Engine::OpenSqliteStoreReadOnly(other) : Engine::OpenSqliteStore(other); });
    EXPECT_EQ(message, other + " is not a Tolvane save: it is a database of something else.");
    EXPECT_EQ(Bytes(other), otherBytes);  // still in its own journal mode, not switched to a log
  }

  // A zero-length file is not a save to inspect, and stays as it is.
  const std::string empty = dir.File("empty.db");
  std::ofstream(empty).close();
  EXPECT_EQ(ErrorOf<StoreError>([&] { Engine::OpenSqliteStoreReadOnly(empty); }),
            empty + " is not a Tolvane save: the file is empty.");
  EXPECT_EQ(fs::file_size(empty), 0u);
  EXPECT_EQ(ErrorOf<StoreError>([&] { Engine::OpenSqliteStoreReadOnly(dir.File("none.db")); }),
            "There is no save at " + dir.File("none.db") + ".");

  // A save is read as it stands: no log, no lock file, not a byte changed.
  const std::string save = dir.File("save.db");
  WriteSave(save, 20, 10);
  const std::string saveBytes = Bytes(save);
  const auto before = Listing(dir.Path());
  {
    auto store = Engine::OpenSqliteStoreReadOnly(save);
    EXPECT_EQ(store->Keys().size(), 20u);
    EXPECT_EQ(store->Get("Rec:10001"), std::string(10, 'b'));
    Engine::LogCapture log;
    store->Set("x", "y");  // a write to an inspected save fails and reaches nothing
    EXPECT_TRUE(store->HasPending());
    EXPECT_TRUE(log.Contains("reading only"));
    EXPECT_EQ(Listing(dir.Path()), before);
  }
  EXPECT_EQ(Bytes(save), saveBytes);
  EXPECT_EQ(Listing(dir.Path()), before);

  if (::geteuid() != 0) {  // root writes anywhere, so a read-only folder cannot be shown
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(save, fs::perms::owner_read);
    auto store = Engine::OpenSqliteStoreReadOnly(save);
    EXPECT_EQ(store->Keys().size(), 20u);
  }
}

TEST(StoreSafety, ClosingFoldsTheLogIntoTheSave) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("save.db");
  WriteSave(path, 300, 2000);
  std::error_code ec;
  EXPECT_FALSE(fs::exists(path + "-wal") && fs::file_size(path + "-wal", ec) > 0);
  auto reopened = Engine::OpenSqliteStoreReadOnly(path);
  EXPECT_EQ(reopened->Keys().size(), 300u);
}

TEST(StoreSafety, TheFullDiskIsToldOnceWhileTheChangesStayPending) {
  TestSupport::TempDir dir;
  auto store = Engine::OpenSqliteStoreCapped(dir.File("full.db"), 64 * 1024);
  int told = 0;
  store->OnCommitError = [&](const std::string&) { ++told; };
  store->SetFrameMode(true);
  store->Set("big", std::string(200 * 1024, 'x'));
  Engine::LogCapture log;
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store->CommitFrame());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
  store->Set("big", "small now");
  EXPECT_TRUE(store->CommitFrame());
  store->Set("big", std::string(200 * 1024, 'y'));
  EXPECT_FALSE(store->CommitFrame());
  EXPECT_EQ(told, 2);  // a new run of failures is told again
}

class SaveStartTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Clock::Set(Engine::Clock::FromUtc(2027, 1, 2, 18, 0, 0)); }
  void TearDown() override { Engine::Clock::FollowSystem(); }
  TestSupport::TempDir dir_;
  std::string save_ = dir_.File("save.db");
};

TEST_F(SaveStartTest, EachGoodStartKeepsABackupAndTheLastFiveStay) {
  WriteSave(save_, 30, 100);
  for (int start = 0; start < 7; ++start) {
    Engine::Clock::Advance(std::chrono::minutes(1));
    Engine::SaveStart s = Engine::StartSave(save_, true);
    EXPECT_FALSE(s.WasDamaged());
    EXPECT_EQ(s.Message(), "");
    ASSERT_FALSE(s.backup.empty()) << s.backupProblem;
    s.store->Set("start", std::to_string(start));
  }
  const auto backups = Engine::SaveFiles::ListBackups(save_);
  ASSERT_EQ(backups.size(), 5u);
  EXPECT_EQ(backups[0].stamp, "20270102-180700.000Z");  // newest first
  EXPECT_EQ(backups[4].stamp, "20270102-180300.000Z");
  EXPECT_EQ(fs::path(backups[0].path).parent_path(), fs::path(dir_.Path()) / "backups");
  // A backup is a consistent save of its own, holding what the save held at that start.
  auto newest = Engine::OpenSqliteStoreReadOnly(backups[0].path);
  EXPECT_EQ(newest->Get("start"), "5");
  EXPECT_EQ(newest->Keys().size(), 31u);
}

TEST_F(SaveStartTest, ADamagedSaveIsSetAsideAndTheNewestGoodBackupRestored) {
  WriteSave(save_, 400, 300);
  Engine::StartSave(save_, true).store->Set("progress", "kept in the backup");
  Engine::Clock::Advance(std::chrono::minutes(1));
  Engine::StartSave(save_, true).store->Set("progress", "after the last backup");
  Damage(save_, 61440, 64);
  const std::string damagedBytes = Bytes(save_);
  Engine::Clock::Advance(std::chrono::minutes(1));

  Engine::LogCapture log;
  Engine::SaveStart s = Engine::StartSave(save_, true);
  ASSERT_TRUE(s.WasDamaged());
  EXPECT_EQ(s.setAsidePath, save_ + ".damaged-20270102-180200.000Z");
  EXPECT_EQ(Bytes(s.setAsidePath), damagedBytes);  // untouched, beside the save
  EXPECT_EQ(fs::path(s.restoredFrom).filename(), "save-20270102-180100.000Z.db");
  EXPECT_EQ(s.store->Get("progress"), "kept in the backup");
  EXPECT_EQ(s.Message(), "The save was damaged (" + s.damaged + ") and has been set aside as " + s.setAsidePath +
                             ". The newest good backup was restored: " + s.restoredFrom + ".");
  EXPECT_TRUE(log.Contains("set aside"));

  // Without a restore the game starts anew and says which backup could be restored.
  s.store.reset();
  Damage(save_, 61440, 64);
  Engine::SaveStart fresh = Engine::StartSave(save_, false);
  EXPECT_TRUE(fresh.WasDamaged());
  EXPECT_TRUE(fresh.store->Keys().empty());
  EXPECT_FALSE(fresh.newestBackup.empty());
  EXPECT_NE(fresh.Message().find("A good backup can be restored: " + fresh.newestBackup), std::string::npos);
}

TEST_F(SaveStartTest, RestoreKeepsTheSaveItReplacesAndRefusesABadBackup) {
  WriteSave(save_, 10, 10);
  const std::string first = Engine::StartSave(save_, true).backup;
  {
    auto store = Engine::OpenSqliteStore(save_);
    store->Set("later", "1");
  }
  Engine::Clock::Advance(std::chrono::minutes(1));
  Engine::SaveFiles::RestoreBackup(first, save_);
  EXPECT_FALSE(Engine::OpenSqliteStoreReadOnly(save_)->Has("later"));
  // What was replaced is now the newest backup.
  const auto backups = Engine::SaveFiles::ListBackups(save_);
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_TRUE(Engine::OpenSqliteStoreReadOnly(backups[0].path)->Has("later"));

  const std::string bad = dir_.File("backups/save-20270101-000000Z.db");
  std::ofstream(bad) << "not a database at all, but long enough to have a header of sorts";
  const std::string saveBytes = Bytes(save_);
  EXPECT_THROW(Engine::SaveFiles::RestoreBackup(bad, save_), StoreError);
  EXPECT_EQ(Bytes(save_), saveBytes);
}

TEST_F(SaveStartTest, BackupsMadeWithinOneSecondKeepTheirOrderAndTheNewestStay) {
  WriteSave(save_, 10, 10);
  auto store = Engine::OpenSqliteStore(save_);
  std::vector<std::string> made;
  // Seven in one second, two of them in one millisecond.
  for (int i = 0; i < 7; ++i) {
    if (i != 3) Engine::Clock::Advance(std::chrono::milliseconds(100));
    store->Set("n", std::to_string(i));
    made.push_back(Engine::SaveFiles::MakeBackup(*store, save_));
  }
  const auto backups = Engine::SaveFiles::ListBackups(save_);
  ASSERT_EQ(backups.size(), 5u);
  for (size_t i = 0; i < backups.size(); ++i) EXPECT_EQ(backups[i].path, made[made.size() - 1 - i]) << i;
  EXPECT_EQ(fs::path(made[3]).filename(), "save-20270102-180000.300Z-2.db");
  EXPECT_EQ(Engine::OpenSqliteStoreReadOnly(backups[0].path)->Get("n"), "6");
  // Names of whole seconds, as earlier versions made them, sort among them by time.
  const std::string older = dir_.File("backups/save-20270102-175959Z.db");
  fs::copy_file(backups[4].path, older);
  EXPECT_EQ(Engine::SaveFiles::ListBackups(save_).back().path, older);
}

TEST_F(SaveStartTest, RotationKeepsTheBackupBeforeADamagedStartAndTheFirstOfTheLastDay) {
  WriteSave(save_, 10, 10);
  auto store = Engine::OpenSqliteStore(save_);
  const std::string firstOfDay = Engine::SaveFiles::MakeBackup(*store, save_);  // 2 January, 18:00
  Engine::Clock::Advance(std::chrono::hours(1));
  const std::string marked = Engine::SaveFiles::MakeBackup(*store, save_);
  Engine::SaveFiles::KeepThroughRotation(marked);
  // A day of play later: twelve starts on 3 January.
  Engine::Clock::Set(Engine::Clock::FromUtc(2027, 1, 3, 8, 0, 0));
  for (int i = 0; i < 12; ++i) {
    Engine::Clock::Advance(std::chrono::minutes(10));
    Engine::SaveFiles::MakeBackup(*store, save_);
  }
  std::vector<std::string> kept;
  for (const auto& b : Engine::SaveFiles::ListBackups(save_)) kept.push_back(b.path);
  ASSERT_EQ(kept.size(), 7u);  // the newest five, the marked one, the first of 2 January
  EXPECT_EQ(kept[5], marked);
  EXPECT_EQ(kept[6], firstOfDay);
  // A newer mark replaces the older one, which then goes with the rotation.
  Engine::SaveFiles::KeepThroughRotation(kept[0]);
  Engine::Clock::Advance(std::chrono::minutes(10));
  Engine::SaveFiles::MakeBackup(*store, save_);
  kept.clear();
  for (const auto& b : Engine::SaveFiles::ListBackups(save_)) kept.push_back(b.path);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), marked), 0);
  EXPECT_EQ(kept.back(), firstOfDay);
}

// Root writes anywhere, so these refusals are shown only to other users.
TEST_F(SaveStartTest, AReadOnlyFolderIsToldAsSuchNotAsAnInputOutputError) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteSave(save_, 10, 10);
  const std::string backup = Engine::StartSave(save_, true).backup;
  fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string restore = ErrorOf<StoreError>([&] { Engine::SaveFiles::RestoreBackup(backup, save_); });
  EXPECT_EQ(restore.rfind("Cannot copy the backup " + backup + " into " + dir_.Path() + ": Permission denied.", 0), 0u)
      << restore;
  const std::string open = ErrorOf<StoreError>([&] { Engine::OpenSqliteStore(save_); });
  EXPECT_NE(open.find("its folder " + dir_.Path() + " is read-only"), std::string::npos) << open;
  fs::permissions(dir_.Path(), fs::perms::owner_all);
}

TEST_F(SaveStartTest, ABackupThatCannotBeRestoredLeavesWhatCouldBeReadOfTheSave) {
  WriteSave(save_, 400, 300);
  Engine::StartSave(save_, true).store->Set("Rec:10003", "changed after the backup");
  Damage(save_, 61440, 64);
  // The backup passes when it is chosen and fails when it is to be copied in.
  int backupChecks = 0;
  Engine::SaveStartOptions options;
  options.check = [&](Engine::Store& s) {
    const bool backup = s.Describe().find("/backups/") != std::string::npos;
    return backup && ++backupChecks > 1 ? std::vector<std::string>{"it changed meanwhile"} : std::vector<std::string>{};
  };
  options.salvage = [](Engine::Store&, Engine::Store& to) {
    to.Set("salvaged", "yes");
    return std::vector<std::string>{"Rec:10003"};
  };
  const Engine::SaveStart s = Engine::StartSave(save_, options);
  EXPECT_TRUE(s.restoredFrom.empty());
  EXPECT_NE(s.restoreProblem.find("it changed meanwhile"), std::string::npos) << s.restoreProblem;
  EXPECT_EQ(s.store->Get("salvaged"), "yes");
  EXPECT_NE(s.Message().find("The newest good backup could not be restored"), std::string::npos) << s.Message();
  EXPECT_NE(s.Message().find("Lost: Rec:10003."), std::string::npos) << s.Message();
}
