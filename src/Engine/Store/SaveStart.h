#pragma once
// Opening the game's save at a start of the game. The save must pass its
// integrity check; then a backup is made of it. A damaged save is set aside
// (renamed beside itself, never written again) and, when asked, the newest
// good backup takes its place; otherwise the game starts on a new save. The
// outcome carries one text for the player (Message()), which the game shows.
#include <memory>
#include <string>

#include "Engine/Store/Store.h"

namespace Engine {

struct SaveStart {
  std::shared_ptr<Store> store;  // the save to play on
  std::string backup;            // the backup made at this start; empty when none was made
  std::string backupProblem;     // why no backup could be made
  std::string damaged;           // set: what was wrong with the save
  std::string setAsidePath;      // where the damaged save now is
  std::string restoredFrom;      // the backup put in its place; empty: a new save
  std::string newestBackup;      // the newest good backup there is (offered when not restored)

  bool WasDamaged() const { return !damaged.empty(); }
  // Empty when the save opened in good order; else what happened, in one text.
  std::string Message() const;
};

// Opens the save at `path` as above; a file there that is no database counts
// as a damaged save. Throws StoreError when the save cannot be used at all
// (another running copy, a database of something else, a folder that cannot
// be made).
SaveStart StartSave(const std::string& path, bool restoreNewestBackup);

}  // namespace Engine
