#pragma once
// The save's files beside it: a damaged save set aside, the backups kept in
// the folder "backups" beside the save, and a restore of one of them. Names
// carry the UTC time of the clock to the millisecond
// ("20270102-185615.250Z"); two made within one millisecond get "-2", "-3"
// after the stamp. The backups are ordered by that time and number, never by
// the names' bytes.
//
// Which backups stay (MakeBackup): the newest `keep`; the newest backup made
// before a damaged start (it is marked with a file "<backup>.keep" when a
// start restores it or finds it); and the oldest backup of the last day
// before the newest backup's day, so a day of bad play cannot push out the
// game as it stood at the start of it.
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Store/Store.h"

namespace Engine::SaveFiles {

inline constexpr int kBackupsKept = 5;

// "20270102-185615.250Z" for the moment `at` (UTC).
std::string UtcStamp(TimePoint at);

// Renames the save with its write-ahead log and its index (-wal, -shm) to
// <path>.damaged-<stamp>, byte for byte, so that nothing is ever written
// over it again. Returns the new path; throws StoreError when it cannot be
// renamed.
std::string SetAside(const std::string& path);

struct Backup {
  std::string path;
  std::string stamp;  // the UTC time the backup was made, as in its name
};

// <folder of the save>/backups
std::string BackupFolder(const std::string& savePath);

// The backups of the save, newest first.
std::vector<Backup> ListBackups(const std::string& savePath);

// A consistent copy of `store` (the open save at `savePath`, which passed its
// checks) as a new backup; the backups beyond those that stay (above) are
// removed. Returns the new backup's path.
std::string MakeBackup(Store& store, const std::string& savePath, int keep = kBackupsKept);

// Marks `backupPath` as the newest backup made before a damaged start, so
// that rotation keeps it (an earlier mark is dropped).
void KeepThroughRotation(const std::string& backupPath);

// Puts the backup in place of the save. The backup must open as a save and
// pass its checks (`check` included). A save in good order is first kept as
// a backup itself; a damaged one, or one whose records fail `check`, is set
// aside with its log: nothing that was there is lost. The save must not be
// open. Throws StoreError (StoreDamagedError for a damaged backup).
void RestoreBackup(const std::string& backupPath, const std::string& savePath, const ContentCheck& check = {});

}  // namespace Engine::SaveFiles
