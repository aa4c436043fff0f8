// The game's save: one SQLite database file with one table of (key, value)
// texts. Writes go to a pending overlay first (so reads see them at once) and
// reach the file in one transaction per commit: at the end of each frame in
// frame mode, at once otherwise. A failed commit keeps the overlay.
//
// Sections: statements, opening (checks before any write), reading (every
// failed step an error), committing, closing.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Store/Store.h"

namespace Engine {
namespace {

// ---- statements ----------------------------------------------------------------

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
  // The text is not copied: every use binds, steps and resets (which clears
  // the bindings) while the text it bound is still alive.
  void Bind(int i, std::string_view text) {
    // An empty view may carry no pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(stmt_, i, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  std::string Column(int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))) : std::string{};
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file name as an SQLite URI path: the characters a URI gives meaning to escaped.
std::string UriPath(const std::string& path) {
  std::string out = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += hex[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

// How a file is opened: for playing and writing (inspected read-only first),
// for inspection (read-only, must be a save), as that first inspection (an
// empty database counts as a new save), or to read what can still be read of
// a damaged save (read-only, no integrity check).
enum class OpenMode { Write, Inspect, PreCheck, Salvage };

class SqliteStore final : public Store {
 public:
  SqliteStore(std::string path, OpenMode mode, int64_t maxBytes, const ContentCheck* check = nullptr)
      : path_(std::move(path)), mode_(mode), readOnly_(mode != OpenMode::Write) {
    if (mode_ == OpenMode::Write) PreCheck(check);
    Open();
    if (maxBytes > 0) {
      const int64_t pages = std::max<int64_t>(maxBytes / 4096, 1);
      Require(("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
    }
  }

  ~SqliteStore() override {
    if (HasPending() && !readOnly_) CommitFrame();
    get_.reset();
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    keys_.reset();
    entries_.reset();
    begin_.reset();
    commit_.reset();
    // The log's frames go into the file and the log is emptied, so a run never
    // leaves a log larger than the save beside it.
    if (!readOnly_ && !damaged_) sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    // A damaged file keeps its log as it is: closing must not fold it in.
    if (damaged_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    RemoveCopy();
  }

  // ---- reading ----------------------------------------------------------------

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

  std::vector<std::string> Keys(std::string_view prefix) override {
    WriteDeferred();
    std::vector<std::string> keys;
    if (!pendingClearAll_ && keys_) {
      keys_->Bind(1, prefix);
      int rc;
      while ((rc = sqlite3_step(keys_->get())) == SQLITE_ROW) {
        std::string k = keys_->Column(0);
        if (!std::string_view(k).starts_with(prefix)) break;  // past the keys with the prefix
        keys.push_back(std::move(k));
      }
      keys_->Reset();
      if (rc != SQLITE_DONE && rc != SQLITE_ROW) ReadFailed(rc, "listing its keys");
    }
    if (pending_.empty()) return keys;
    // Both are in key order: one merge.
    std::vector<std::string> merged;
    merged.reserve(keys.size() + pending_.size());
    auto stored = keys.begin();
    for (auto it = pending_.lower_bound(prefix);
         it != pending_.end() && std::string_view(it->first).starts_with(prefix); ++it) {
      for (; stored != keys.end() && *stored < it->first; ++stored) merged.push_back(std::move(*stored));
      if (stored != keys.end() && *stored == it->first) ++stored;
      if (it->second) merged.push_back(it->first);
    }
    for (; stored != keys.end(); ++stored) merged.push_back(std::move(*stored));
    return merged;
  }

  // One scan of the table, with the writes still pending put over it (a
  // frame's changes are seen before their commit, as by Get).
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view prefix) override {
    WriteDeferred();
    if (!db_ || !get_) return Store::Entries(prefix);
    std::vector<std::pair<std::string, std::string>> out;
    if (!pendingClearAll_) {
      if (!entries_)
        entries_ = std::make_unique<Statement>(db_, "SELECT key, value FROM kv WHERE key >= ?1 ORDER BY key");
      entries_->Bind(1, prefix);
      int rc;
      while ((rc = sqlite3_step(entries_->get())) == SQLITE_ROW) {
        std::string k = entries_->Column(0);
        if (!std::string_view(k).starts_with(prefix)) break;
        out.emplace_back(std::move(k), entries_->Column(1));
      }
      entries_->Reset();
      if (rc != SQLITE_DONE && rc != SQLITE_ROW) ReadFailed(rc, "reading its entries");
    }
    if (pending_.empty()) return out;
    // Both are in key order: one merge.
    std::vector<std::pair<std::string, std::string>> merged;
    merged.reserve(out.size() + pending_.size());
    auto stored = out.begin();
    for (auto it = pending_.lower_bound(prefix);
         it != pending_.end() && std::string_view(it->first).starts_with(prefix); ++it) {
      for (; stored != out.end() && stored->first < it->first; ++stored) merged.push_back(std::move(*stored));
      if (stored != out.end() && stored->first == it->first) ++stored;
      if (it->second) merged.emplace_back(it->first, *it->second);
    }
    for (; stored != out.end(); ++stored) merged.push_back(std::move(*stored));
    return merged;
  }

  // ---- writing ----------------------------------------------------------------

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

  void SetFrameMode(bool on) override {
    if (!on) WriteDeferred();
    frameMode_ = on;
    if (!on) CommitFrame();
  }
  bool FrameMode() const override { return frameMode_; }
  bool HasPending() const override { return HasDeferred() || pendingClearAll_ || !pending_.empty(); }
  std::string Describe() const override { return path_; }
  bool Damaged() const override { return damaged_; }

  bool CommitFrame() override {
    WriteDeferred();
    if (!HasPending()) return true;
    if (readOnly_) return Failed("it is open for reading only");
    if (damaged_) return Failed("the file is damaged, and nothing more is written to it");
    std::string failure;
    int rc = Step(*begin_, failure);
    bool ok = rc == SQLITE_DONE;
    if (ok && pendingClearAll_) ok = (rc = Step(*eraseAll_, failure)) == SQLITE_DONE;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
      if (it->second) {
        upsert_->Bind(1, it->first);
        upsert_->Bind(2, *it->second);
        rc = Step(*upsert_, failure);
      } else {
        erase_->Bind(1, it->first);
        rc = Step(*erase_, failure);
      }
      ok = rc == SQLITE_DONE;
    }
    if (ok) ok = (rc = Step(*commit_, failure)) == SQLITE_DONE;
    if (!ok) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      if (IsDamage(rc)) damaged_ = true;
      return Failed(failure);
    }
    pending_.clear();
    pendingClearAll_ = false;
    failing_ = false;
    return true;
  }

  void BackupTo(const std::string& path) override {
    sqlite3* to = nullptr;
    if (sqlite3_open_v2(path.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      const std::string why = to ? sqlite3_errmsg(to) : "out of memory";
      sqlite3_close(to);
      throw StoreError("Cannot write the backup " + path + ": " + why);
    }
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", db_, "main");
    int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(to);
    const std::string why = sqlite3_errmsg(to);
    if (backup) sqlite3_backup_finish(backup);
    // A backup of a WAL save is itself in WAL mode; a plain file travels better.
    if (rc == SQLITE_DONE) rc = sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(to);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
      if (IsDamage(rc)) damaged_ = true;
      throw StoreError("Cannot back up " + path_ + " to " + path + ": " + why);
    }
  }

 private:
  // ---- opening ----------------------------------------------------------------

  // Before a connection that could write opens, the file is inspected
  // through a read-only (or copied) open: a damaged file, or one whose
  // records fail `check`, is refused with its bytes and its log untouched.
  void PreCheck(const ContentCheck* check) {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec) || std::filesystem::is_directory(path_, ec)) return;
    if (std::filesystem::file_size(path_, ec) == 0 && !ec) return;  // an empty file becomes a new save
    SqliteStore inspection(path_, OpenMode::PreCheck, 0);
    if (!check || !*check || !inspection.HasSaveTable()) return;
    const std::vector<std::string> problems = (*check)(inspection);
    if (problems.empty()) return;
    std::string text = path_ + " is damaged: " + problems.front();
    if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    throw StoreRecordsDamagedError(text + ".", problems);
  }

  bool HasSaveTable() const { return hasKv_; }

  // A file that holds bytes but no page: SQLite takes a file shorter than its
  // header for an empty database, and would write a new one over it. (Asked
  // of SQLite: opening the file here would drop this process's locks on it.)
  void RequirePages() {
    std::error_code ec;
    if (std::filesystem::file_size(path_, ec) == 0 || ec) return;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA page_count", -1, &s, nullptr);
    int64_t pages = -1;
    if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) pages = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) Raise(rc);
    if (pages == 0)
      throw StoreNotADatabaseError(path_ + " is not a " + Application::ProductName() +
                                   " save: the file is not a database.");
  }

