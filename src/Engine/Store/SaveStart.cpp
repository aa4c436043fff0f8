#include "Engine/Store/SaveStart.h"

#include "Engine/Core/Log.h"
#include "Engine/Store/SaveFiles.h"

namespace Engine {

std::string SaveStart::Message() const {
  if (!WasDamaged()) return {};
  std::string text = "The save was damaged (" + damaged + ") and has been set aside as " + setAsidePath + ". ";
  if (!restoredFrom.empty()) return text + "The newest good backup was restored: " + restoredFrom + ".";
  if (!newestBackup.empty()) return text + "A good backup can be restored: " + newestBackup + ".";
  return text + "There is no backup of it; a new game starts.";
}

namespace {

// The newest backup that opens and passes its check.
std::string NewestGoodBackup(const std::string& path) {
  for (const SaveFiles::Backup& b : SaveFiles::ListBackups(path)) {
    try {
      OpenSqliteStoreReadOnly(b.path).reset();
      return b.path;
    } catch (const StoreError& e) {
      Log::Warning(std::string("A backup cannot be used: ") + e.what());
    }
  }
  return {};
}

}  // namespace

SaveStart StartSave(const std::string& path, bool restoreNewestBackup) {
  SaveStart start;
  try {
    start.store = OpenSqliteStore(path);
  } catch (const StoreError& e) {
    // Whatever lies at the game's own save path is its save: a file that is
    // no database there is a save whose first page was lost.
    const bool damaged = dynamic_cast<const StoreDamagedError*>(&e) || dynamic_cast<const StoreNotADatabaseError*>(&e);
    if (!damaged) throw;
    start.damaged = e.what();
    start.setAsidePath = SaveFiles::SetAside(path);
    start.newestBackup = NewestGoodBackup(path);
    if (restoreNewestBackup && !start.newestBackup.empty()) {
      SaveFiles::RestoreBackup(start.newestBackup, path);
      start.restoredFrom = start.newestBackup;
    }
    start.store = OpenSqliteStore(path);
    Log::Error(start.Message());
  }
  // A restored save is its backup already, and an empty save holds nothing to
  // keep (backing it up would push good backups out).
  if (!start.restoredFrom.empty() || start.store->Keys().empty()) return start;
  try {
    start.backup = SaveFiles::MakeBackup(*start.store, path);
  } catch (const StoreError& e) {
    start.backupProblem = e.what();
    Log::Warning(std::string("No backup was made of the save: ") + e.what());
  }
  return start;
}

}  // namespace Engine
