#include "Engine/Store/SaveStart.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Store/SaveFiles.h"

namespace Engine {

std::string SaveStart::Message() const {
  if (!WasDamaged()) return {};
  std::string text = "The save was damaged (" + damaged + ") and has been set aside as " + setAsidePath + ". ";
  if (!restoredFrom.empty()) return text + "The newest good backup was restored: " + restoredFrom + ".";
  if (!restoreProblem.empty()) text += "The newest good backup could not be restored (" + restoreProblem + "). ";
  if (!newestBackup.empty()) text += "A good backup can be restored: " + newestBackup + ". ";
  if (salvaged) {
    text += newestBackup.empty() ? "There is no good backup of it, so the game goes on with what could be read of it"
                                 : "The game goes on with what could be read of it";
    if (lost.empty()) return text + "; nothing was lost.";
    text += ". Lost: ";
    for (size_t i = 0; i < lost.size() && i < 8; ++i) text += (i ? ", " : "") + lost[i];
    if (lost.size() > 8) text += " and " + std::to_string(lost.size() - 8) + " more";
    return text + ".";
  }
  if (newestBackup.empty()) text += "There is no backup of it; a new game starts.";
  return text;
}

namespace {

// The newest backup that opens and passes its checks.
std::string NewestGoodBackup(const std::string& path, const ContentCheck& check) {
  for (const SaveFiles::Backup& b : SaveFiles::ListBackups(path)) {
    try {
      auto backup = OpenSqliteStoreReadOnly(b.path);
      const std::vector<std::string> problems = check ? check(*backup) : std::vector<std::string>{};
      if (problems.empty()) return b.path;
      Log::Warning("A backup cannot be used: " + b.path + " is damaged: " + problems.front());
    } catch (const StoreError& e) {
      Log::Warning(std::string("A backup cannot be used: ") + e.what());
    }
  }
  return {};
}

// What could be read of the set-aside save, copied into the new save.
void SalvageInto(SaveStart& start, const SaveStartOptions& options) {
  if (!options.salvage) return;
  std::shared_ptr<Store> from;
  try {
    from = OpenSqliteStoreForSalvage(start.setAsidePath);
  } catch (const StoreError& e) {
    Log::Warning(std::string("Nothing can be read of the damaged save: ") + e.what());
  }
  start.salvaged = true;
  if (!from) {
    start.lost.push_back("everything (nothing of the file can be read)");
    return;
  }
  const bool frameMode = start.store->FrameMode();
  start.store->SetFrameMode(true);
  start.lost = options.salvage(*from, *start.store);
  start.store->SetFrameMode(frameMode);  // one commit for the whole salvage
}

}  // namespace

SaveStart StartSave(const std::string& path, const SaveStartOptions& options) {
  SaveStart start;
  std::error_code ec;
  try {
    // An empty file where a save was holds no game: a save lost, never a new one.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec)
      throw StoreDamagedError(path + " is damaged: the file is empty.");
    start.store = OpenSqliteStore(path, options.check);
  } catch (const StoreError& e) {
    // Whatever lies at the game's own save path is its save: a file that is
    // no database there is a save whose first page was lost.
    const bool damaged = dynamic_cast<const StoreDamagedError*>(&e) ||
                         dynamic_cast<const StoreNotADatabaseError*>(&e) ||
                         dynamic_cast<const StoreRecordsDamagedError*>(&e);
    if (!damaged) throw;
    start.damaged = e.what();
    start.setAsidePath = SaveFiles::SetAside(path);
    start.newestBackup = NewestGoodBackup(path, options.check);
    if (!start.newestBackup.empty()) SaveFiles::KeepThroughRotation(start.newestBackup);
    if (options.restoreNewestBackup && !start.newestBackup.empty()) {
      try {
        SaveFiles::RestoreBackup(start.newestBackup, path, options.check);
        start.restoredFrom = start.newestBackup;
        start.store = OpenSqliteStore(path, options.check);
      } catch (const StoreError& e) {
        // The damaged save is already set aside: what can be read of it is
        // kept rather than nothing.
        start.restoredFrom.clear();
        start.restoreProblem = e.what();
        Log::Error("The newest good backup could not be restored: " + start.restoreProblem);
      }
    }
    if (!start.store) {
      start.store = OpenSqliteStore(path);
      if (start.newestBackup.empty() || !start.restoreProblem.empty()) SalvageInto(start, options);
    }
    Log::Error(start.Message());
  }
  // A start that met damage makes no backup: a restored save is its backup
  // already, and a salvaged or new one is not a good game to keep. An empty
  // save holds nothing to keep (backing it up would push good backups out).
  if (start.WasDamaged() || start.store->Keys().empty()) return start;
  try {
    start.backup = SaveFiles::MakeBackup(*start.store, path);
  } catch (const StoreError& e) {
    start.backupProblem = e.what();
    Log::Warning(std::string("No backup was made of the save: ") + e.what());
  }
  return start;
}

}  // namespace Engine
