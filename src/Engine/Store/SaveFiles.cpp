#include "Engine/Store/SaveFiles.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace Engine::SaveFiles {
namespace fs = std::filesystem;
namespace {

// The first free name of the form <base><suffix>, <base>-2<suffix>, ...
std::string FreeName(const std::string& base, const std::string& suffix) {
  std::error_code ec;
  std::string name = base + suffix;
  for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
    name = base + "-" + std::to_string(n) + suffix;
  return name;
}

void Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw StoreError("Cannot rename " + from + " to " + to + ": " + ec.message());
}

// A log beside a save belongs to it and travels with it.
void RenameWithLog(const std::string& from, const std::string& to) {
  Rename(from, to);
  std::error_code ec;
  for (const char* side : {"-wal", "-shm"})
    if (fs::exists(from + side, ec)) Rename(from + side, to + side);
}

std::string Stem(const std::string& savePath) { return fs::path(savePath).stem().string() + "-"; }

}  // namespace

std::string UtcStamp(TimePoint at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%SZ", &tm);
  return buf;
}

std::string SetAside(const std::string& path) {
  const std::string aside = FreeName(path + ".damaged-" + UtcStamp(Clock::UtcNow()), "");
  RenameWithLog(path, aside);
  return aside;
}

std::string BackupFolder(const std::string& savePath) {
  return (fs::path(savePath).parent_path() / "backups").string();
}

std::vector<Backup> ListBackups(const std::string& savePath) {
  std::vector<Backup> backups;
  std::error_code ec;
  const std::string stem = Stem(savePath);
  for (fs::directory_iterator it(BackupFolder(savePath), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec) || !name.starts_with(stem) || !name.ends_with(".db")) continue;
    backups.push_back({it->path().string(), name.substr(stem.size(), name.size() - stem.size() - 3)});
  }
  std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) { return a.path > b.path; });
  return backups;
}

std::string MakeBackup(Store& store, const std::string& savePath, int keep) {
  const std::string folder = BackupFolder(savePath);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw StoreError("Cannot create the backup folder " + folder + ": " + ec.message());
  const std::string path = FreeName((fs::path(folder) / (Stem(savePath) + UtcStamp(Clock::UtcNow()))).string(), ".db");
  store.BackupTo(path);
  const std::vector<Backup> all = ListBackups(savePath);
  for (size_t i = static_cast<size_t>(std::max(keep, 1)); i < all.size(); ++i) fs::remove(all[i].path, ec);
  return path;
}

void RestoreBackup(const std::string& backupPath, const std::string& savePath) {
  std::error_code ec;
  // The backup is checked as a save and copied before anything is moved.
  OpenSqliteStoreReadOnly(backupPath).reset();
  const std::string temp = FreeName(savePath + ".restoring", "");
  fs::copy_file(backupPath, temp, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw StoreError("Cannot copy the backup " + backupPath + " beside " + savePath + ": " + ec.message());
  }
  try {
    if (fs::exists(savePath, ec)) {
      try {
        auto current = OpenSqliteStore(savePath);
        MakeBackup(*current, savePath, kBackupsKept + 1);
      } catch (const StoreDamagedError&) {
        SetAside(savePath);
      } catch (const StoreNotADatabaseError&) {
        SetAside(savePath);  // a save whose first page was lost
      }
    }
    for (const char* side : {"-wal", "-shm"}) fs::remove(savePath + side, ec);
    Rename(temp, savePath);
  } catch (...) {
    fs::remove(temp, ec);
    throw;
  }
}

}  // namespace Engine::SaveFiles
