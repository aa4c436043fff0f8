#pragma once
// The persistent key-value store of strings: get (the empty text when absent),
// set, delete one key, delete all. Every write is visible to the next read at
// once. In frame mode (a frame loop runs) the writes of one frame are committed
// together by CommitFrame() at the end of the frame; otherwise each write
// commits at once. A commit that fails (a full disk) is reported through the
// log and OnCommitError, and its writes stay pending for the next commit:
// nothing written is dropped while the program runs.
//
// A deferred write (Defer) is a text made only when it is needed: in frame
// mode many changes of one frame to the same big value (a record set's id
// list) cost one write at the commit. Every store writes what waits before a
// read, a removal, a commit or a direct write of that key, so nothing can see
// a difference from writing the text at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Error.h"

namespace Engine {

// A store that cannot be opened or read: the message names the path and the
// reason. A failed read is always this error, never an absent key or the end
// of the keys.
class StoreError : public Error {
 public:
  using Error::Error;
};

// The file is not a database at all (its header is not SQLite's). At the
// game's own save path that is a damaged save; a tool given another file
// leaves it alone.
class StoreNotADatabaseError : public StoreError {
 public:
  using StoreError::StoreError;
};

// The save file is damaged: it failed its integrity check on opening, or a
// page read back corrupt. A store that met damage writes nothing more.
class StoreDamagedError : public StoreError {
 public:
  using StoreError::StoreError;
};

class Store;

// The check of a save's records, which the game brings (the record types are
// the game's): one readable line per problem, none for a save in good order.
using ContentCheck = std::function<std::vector<std::string>(Store&)>;

// The file is in good order but its records are not (they fail the
// ContentCheck): a writer refuses it, and the game's start sets it aside.
class StoreRecordsDamagedError : public StoreError {
 public:
  StoreRecordsDamagedError(const std::string& text, std::vector<std::string> problems)
      : StoreError(text), problems_(std::move(problems)) {}
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

class Store {
 public:
  virtual ~Store() = default;

  virtual std::string Get(std::string_view key) = 0;
  virtual bool Has(std::string_view key) = 0;
  virtual void Set(std::string_view key, std::string_view value) = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void RemoveAll() = 0;
  // Every key that starts with `prefix`, in byte order.
  virtual std::vector<std::string> Keys(std::string_view prefix = {}) = 0;
  // Every key that starts with `prefix` with its value, in byte order: what
  // Keys and Get give, read in one pass where the store can.
  virtual std::vector<std::pair<std::string, std::string>> Entries(std::string_view prefix = {});

  // Frame mode: writes wait for CommitFrame(). Leaving frame mode commits.
  virtual void SetFrameMode(bool on) = 0;
  virtual bool FrameMode() const = 0;
  // Commits what is pending; true when nothing is left pending.
  virtual bool CommitFrame() = 0;
  virtual bool HasPending() const = 0;

  // Where the store lives, for messages ("memory" for the in-memory store).
  virtual std::string Describe() const = 0;

  // True once a read or the opening check met a damaged file: from then on
  // nothing is written to it (commits fail and keep their writes pending).
  virtual bool Damaged() const { return false; }

  // A consistent copy of the committed contents as a new SQLite save at
  // `path` (the online backup of the open database). Throws StoreError.
  virtual void BackupTo(const std::string& path);

  // Writes `key` with text() when it is needed (see above); at once outside
  // frame mode. A key that already waits is replaced: the newest text() wins.
  void Defer(const std::string& key, std::function<std::string()> text);
  // Writes what waits now.
  void WriteDeferred() {
    if (!deferred_.empty()) WriteDeferredNow();
  }
  bool HasDeferred() const { return !deferred_.empty(); }

  // Called with the reason each time a commit fails.
  std::function<void(const std::string&)> OnCommitError;

  // The store every part of the program uses. A fresh in-memory store until a
  // program or a test sets one.
  static Store& Current();
  static std::shared_ptr<Store> CurrentShared();
  static void SetCurrent(std::shared_ptr<Store> store);

 protected:
  // Subclasses call it first in Set: a deferred text of the same key goes first.
  void WriteDeferredBefore(std::string_view key) {
    if (!deferred_.empty()) WriteDeferredOf(key);
  }

 private:
  void WriteDeferredNow();
  void WriteDeferredOf(std::string_view key);
  std::vector<std::pair<std::string, std::function<std::string()>>> deferred_;
};

// Holds everything in memory (tests, and the simulator's default).
std::shared_ptr<Store> MakeMemoryStore();

// The SQLite database file at `path` in WAL mode, held exclusively by this
// process; a missing file becomes a new save. Before any connection that
// could write opens, the file (with any log beside it) is inspected read-only:
// it must be a save (or empty), pass SQLite's full integrity check and, when
// `check` is given, have records that pass it. Throws StoreError naming the
// path when the folder cannot be made, the file is not a save, or another
// running copy holds it; StoreDamagedError when the file is damaged;
// StoreRecordsDamagedError when its records fail `check`. A refused file is
// left byte for byte as it was, log included. Closing checkpoints the
// write-ahead log and truncates it (never on a file that met damage).
std::shared_ptr<Store> OpenSqliteStore(const std::string& path, const ContentCheck& check = {});
// The same for inspection: never creates, converts or changes a file (read-only
// media included). A missing or zero-length file, or a database that is not a
// save, is refused; writes to the store fail. Throws as OpenSqliteStore does.
std::shared_ptr<Store> OpenSqliteStoreReadOnly(const std::string& path);
// What can still be read of a damaged save, read-only and without the
// integrity check (each read may still fail with StoreDamagedError).
std::shared_ptr<Store> OpenSqliteStoreForSalvage(const std::string& path);
// OpenSqliteStoreReadOnly or OpenSqliteStore (for the programs' openers).
std::shared_ptr<Store> OpenSave(const std::string& path, bool readOnly);
// The same with the file capped at about `maxBytes`: commits beyond it fail as
// on a full disk (for tests of that path, and for callers that want a cap).
std::shared_ptr<Store> OpenSqliteStoreCapped(const std::string& path, int64_t maxBytes);

// $XDG_DATA_HOME/<program>/save.db, or ~/.local/share/<program>/save.db
// (<program>: Application::FolderName(), "tolvane").
std::string DefaultSavePath();

}  // namespace Engine