  void Open() {
    namespace fs = std::filesystem;
    std::error_code ec;
    int flags = 0;
    std::string name = path_;
    if (readOnly_) {
      // Inspection never makes a file: a missing or empty one is not a save.
      if (!fs::exists(path_, ec)) throw StoreError("There is no save at " + path_ + ".");
      if (fs::is_directory(path_, ec)) throw StoreError(path_ + " is a folder, not a save.");
      if (fs::file_size(path_, ec) == 0 && !ec)
        throw StoreError(path_ + " is not a " + Application::ProductName() + " save: the file is empty.");
      flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
      // Without a log beside it the file is read as it stands, so a read-only
      // folder or medium can be inspected. A log left by a crash is read with
      // it from a private copy of both, since reading it in place would make
      // its index file beside the save.
      if (fs::exists(path_ + "-wal", ec)) {
        if (LockedByAnother(path_))
          throw StoreError(path_ + " is in use by another running copy of " + Application::ProductName() +
                           "; close it first.");
        name = UriPath(CopyWithLog()) + "?mode=ro";
      } else {
        name = UriPath(path_) + "?mode=ro&immutable=1";
      }
    } else {
      const fs::path parent = fs::path(path_).parent_path();
      if (!parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec) throw StoreError("Cannot create the save folder " + parent.string() + ": " + ec.message());
      }
      flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      RemoveCopy();
      throw StoreError("Cannot open the save " + path_ + ": " + why);
    }
    try {
      sqlite3_busy_timeout(db_, 0);
      sqlite3_extended_result_codes(db_, 1);
      if (readOnly_) {
        Require("BEGIN");
        RequirePages();
        hasKv_ = CheckTables();
        if (!hasKv_ && mode_ != OpenMode::PreCheck)
          throw StoreError(path_ + " is not a " + Application::ProductName() + " save: it holds no save table.");
        if (mode_ != OpenMode::Salvage) CheckIntegrity();
        Require("COMMIT");
      } else {
        // Nothing is written before the file is known to be a save in good order:
        // the journal mode is changed only after these reads.
        Require("PRAGMA locking_mode=EXCLUSIVE");
        // Take the lock now, so a second running copy is refused at once.
        // The file passed its integrity check in PreCheck, read-only.
        Require("BEGIN IMMEDIATE");
        const bool hasKv = CheckTables();
        Require("COMMIT");
        Require("PRAGMA journal_mode=WAL");
        Require("PRAGMA synchronous=NORMAL");
        Require("BEGIN IMMEDIATE");
        if (!hasKv) Require("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
        Require("COMMIT");
        upsert_ = std::make_unique<Statement>(
            db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        erase_ = std::make_unique<Statement>(db_, "DELETE FROM kv WHERE key = ?1");
        eraseAll_ = std::make_unique<Statement>(db_, "DELETE FROM kv");
        begin_ = std::make_unique<Statement>(db_, "BEGIN IMMEDIATE");
        commit_ = std::make_unique<Statement>(db_, "COMMIT");
      }
      if (!readOnly_ || hasKv_) {
        get_ = std::make_unique<Statement>(db_, "SELECT value FROM kv WHERE key = ?1");
        keys_ = std::make_unique<Statement>(db_, "SELECT key FROM kv WHERE key >= ?1 ORDER BY key");
      }
    } catch (...) {
      get_.reset();
      keys_.reset();
      upsert_.reset();
      erase_.reset();
      eraseAll_.reset();
      begin_.reset();
      commit_.reset();
      // A file refused on opening is left as it was found: no checkpoint.
      sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_close(db_);
      db_ = nullptr;
      RemoveCopy();
      throw;
    }
  }

  void RemoveCopy() {
    if (copyFolder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(copyFolder_, ec);
    copyFolder_.clear();
  }

  // A running copy of the game (this process included) holds a lock on its
  // save. Read from the kernel's list of locks: opening the file to ask
  // would drop this process's own locks on it when closed again.
  static bool LockedByAnother(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    char id[64];
    std::snprintf(id, sizeof id, " %02x:%02x:%llu ", ::major(st.st_dev), ::minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
      if ((line + ' ').find(id) != std::string::npos) return true;
    return false;
  }

  // The save and its log copied into a private folder; the copy's path.
  std::string CopyWithLog() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tolvane-inspect.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw StoreError("Cannot make a folder to read " + path_ + " in.");
    copyFolder_ = pattern;
    const std::string copy = (fs::path(copyFolder_) / "save.db").string();
    std::error_code ec;
    fs::copy_file(path_, copy, ec);
    if (!ec) fs::copy_file(path_ + "-wal", copy + "-wal", ec);
    if (ec) {
      fs::remove_all(copyFolder_, ec);
      copyFolder_.clear();
      throw StoreError("Cannot read the save " + path_ + " with its log: " + ec.message());
    }
    return copy;
  }

  // True when the save table is there. A database holding anything but that
  // table is refused; an empty one is a new save.
  bool CheckTables() {
    bool hasKv = false, hasOther = false;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        (text && std::string_view(text) == "kv" ? hasKv : hasOther) = true;
      }
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) Raise(rc);
    if (hasOther)
      throw StoreError(path_ + " is not a " + Application::ProductName() +
                       " save: it is a database of something else.");
    return hasKv;
  }

