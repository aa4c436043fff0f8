/*
 * Names, lists, rotates and restores the files around a save. A backup's name carries its stamp,
 * and that stamp alone decides its age, so listing and rotation work from file names rather than
 * file times. MakeBackup writes the new copy before it removes old ones. RestoreBackup checks and
 * copies the chosen backup first, then keeps or sets aside the present save, and renames the copy
 * into place last.
 */
#include "Engine/Store/SaveFiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace Engine::SaveFiles {
namespace fs = std::filesystem;
namespace {

// SQLite's suffixes for the write-ahead log and its shared-memory index.
const char* const kSides[] = {"-wal", "-shm"};

// The first free name of the form <base><suffix>, <base>-2<suffix>, ...
std::string FreeName(const std::string& base, const std::string& suffix) {
  std::error_code ec;
  // A name is also taken when only a log or index bears it, since SQLite would pair that leftover
  // with a new database of the same name.
  auto taken = [&](const std::string& name) {
    return fs::exists(name, ec) || fs::exists(name + "-wal", ec) || fs::exists(name + "-shm", ec);
  };
  std::string name = base + suffix;
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n) + suffix;
  return name;
}

// Why a file operation failed: the error code's text, or errno's when the
// code carries none.
std::string Why(const std::error_code& ec) {
  if (ec && ec.value() != 0) return ec.message();
  return errno != 0 ? std::strerror(errno) : "unknown reason";
}

void Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw StoreError("Cannot rename " + from + " to " + to + ": " + Why(ec) + ".");
}

// A log and its index beside a save belong to it and travel with it.
void RenameWithLog(const std::string& from, const std::string& to) {
  // The save moves first: if that throws, its log and index are still beside it.
  Rename(from, to);
  std::error_code ec;
  for (const char* side : kSides)
    if (fs::exists(from + side, ec)) Rename(from + side, to + side);
}

std::string Stem(const std::string& savePath) { return fs::path(savePath).stem().string() + "-"; }

// The order of a backup by its name's stamp: the time to the millisecond
// (a stamp of whole seconds counts as .000), then the number after it.
struct Age {
  std::string time;  // "20270102-185615.250"
  int number = 1;
  auto operator<=>(const Age&) const = default;
};

// Splits "20270102-185615.250Z-2" into the time "20270102-185615.250" and the number 2; without a
// suffix the number stays 1. The fixed-width time sorts correctly as text, while the number is
// compared as an integer, so -10 comes after -9.
Age AgeOf(std::string_view stamp) {
  Age age;
  const size_t z = stamp.find('Z');
  std::string_view time = stamp.substr(0, z);
  age.time = std::string(time);
  if (time.find('.') == std::string_view::npos) age.time += ".000";
  if (z != std::string_view::npos && z + 2 < stamp.size() && stamp[z + 1] == '-') {
    const std::string_view digits = stamp.substr(z + 2);
    std::from_chars(digits.data(), digits.data() + digits.size(), age.number);
  }
  return age;
}

std::string MarkOf(const std::string& backupPath) { return backupPath + ".keep"; }

}  // namespace

std::string UtcStamp(TimePoint at) {
  // Rounding down rather than towards zero keeps the milliseconds within 0 to 999 even for moments
  // before 1970.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(at);
  const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at - seconds).count();
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  char out[48];
  std::snprintf(out, sizeof out, "%s.%03dZ", buf, static_cast<int>(ms));
  return out;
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
  std::vector<std::pair<Age, Backup>> found;
  std::error_code ec;
  const std::string stem = Stem(savePath);
  for (fs::directory_iterator it(BackupFolder(savePath), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec) || !name.starts_with(stem) || !name.ends_with(".db")) continue;
    // Cuts the stem and the three characters of ".db": "save-20270102-185615.250Z.db" leaves
    // "20270102-185615.250Z". The stem ends in '-', so it cannot overlap ".db" and the length
    // cannot wrap below zero.
    std::string stamp = name.substr(stem.size(), name.size() - stem.size() - 3);
    found.push_back({AgeOf(stamp), {it->path().string(), std::move(stamp)}});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Backup> backups;
  for (auto& [age, backup] : found) backups.push_back(std::move(backup));
  return backups;
}

