/*
 * Drives stores through their public calls and checks what can be read back. The memory and SQLite
 * kinds share the tests for basic operations and for scans over uncommitted writes; SQLite alone
 * gets those that need a file, such as reopening, refused opens and a full disk. Outside frame
 * mode a write is committed at once; in frame mode it stays pending until CommitFrame, a return to
 * the normal mode or the closing of the store. Tests that open a store do so in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Store/Store.h"
#include "TestSupport.h"

using Engine::StoreError;

namespace {
// Each store kind must behave the same for the basic operations.
std::vector<std::pair<std::string, std::function<std::shared_ptr<Engine::Store>(const std::string&)>>> Kinds() {
  // Both makers take a path so that one loop can call either; the memory store ignores it.
  return {{"memory", [](const std::string&) { return Engine::MakeMemoryStore(); }},
          {"sqlite", [](const std::string& path) { return Engine::OpenSqliteStore(path); }}};
}

// Only StoreError and types derived from it become text; another exception escapes and fails the
// test. A store the callback opens and doesn't keep is closed again before this returns.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const StoreError& e) {
    return e.what();
  }
  return "no error";
}
}  // namespace

TEST(Store, BasicOperationsOnEveryKind) {
  for (const auto& [name, make] : Kinds()) {
    // Declared before the store, so the store is destroyed first, while its folder object still
    // lives.
    TestSupport::TempDir dir;
    auto store = make(dir.File("save.db"));
    EXPECT_EQ(store->Get("absent"), "") << name;
    EXPECT_FALSE(store->Has("absent"));
    store->Set("ItemSchema", "[1]");
    store->Set("ItemSchema:2", "{\"a\":1}");
    store->Set("ItemSchema:pk", "{}");
    store->Set("PlayerSchema", "p");
    EXPECT_EQ(store->Get("ItemSchema:2"), "{\"a\":1}") << name;
    // The colon belongs to the prefix, so the bare "ItemSchema" is left out. Keys come back
    // sorted: '2' before 'p'.
    EXPECT_EQ(store->Keys("ItemSchema:"), (std::vector<std::string>{"ItemSchema:2", "ItemSchema:pk"})) << name;
    store->Remove("ItemSchema:2");
    store->Remove("nothing");
    EXPECT_FALSE(store->Has("ItemSchema:2"));
    // Get returns "" for an absent key too, so only Has tells an empty value from a missing one.
    store->Set("empty", "");
    EXPECT_TRUE(store->Has("empty"));
    store->RemoveAll();
    EXPECT_TRUE(store->Keys().empty()) << name;
  }
}

TEST(Store, SqliteKeepsWritesAcrossReopenAndCommitsFramesTogether) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("nested/folder/save.db");
  {
    auto store = Engine::OpenSqliteStore(path);
    store->Set("a", "1");  // no frame loop: committed at once
    store->SetFrameMode(true);
    store->Set("b", "2");
    // "a" is already committed, so the pending removal has to hide it from reads.
    store->Remove("a");
    EXPECT_EQ(store->Get("b"), "2");  // read-your-writes before the commit
    EXPECT_FALSE(store->Has("a"));
    EXPECT_TRUE(store->HasPending());
    EXPECT_TRUE(store->CommitFrame());
    EXPECT_FALSE(store->HasPending());
    store->Set("c", "3");  // pending at close: committed by the destructor
  }
  // The first store is closed by now; while it lived, a second open of the same path would be
  // refused as in use.
  auto store = Engine::OpenSqliteStore(path);
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(store->Get("b"), "2");
  store->SetFrameMode(true);
  // Order counts within a frame: the clear takes "b" and "c", but not "d", which is set after it.
  store->RemoveAll();
  store->Set("d", "4");
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"d"}));
  store->SetFrameMode(false);  // leaving frame mode commits
  EXPECT_FALSE(store->HasPending());
}

// One scan of a prefix sees a frame's writes before their commit, as Get
// does: new keys in key order, changed values, removals, a clear.
TEST(Store, KeysAndEntriesSeeTheWritesOfAFrameNotYetCommitted) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  for (const auto& [name, make] : Kinds()) {
    TestSupport::TempDir dir;
    auto store = make(dir.File("save.db"));
    // Written outside frame mode, so these are the committed keys that the pending writes below
    // are merged with.
    for (const char* key : {"Item", "Item:2", "Item:4", "Item:6", "Other:1"}) store->Set(key, key);
    store->SetFrameMode(true);
    store->Set("Item:3", "new");
    store->Set("Item:4", "changed");
    store->Remove("Item:6");
    // A pending empty value must be listed, not taken for a removal.
    store->Set("Item:9", "");
    store->Set("Other:2", "elsewhere");
    EXPECT_EQ(store->Entries("Item:"),
              (Entries{{"Item:2", "Item:2"}, {"Item:3", "new"}, {"Item:4", "changed"}, {"Item:9", ""}}))
        << name;
    EXPECT_EQ(store->Keys("Item:"), (std::vector<std::string>{"Item:2", "Item:3", "Item:4", "Item:9"})) << name;
    // A prefix need not end at a colon; this one finds a committed key and a pending one.
    EXPECT_EQ(store->Entries("Other"), (Entries{{"Other:1", "Other:1"}, {"Other:2", "elsewhere"}})) << name;
    store->RemoveAll();
    store->Set("Item:5", "after the clear");
    EXPECT_EQ(store->Entries("Item:"), (Entries{{"Item:5", "after the clear"}})) << name;
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Item:5"})) << name;
    // Leaving frame mode commits, and the scan must give the same answer as it did while the
    // writes were pending.
    store->SetFrameMode(false);
    EXPECT_EQ(store->Entries(""), (Entries{{"Item:5", "after the clear"}})) << name;
  }
}

TEST(Store, SqliteRefusesWhatItCannotOpenNamingThePath) {
  TestSupport::TempDir dir;
  const std::string notDb = dir.File("not-a-save.db");
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // store opens it.
  std::ofstream(notDb) << "this is a text file, not a database, and it is long enough to have a header";
  EXPECT_EQ(ErrorOf([&] { Engine::OpenSqliteStore(notDb); }),
            notDb + " is not a Tolvane save: the file is not a database.");
  std::ifstream in(notDb);
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept.rfind("this is a text file", 0), 0u);  // left as it was

  const std::string held = dir.File("held.db");
  // Has to stay open, since it is what makes the second open fail; that failure must not disturb
  // it.
  auto first = Engine::OpenSqliteStore(held);
  first->Set("k", "v");
  EXPECT_EQ(ErrorOf([&] { Engine::OpenSqliteStore(held); }),
            held + " is in use by another running copy of Tolvane; close it first.");
  EXPECT_EQ(first->Get("k"), "v");

  if (::geteuid() != 0) {  // root writes anywhere
    const std::string locked = dir.File("locked");
    std::filesystem::create_directories(locked);
    // Without write permission the folder can be entered, but "sub" cannot be created in it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_NE(ErrorOf([&] { Engine::OpenSqliteStore(locked + "/sub/save.db"); }).find(locked), std::string::npos);
  }
  const std::string fileAsFolder = dir.File("plainfile");
  // A regular file cannot serve as a folder even for root, so this case needs no user check.
  std::ofstream(fileAsFolder) << "x";
  const std::string message = ErrorOf([&] { Engine::OpenSqliteStore(fileAsFolder + "/save.db"); });
  EXPECT_NE(message.find(fileAsFolder), std::string::npos) << message;
}

TEST(Store, AFailedCommitKeepsItsWritesAndLosesNothingCommitted) {
  TestSupport::TempDir dir;
  const std::string path = dir.File("full.db");
  std::vector<std::string> reported;
  {
    auto store = Engine::OpenSqliteStoreCapped(path, 64 * 1024);  // as if the disk were nearly full
    store->OnCommitError = [&](const std::string& why) { reported.push_back(why); };
    // Committed on its own before frame mode starts, so the later failure must not touch it.
    store->Set("kept", "saved before the disk filled");
    store->SetFrameMode(true);
    // 204800 bytes against a cap of 65536: the frame cannot fit.
    const std::string big(200 * 1024, 'x');
    store->Set("big", big);
    // Would fit alone, but shares the frame with the big value; it must stay readable after the
    // failure and go out with the next commit.
    store->Set("small", "1");
    Engine::LogCapture log;
    EXPECT_FALSE(store->CommitFrame());
    EXPECT_TRUE(store->HasPending());
    EXPECT_EQ(store->Get("big"), big);  // still readable: nothing dropped while running
    EXPECT_EQ(store->Get("small"), "1");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(path), std::string::npos) << reported[0];
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), reported);
    // The removal replaces the pending big write, leaving a frame that fits under the cap.
    store->Remove("big");  // room again: the next commit writes what was kept
    EXPECT_TRUE(store->CommitFrame());
    EXPECT_FALSE(store->HasPending());
  }
  auto reopened = Engine::OpenSqliteStore(path);
  EXPECT_EQ(reopened->Get("kept"), "saved before the disk filled");
  EXPECT_EQ(reopened->Get("small"), "1");
  EXPECT_FALSE(reopened->Has("big"));
}

TEST(Store, DefaultSavePathFollowsXdg) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(Engine::DefaultSavePath(), "/tmp/xdg-test/tolvane/save.db");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Engine::DefaultSavePath(), std::string(std::getenv("HOME")) + "/.local/share/tolvane/save.db");
  // If the variable was not set at the start, the unsetenv above has already put things back.
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