  // SQLite's full integrity check: every page readable and well formed, and
  // every row in key order with its constraints held (the quick check misses
  // rows out of order and NULL values).
  void CheckIntegrity() {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &s, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      verdict = text ? text : "";
      rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_OK) Raise(rc);
    if (verdict != "ok") {
      damaged_ = true;
      // One line: "*** in database main ***\nPage 16: ..." becomes "page 16: ...".
      if (const auto header = verdict.find("***\n"); header != std::string::npos) verdict.erase(0, header + 4);
      for (char& c : verdict)
        if (c == '\n' || c == '\r') c = ' ';
      if (verdict.size() > 120) verdict = verdict.substr(0, 117) + "...";
      if (!verdict.empty()) verdict[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(verdict[0])));
      throw StoreDamagedError(path_ + " is damaged: it failed its integrity check (" + verdict + ").");
    }
  }

  void Require(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Raise(rc);
  }

  [[noreturn]] void Raise(int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB)
      throw StoreNotADatabaseError(path_ + " is not a " + Application::ProductName() +
                                   " save: the file is not a database.");
    if (primary == SQLITE_CORRUPT) {
      damaged_ = true;
      throw StoreDamagedError(path_ + " is damaged: " + sqlite3_errmsg(db_) + ".");
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
      throw StoreError(path_ + " is in use by another running copy of " + Application::ProductName() +
                       "; close it first.");
    if (!readOnly_ && (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
                       primary == SQLITE_IOERR)) {
      if (const std::string why = WhyNotWritable(); !why.empty()) throw StoreError("Cannot write the save " + why);
    }
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
      throw StoreError("Cannot write the save " + path_ + ": " + sqlite3_errmsg(db_));
    throw StoreError("Cannot open the save " + path_ + ": " + sqlite3_errmsg(db_));
  }

  // Why the save cannot be written, when its file or folder refuses writing
  // (a read-only disk, folder or file); empty when both can be written. A log
  // left beside the save is named: it must be folded into the save before
  // the save can be played, and a reading open can still read both.
  std::string WhyNotWritable() const {
    namespace fs = std::filesystem;
    const std::string folder = fs::path(path_).parent_path().empty() ? "." : fs::path(path_).parent_path().string();
    std::string where;
    if (::access(path_.c_str(), W_OK) != 0)
      where = errno == EROFS ? "it is on a read-only disk" : "the file is read-only";
    else if (::access(folder.c_str(), W_OK) != 0)
      where = errno == EROFS ? "it is on a read-only disk" : "its folder " + folder + " is read-only";
    if (where.empty()) return {};
    std::error_code ec;
    if (fs::exists(path_ + "-wal", ec))
      where += ", and the log left beside it (" + path_ + "-wal" + ") has to be written into it before it is played";
    return path_ + ": " + where + ". It can still be inspected, read-only.";
  }

  // ---- reading ----------------------------------------------------------------

  // A failed step is an error of the store: never an absent key or the end of the keys.
  [[noreturn]] void ReadFailed(int rc, const char* doing) {
    const std::string why = sqlite3_errmsg(db_);
    if (IsDamage(rc)) {
      damaged_ = true;
      throw StoreDamagedError(path_ + " is damaged: " + why + " (" + doing + ").");
    }
    throw StoreError("Cannot read the save " + path_ + ": " + why + " (" + doing + ").");
  }

  std::optional<std::string> Select(std::string_view key) {
    if (!get_) return std::nullopt;  // a database without the save table holds nothing
    get_->Bind(1, key);
    std::optional<std::string> out;
    const int rc = sqlite3_step(get_->get());
    if (rc == SQLITE_ROW) out = get_->Column(0);
    get_->Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReadFailed(rc, "looking up a key");
    return out;
  }

  // ---- committing ---------------------------------------------------------------

  int Step(Statement& s, std::string& failure) {
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE) failure = sqlite3_errmsg(db_);
    s.Reset();
    return rc;
  }

  // Tells of the first failure of a run of failed commits (a full disk is
  // told once, not at every frame); the writes stay pending. What becomes of
  // them is the program's to tell: the game keeps them, a tool exits.
  bool Failed(const std::string& why) {
    if (failing_) return false;
    failing_ = true;
    const std::string text = "Could not save to " + path_ + ": " + why + ".";
    Log::Error(text);
    if (OnCommitError) OnCommitError(text);
    return false;
  }

  void CommitUnlessFrame() {
    if (!frameMode_) CommitFrame();
  }

  std::string path_;
  std::string copyFolder_;  // a private copy read instead of the save (see Open)
  OpenMode mode_;
  bool readOnly_ = false;
  bool hasKv_ = false;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statement> get_, upsert_, erase_, eraseAll_, keys_, entries_, begin_, commit_;
  std::map<std::string, std::optional<std::string>, std::less<>> pending_;
  bool pendingClearAll_ = false;
  bool frameMode_ = false;
  bool damaged_ = false;
  bool failing_ = false;
};

}  // namespace

