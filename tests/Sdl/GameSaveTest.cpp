// The game's save at start and quit, and the time server's address as a setting.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "App/tolvane/GameOptions.h"
#include "App/tolvane/GameSave.h"
#include "App/tolvane/TimeServerSetting.h"
#include "Engine/Backend/Sdl/WindowSettings.h"
#include "Engine/Store/SaveFiles.h"
#include "Engine/Store/SaveNotice.h"
#include "TestSupport.h"

using namespace Tolvane::GameProgram;

namespace {

// Collects the save notices given while it lives. The handler holds `this`, so the object must
// stay where it was made. The destructor leaves no handler at all rather than an earlier one, so
// two of these cannot be nested.
struct Notices {
  std::vector<Engine::SaveNotice> seen;
  Notices() {
    Engine::SaveNotices().Set([this](const Engine::SaveNotice& n) { seen.push_back(n); });
  }
  ~Notices() { Engine::SaveNotices().Set(nullptr); }
};

}  // namespace

// Three starts on one file: the first writes the save, the second finds it good and backs it up,
// the third meets it overwritten and takes the backup.
TEST(GameSave, ADamagedSaveIsToldAndTheNewestGoodBackupTakesItsPlace) {
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  // OpenGameSave makes its store the current one, so the store from before is kept here to be put
  // back.
  const auto previous = Engine::Store::CurrentShared();
  Notices notices;
  std::ostringstream err;
  {
    auto store = OpenGameSave(save, err);
    store->Set("PlayerSchema", R"({"name":"Ann"})");
    EXPECT_TRUE(CloseGameSave(*store, err));
  }
  // Drops the hold the current store has on the save; only then is the first start really over and
  // the file free for the next.
  Engine::Store::SetCurrent(previous);
  OpenGameSave(save, err);  // a good start: backed up
  Engine::Store::SetCurrent(previous);
  // One backup after two starts: the first had no save yet to copy.
  ASSERT_EQ(Engine::SaveFiles::ListBackups(save).size(), 1u);
  EXPECT_EQ(err.str(), "");
  { std::ofstream(save, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5A'); }
  // The overwritten file has lost even SQLite's header. No store was open on it meanwhile, so the
  // damage is first met in this start.
  auto restored = OpenGameSave(save, err);
  EXPECT_EQ(restored->Get("PlayerSchema"), R"({"name":"Ann"})");
  // The same object, not just the same contents: the game goes on with the restored store.
  EXPECT_EQ(&Engine::Store::Current(), restored.get());
  ASSERT_EQ(notices.seen.size(), 1u);
  EXPECT_EQ(notices.seen[0].kind, Engine::SaveNoticeKind::Damaged);
  EXPECT_NE(notices.seen[0].text.find("The newest good backup was restored"), std::string::npos);
  // An exact match, so the terminal gets the notice's words once and nothing else from any of the
  // three starts.
  EXPECT_EQ(err.str(), "tolvane: " + notices.seen[0].text + "\n");
  Engine::Store::SetCurrent(previous);
}

TEST(GameSave, AFullDiskIsToldOnceAndChangesNotWrittenAtQuitAreTold) {
  TestSupport::TempDir dir;
  Notices notices;
  std::ostringstream err;
  // The cap of 64 KiB leaves no room for the 200 KiB value below, which makes a full disk without
  // filling one.
  auto store = Engine::OpenSqliteStoreCapped(dir.File("full.db"), 64 * 1024);
  store->SetFrameMode(true);
  store->OnCommitError = [&err](const std::string&) { err << "told\n"; };
  store->Set("big", std::string(200 * 1024, 'x'));
  // In frame mode the value is still waiting to be written; closing tries to write it, and false
  // says that it was lost.
  EXPECT_FALSE(CloseGameSave(*store, err));
  ASSERT_EQ(notices.seen.size(), 1u);
  EXPECT_EQ(notices.seen[0].kind, Engine::SaveNoticeKind::NotWrittenAtQuit);
  EXPECT_NE(notices.seen[0].text.find("could not be written to " + dir.File("full.db")), std::string::npos);
  // Puts a value that fits in place of the big one before the store goes.
  store->Set("big", "");
}

TEST(TimeServerSetting, OnlyHttpAddressesWithAHostAreTaken) {
  const std::pair<const char*, bool> cases[] = {
      {"https://time.example.org", true},
      {"http://10.0.0.2:8080/api", true},
      {"ftp://time.example.org", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https://user@evil.example", false},
      {"https://a.example/ b", false},
      {"time.example.org", false},
  };
  // The problem comes back as a text to show, and an empty one means the address is taken.
  for (const auto& [url, taken] : cases) EXPECT_EQ(TimeServerProblem(url).empty(), taken) << url;
  EXPECT_TRUE(ParseGameOptions({"--time-server", "https://time.example.org"}).error.empty());
  EXPECT_EQ(ParseGameOptions({"--time-server", "https://time.example.org"}).options.timeServer,
            "https://time.example.org");
  EXPECT_EQ(ParseGameOptions({"--time-server", "ftp://x"}).error,
            "--time-server ftp://x: a time server's address starts with http:// or https://");
}

TEST(TimeServerSetting, TheSettingsFileBesideTheSaveMayNameIt) {
  TestSupport::TempDir dir;
  const std::string file = dir.File("settings.json");
  std::string problem;
  // No address comes back both here and for a bad setting; only `problem` tells the two apart.
  EXPECT_FALSE(TimeServerFromSettings(file, problem));  // no file: the default
  EXPECT_EQ(problem, "");
  std::ofstream(file) << R"({"windowWidth":540,"timeServer":"https://time.example.org"})";
  EXPECT_EQ(TimeServerFromSettings(file, problem).value_or(""), "https://time.example.org");
  std::ofstream(file) << R"({"timeServer":"gopher://old"})";
  EXPECT_FALSE(TimeServerFromSettings(file, problem));
  EXPECT_NE(problem.find("\"timeServer\" is not used"), std::string::npos) << problem;
  problem.clear();
  std::ofstream(file) << R"({"timeServer":5})";
  // The file is valid JSON with a value of the wrong type, which has a message of its own, apart
  // from that for a bad address.
  EXPECT_FALSE(TimeServerFromSettings(file, problem));
  EXPECT_NE(problem.find("should be an address text"), std::string::npos);
}

TEST(TimeServerSetting, ASettingsFileThatIsNoRegularFileIsRefusedAtOnce) {
  TestSupport::TempDir dir;
  const std::string fifo = dir.File("settings.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // a read of it would wait for ever
  std::string problem;
  EXPECT_FALSE(TimeServerFromSettings(fifo, problem));
  EXPECT_EQ(problem, fifo + " is not a regular file (it is a FIFO)");
  // The window's settings are read from the same path, so that reader must not wait on the FIFO
  // either; it falls back to the default width.
  EXPECT_EQ(Engine::Sdl::LoadWindowSettings(fifo).width, Engine::Sdl::WindowSettings{}.width);
  const std::string zero = dir.File("zero.json");
  std::filesystem::create_symlink("/dev/zero", zero);  // read to its end, it never ends
  EXPECT_FALSE(TimeServerFromSettings(zero, problem));
  // The message names the device, not the link: the check follows the link to what would really be
  // read.
  EXPECT_EQ(problem, zero + " is not a regular file (it is a character device)");
  // 71,680 letters against a limit of 65,536 bytes. The JSON itself is well formed, so the size
  // alone is the reason to refuse it.
  std::ofstream(dir.File("big.json")) << "{\"timeServer\":\"" << std::string(70 * 1024, 'a') << "\"}";
  EXPECT_FALSE(TimeServerFromSettings(dir.File("big.json"), problem));
  EXPECT_EQ(problem, dir.File("big.json") + " is larger than the 64 KiB it may hold");
}

TEST(GameSave, DamageMetWhilePlayingIsToldAsDamageNotAsAFullDisk) {
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  {
    auto store = Engine::OpenSqliteStore(save);
    store->SetFrameMode(true);
    // Each value is 598 letters and two quotes, 600 bytes, so the 6000 records fill about 3.6 MB
    // and the save has many pages to damage.
    for (int i = 0; i < 6000; ++i) store->Set("Rec:" + std::to_string(10000 + i), "\"" + std::string(598, 'r') + "\"");
    ASSERT_TRUE(store->CommitFrame());
  }
  const auto previous = Engine::Store::CurrentShared();
  Notices notices;
  std::ostringstream err;
  // Opened while the file is still good, so the start finds nothing to tell and the damage comes
  // only afterwards.
  auto store = OpenGameSave(save, err);
  {
    // Every page but the first overwritten under the running game.
    std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
    const auto size = std::filesystem::file_size(save);
    // Starting at 4096 spares the first page with SQLite's header, so the file still passes for a
    // database and the damage shows only when the other pages are read. The block around this
    // closes the stream, which brings the last bytes to the file before Keys() reads it.
    for (std::uintmax_t at = 4096; at < size; at += 4096) {
      file.seekp(static_cast<std::streamoff>(at));
      file << std::string(4096, '\x77');
    }
  }
  EXPECT_THROW(store->Keys(), Engine::StoreDamagedError);
  store->SetFrameMode(true);
  store->Set("progress", "1");
  EXPECT_FALSE(store->CommitFrame());
  // Both the reading and the commit failed, yet the player is told once.
  ASSERT_EQ(notices.seen.size(), 1u);
  EXPECT_EQ(notices.seen[0].kind, Engine::SaveNoticeKind::Damaged);
  EXPECT_NE(notices.seen[0].text.find("sets the damaged save aside"), std::string::npos) << notices.seen[0].text;
  EXPECT_FALSE(CloseGameSave(*store, err));
  store->SetFrameMode(false);
  // The test's own hold goes first, then the current store's with the line below, while the
  // temporary folder still exists.
  store.reset();
  Engine::Store::SetCurrent(previous);
}
