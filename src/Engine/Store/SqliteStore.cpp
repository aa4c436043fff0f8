// The game's save: one SQLite database file with one table of (key, value)
// texts. Writes go to a pending overlay first (so reads see them at once) and
// reach the file in one transaction per commit: at the end of each frame in
// frame mode, at once otherwise. A failed commit keeps the overlay.
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Store/Store.h"

namespace Engine {
namespace {

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
      throw StoreError(std::string("SQLite cannot prepare a statement: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() { return stmt_; }
  void Bind(int i, std::string_view text) {
    // An empty view may carry no pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(stmt_, i, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(std::string path, int64_t maxBytes = 0) : path_(std::move(path)) {
    Open();
    if (maxBytes > 0) {
      const int64_t pages = std::max<int64_t>(maxBytes / 4096, 1);
      Require(("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
    }
  }

  ~SqliteStore() override {
    if (HasPending()) CommitFrame();
    get_.reset();
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    keys_.reset();
    begin_.reset();
    commit_.reset();
    sqlite3_close(db_);
  }

  std::string Get(std::string_view key) override {
    WriteDeferred();
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.value_or(std::string{});
    if (pendingClearAll_) return {};
    return Select(key).value_or(std::string{});
  }

  bool Has(std::string_view key) override {
    WriteDeferred();
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.has_value();
    if (pendingClearAll_) return false;
    return Select(key).has_value();
  }

  void Set(std::string_view key, std::string_view value) override {
    WriteDeferredBefore(key);
    pending_.insert_or_assign(std::string(key), std::string(value));
    CommitUnlessFrame();
  }

  void Remove(std::string_view key) override {
    WriteDeferredBefore(key);
    pending_.insert_or_assign(std::string(key), std::nullopt);
    CommitUnlessFrame();
  }

  void RemoveAll() override {
    WriteDeferred();
    pending_.clear();
    pendingClearAll_ = true;
    CommitUnlessFrame();
  }

  std::vector<std::string> Keys(std::string_view prefix) override {
    WriteDeferred();
    std::set<std::string, std::less<>> keys;
    if (!pendingClearAll_) {
      keys_->Bind(1, prefix);
      while (sqlite3_step(keys_->get()) == SQLITE_ROW) {
        std::string k(reinterpret_cast<const char*>(sqlite3_column_text(keys_->get(), 0)),
                      static_cast<size_t>(sqlite3_column_bytes(keys_->get(), 0)));
        if (std::string_view(k).starts_with(prefix)) keys.insert(std::move(k));
      }
      keys_->Reset();
    }
    for (const auto& [k, v] : pending_) {
      if (!std::string_view(k).starts_with(prefix)) continue;
      if (v)
        keys.insert(k);
      else
        keys.erase(k);
    }
    return {keys.begin(), keys.end()};
  }

  void SetFrameMode(bool on) override {
    if (!on) WriteDeferred();
    frameMode_ = on;
    if (!on) CommitFrame();
  }
  bool FrameMode() const override { return frameMode_; }
  bool HasPending() const override { return HasDeferred() || pendingClearAll_ || !pending_.empty(); }
  std::string Describe() const override { return path_; }

  bool CommitFrame() override {
    WriteDeferred();
    if (!HasPending()) return true;
    std::string failure;
    if (!Step(*begin_, failure)) return Failed(failure);
    bool ok = true;
    if (pendingClearAll_) ok = Step(*eraseAll_, failure);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
      if (it->second) {
        upsert_->Bind(1, it->first);
        upsert_->Bind(2, *it->second);
        ok = Step(*upsert_, failure);
      } else {
        erase_->Bind(1, it->first);
        ok = Step(*erase_, failure);
      }
    }
    if (ok) ok = Step(*commit_, failure);
    if (!ok) {
      std::string ignored;
      Exec("ROLLBACK", ignored);
      return Failed(failure);
    }
    pending_.clear();
    pendingClearAll_ = false;
    return true;
  }

 private:
  void Open() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) {
      fs::create_directories(parent, ec);
      if (ec) throw StoreError("Cannot create the save folder " + parent.string() + ": " + ec.message());
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      throw StoreError("Cannot open the save " + path_ + ": " + why);
    }
    try {
      sqlite3_busy_timeout(db_, 0);
      Require("PRAGMA locking_mode=EXCLUSIVE");
      Require("PRAGMA journal_mode=WAL");
      Require("PRAGMA synchronous=NORMAL");
      // Take the lock now, so a second running copy is refused at once.
      Require("BEGIN IMMEDIATE");
      PrepareTable();
      Require("COMMIT");
      get_ = std::make_unique<Statement>(db_, "SELECT value FROM kv WHERE key = ?1");
      upsert_ = std::make_unique<Statement>(
          db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
      erase_ = std::make_unique<Statement>(db_, "DELETE FROM kv WHERE key = ?1");
      eraseAll_ = std::make_unique<Statement>(db_, "DELETE FROM kv");
      keys_ = std::make_unique<Statement>(db_, "SELECT key FROM kv WHERE key >= ?1 ORDER BY key");
      begin_ = std::make_unique<Statement>(db_, "BEGIN IMMEDIATE");
      commit_ = std::make_unique<Statement>(db_, "COMMIT");
    } catch (...) {
      sqlite3_close(db_);
      db_ = nullptr;
      throw;
    }
  }

  // An empty database becomes a save; one holding anything but our table is refused.
  void PrepareTable() {
    bool hasKv = false, hasOther = false;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &s, nullptr);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      (name == "kv" ? hasKv : hasOther) = true;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) Raise(rc);
    if (!hasKv && hasOther)
      throw StoreError(path_ + " is not a " + Engine::Application::ProductName() +
                       " save: it is a database of something else.");
    if (!hasKv) Require("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
  }

  void Require(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Raise(rc);
  }

  [[noreturn]] void Raise(int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB)
      throw StoreError(path_ + " is not a " + Engine::Application::ProductName() +
                       " save: the file is not a database.");
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
      throw StoreError(path_ + " is in use by another running copy of " + Engine::Application::ProductName() +
                       "; close it first.");
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
      throw StoreError("Cannot write the save " + path_ + ": " + sqlite3_errmsg(db_));
    throw StoreError("Cannot open the save " + path_ + ": " + sqlite3_errmsg(db_));
  }