std::shared_ptr<Store> OpenSqliteStore(const std::string& path, const ContentCheck& check) {
  return std::make_shared<SqliteStore>(path, OpenMode::Write, 0, &check);
}

std::shared_ptr<Store> OpenSqliteStoreReadOnly(const std::string& path) {
  return std::make_shared<SqliteStore>(path, OpenMode::Inspect, 0);
}

std::shared_ptr<Store> OpenSqliteStoreForSalvage(const std::string& path) {
  return std::make_shared<SqliteStore>(path, OpenMode::Salvage, 0);
}

std::shared_ptr<Store> OpenSave(const std::string& path, bool readOnly) {
  return readOnly ? OpenSqliteStoreReadOnly(path) : OpenSqliteStore(path);
}

std::shared_ptr<Store> OpenSqliteStoreCapped(const std::string& path, int64_t maxBytes) {
  return std::make_shared<SqliteStore>(path, OpenMode::Write, maxBytes);
}

std::string DefaultSavePath() {
  namespace fs = std::filesystem;
  fs::path base;
  // A variable that is set but empty counts as unset. With HOME=/home/x alone the base is
  // /home/x/.local/share; with neither variable it is the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "share";
  else
    base = ".";
  return (base / Engine::Application::FolderName() / "save.db").string();
}

}  // namespace Engine
