#pragma once
// The save's files beside it: a damaged save set aside, the backups kept in
// the folder "backups" beside the save, and a restore of one of them. Names
// carry the UTC time of the clock ("20270102-185615Z"), so they sort by age.
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Store/Store.h"

namespace Engine::SaveFiles {

inline constexpr int kBackupsKept = 5;

// "20270102-185615Z" for the moment `at` (UTC).
std::string UtcStamp(TimePoint at);

// Renames the save (and a write-ahead log beside it) to
// <path>.damaged-<stamp>, so that nothing is ever written over it again.
// Returns the new path; throws StoreError when it cannot be renamed.
std::string SetAside(const std::string& path);

struct Backup {
  std::string path;
  std::string stamp;  // the UTC time the backup was made, as in its name
};

// <folder of the save>/backups
std::string BackupFolder(const std::string& savePath);

// The backups of the save, newest first.
std::vector<Backup> ListBackups(const std::string& savePath);

// A consistent copy of `store` (the open save at `savePath`) as a new backup;
// the oldest beyond `keep` are removed. Returns the new backup's path.
std::string MakeBackup(Store& store, const std::string& savePath, int keep = kBackupsKept);

// Puts the backup in place of the save. The backup must open as a save and
// pass its check. A save in good order is first kept as a backup itself; a
// damaged one is set aside: nothing that was there is lost. The save must not
// be open. Throws StoreError (StoreDamagedError for a damaged backup).
void RestoreBackup(const std::string& backupPath, const std::string& savePath);

}  // namespace Engine::SaveFiles