  std::optional<std::string> Select(std::string_view key) {
    get_->Bind(1, key);
    std::optional<std::string> out;
    if (sqlite3_step(get_->get()) == SQLITE_ROW)
      out.emplace(reinterpret_cast<const char*>(sqlite3_column_text(get_->get(), 0)),
                  static_cast<size_t>(sqlite3_column_bytes(get_->get(), 0)));
    get_->Reset();
    return out;
  }

  bool Exec(const char* sql, std::string& failure) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    failure = sqlite3_errmsg(db_);
    return false;
  }

  bool Step(Statement& s, std::string& failure) {
    const int rc = sqlite3_step(s.get());
    s.Reset();
    if (rc == SQLITE_DONE) return true;
    failure = sqlite3_errmsg(db_);
    return false;
  }

  bool Failed(const std::string& why) {
    const std::string text =
        "Could not save to " + path_ + ": " + why + ". The changes are kept and written at the next commit.";
    Log::Error(text);
    if (OnCommitError) OnCommitError(text);
    return false;
  }

  void CommitUnlessFrame() {
    if (!frameMode_) CommitFrame();
  }

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statement> get_, upsert_, erase_, eraseAll_, keys_, begin_, commit_;
  std::map<std::string, std::optional<std::string>, std::less<>> pending_;
  bool pendingClearAll_ = false;
  bool frameMode_ = false;
};

}  // namespace

std::shared_ptr<Store> OpenSqliteStore(const std::string& path) { return std::make_shared<SqliteStore>(path); }

std::shared_ptr<Store> OpenSqliteStoreCapped(const std::string& path, int64_t maxBytes) {
  return std::make_shared<SqliteStore>(path, maxBytes);
}

std::string DefaultSavePath() {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "share";
  else
    base = ".";
  return (base / Engine::Application::FolderName() / "save.db").string();
}

}  // namespace Engine
