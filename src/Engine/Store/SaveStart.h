#pragma once
// Opening the game's save at a start of the game. Before anything is written
// the save must pass its whole check: SQLite's integrity check and the game's
// check of its records. Then a backup is made of it. A damaged save (page
// damage, damaged records, an empty file where a save was) is set aside with
// its log, byte for byte, and the newest good backup takes its place. Without
// a good backup the game goes on with what could be read of it (salvaged
// into a new save, the damaged original kept) and is told what was lost. The
// outcome carries one text for the player (Message()), which the game shows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Store/Store.h"

namespace Engine {

// Copies every record of `from` (a damaged save, read as far as it can be)
// that can be used into `to` (a new save); returns what could not be, one
// readable name each.
using Salvage = std::function<std::vector<std::string>(Store& from, Store& to)>;

struct SaveStartOptions {
  bool restoreNewestBackup = true;
  ContentCheck check;  // the game's check of the records; none: the file's check only
  Salvage salvage;     // none: without a good backup a new game starts
};

struct SaveStart {
  std::shared_ptr<Store> store;   // the save to play on
  std::string backup;             // the backup made at this start; empty when none was made
  std::string backupProblem;      // why no backup could be made
  std::string damaged;            // set: what was wrong with the save
  std::string setAsidePath;       // where the damaged save now is
  std::string restoredFrom;       // the backup put in its place; empty: salvaged or a new save
  std::string newestBackup;       // the newest good backup there is (offered when not restored)
  std::string restoreProblem;     // why the newest good backup could not be restored
  bool salvaged = false;          // the save holds what could be read of the damaged one
  std::vector<std::string> lost;  // what the salvage could not keep

  bool WasDamaged() const { return !damaged.empty(); }
  // Empty when the save opened in good order; else what happened, in one text.
  std::string Message() const;
};

// Opens the save at `path` as above; a file there that is no database counts
// as a damaged save. Throws StoreError when the save cannot be used at all
// (another running copy, a database of something else, a folder that cannot
// be made).
SaveStart StartSave(const std::string& path, const SaveStartOptions& options);
inline SaveStart StartSave(const std::string& path, bool restoreNewestBackup) {
  return StartSave(path, SaveStartOptions{restoreNewestBackup, {}, {}});
}

}  // namespace Engine