void KeepThroughRotation(const std::string& backupPath) {
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(backupPath).parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".keep") fs::remove(it->path(), ec);
  // The mark is an empty file; rotation only asks whether it exists.
  std::ofstream(MarkOf(backupPath)).close();
}

std::string MakeBackup(Store& store, const std::string& savePath, int keep) {
  const std::string folder = BackupFolder(savePath);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw StoreError("Cannot create the backup folder " + folder + ": " + Why(ec) + ".");
  const std::string path = FreeName((fs::path(folder) / (Stem(savePath) + UtcStamp(Clock::UtcNow()))).string(), ".db");
  // A failed copy throws here, before rotation has removed anything.
  store.BackupTo(path);

  const std::vector<Backup> all = ListBackups(savePath);
  // Parallel to `all`, newest first. Each rule below can only add a backup to those that stay, and
  // a `keep` below 1 still keeps the newest.
  std::vector<bool> stays(all.size(), false);
  for (size_t i = 0; i < all.size(); ++i)
    stays[i] = i < static_cast<size_t>(std::max(keep, 1)) || fs::exists(MarkOf(all[i].path), ec);
  // The oldest backup of the last day before the newest backup's day.
  if (!all.empty()) {
    // The first eight characters are the day, which compares as text. With backups from 20270105,
    // 20270103 (two) and 20270102, lastDay becomes 20270103. It stays empty when all share one
    // day, and the search below is then skipped.
    const std::string newestDay = all[0].stamp.substr(0, 8);
    std::string lastDay;
    for (size_t i = all.size(); i-- > 0;) {
      const std::string day = all[i].stamp.substr(0, 8);
      if (day < newestDay && day > lastDay) lastDay = day;
    }
    // Walking from the end meets the oldest backup first, so the first match is that day's
    // earliest.
    for (size_t i = all.size(); !lastDay.empty() && i-- > 0;)
      if (all[i].stamp.starts_with(lastDay)) {
        stays[i] = true;
        break;
      }
  }
  for (size_t i = 0; i < all.size(); ++i)
    if (!stays[i]) fs::remove(all[i].path, ec);
  return path;
}

void RestoreBackup(const std::string& backupPath, const std::string& savePath, const ContentCheck& check) {
  std::error_code ec;
  // The backup is checked as a save, records included, and copied before anything is moved.
  {
    auto backup = OpenSqliteStoreReadOnly(backupPath);
    if (check) {
      const std::vector<std::string> problems = check(*backup);
      if (!problems.empty())
        throw StoreRecordsDamagedError("The backup " + backupPath + " is damaged: " + problems.front() + ".", problems);
    }
  }
  // The copy lies beside the save, so the final rename stays within one folder and never exposes a
  // half-copied save.
  const std::string temp = FreeName(savePath + ".restoring", "");
  errno = 0;
  fs::copy_file(backupPath, temp, ec);
  if (ec) {
    const std::string why = Why(ec);
    fs::remove(temp, ec);
    throw StoreError("Cannot copy the backup " + backupPath + " into " + fs::path(savePath).parent_path().string() +
                     ": " + why + ".");
  }
  try {
    if (fs::exists(savePath, ec)) {
      // SQLite opens an empty file as a new database without complaint, so an empty save must be
      // caught by its size.
      bool good = fs::file_size(savePath, ec) > 0 && !ec;
      if (good) {
        try {
          auto current = OpenSqliteStore(savePath, check);
          // One place more than usual, so the copy of the present save does not push out the fifth
          // newest of the earlier backups. Exceptions other than the three below reach the outer
          // handler, which ends the restore with the save still in place.
          MakeBackup(*current, savePath, kBackupsKept + 1);
        } catch (const StoreDamagedError&) {
          good = false;
        } catch (const StoreNotADatabaseError&) {
          good = false;  // a save whose first page was lost
        } catch (const StoreRecordsDamagedError&) {
          good = false;
        }
      }
      if (!good) SetAside(savePath);
    }
    // A log left from the old save must not meet the restored file, as SQLite could replay it into
    // the wrong database.
    for (const char* side : kSides) fs::remove(savePath + side, ec);
    Rename(temp, savePath);
  } catch (...) {
    fs::remove(temp, ec);
    throw;
  }
}

}  // namespace Engine::SaveFiles
