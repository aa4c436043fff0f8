/*
 * Runs one command of the save tool over a key-value store and answers with an exit status. Main
 * parses the arguments, answers help and version without a store, handles restore on files alone,
 * and opens the save for the rest; Run does the same over a store its caller already holds. Both
 * pass through Execute, which picks the command. Results go to one stream and errors to the other.
 * A damaged store is the one failure Execute lets through, because Main must release the store
 * before the file can be moved.
 */
#include "App/tolvane-save/SaveTool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>

#include "App/tolvane-save/SaveDump.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ArgReader.h"
#include "Engine/Store/SaveFiles.h"
#include "Tolvane/Save/SaveCheck.h"
#include "Tolvane/Save/SaveLayout.h"

namespace Tolvane::SaveTool {
using namespace Tolvane::SaveRecords;
namespace {

constexpr const char* kProgram = "tolvane-save";

struct CommandInfo {
  const char* name;
  size_t minOperands, maxOperands;
  const char* synopsis;
  const char* summary;
};

// Parse takes the operand limits from this table and PrintUsage its text. A new command also needs
// its branch in Execute, and ReadsOnly must know it if it writes to the store.
constexpr CommandInfo kCommands[] = {
    {"list", 0, 1, "list [PREFIX]", "the keys (those starting with PREFIX) by record set, with value sizes"},
    {"get", 1, 1, "get KEY", "print the value stored under KEY"},
    {"dump", 0, 0, "dump", "print the whole save as one JSON object of key -> value text"},
    {"check", 0, 0, "check", "check every record set; exit 1 when something is wrong"},
    {"export", 1, 1, "export FILE", "write the dump to FILE (a temporary file renamed into place)"},
    {"import", 1, 1, "import FILE [--force]", "load a dump into an empty save; --force replaces everything"},
    {"restore", 0, 1, "restore [N|FILE]", "list the backups, newest first; restore backup N (or FILE)"},
    {"help", 0, 0, "help", "this text"},
};

const CommandInfo* FindCommand(const std::string& name) {
  for (const CommandInfo& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// The command line as parsed. An unset savePath means the default save, which Main fills in.
struct Invocation {
  std::string command;
  std::vector<std::string> operands;
  std::optional<std::string> savePath;
  bool force = false;
  bool help = false;
  bool version = false;
};

// False and `why` for a command line that cannot be run.
bool Parse(const std::vector<std::string>& args, Invocation& inv, std::string& why) {
  Engine::ArgReader r(args, {});
  while (r.Next()) {
    // The first plain word is the command and later ones are its operands, wherever the options
    // stand: "--save p get K" and "get K --save p" mean the same.
    if (!r.IsOption()) {
      (inv.command.empty() ? inv.command : inv.operands.emplace_back()) = r.Word();
    } else if (r.IsFlag("--help") || r.IsFlag("-h")) {
      inv.help = true;
    } else if (r.IsFlag("--version")) {
      inv.version = true;
    } else if (r.IsFlag("--force")) {
      inv.force = true;
    } else if (r.Is("--save") || r.Is("--data")) {
      const std::string name = r.Name();
      const std::optional<std::string> value = r.Value();
      // An empty path is refused like a missing one. The test covers --data as well, although its
      // value is then dropped.
      if (!value || value->empty()) {
        why = name + " needs a path";
        return false;
      }
      if (name == "--save") inv.savePath = *value;
    } else {
      why = "unknown option " + r.Word();
      return false;
    }
  }
  // A request for help or the version wins over mistakes in the command or its operands, so these
  // are not checked.
  if (inv.help || inv.version || inv.command.empty()) return true;
  const CommandInfo* info = FindCommand(inv.command);
  if (!info) {
    why = "unknown command \"" + inv.command + "\"";
    return false;
  }
  // For get both limits are 1: no operand stops here, two stop at the next test. list allows 0 to
  // 1, so its prefix may be left out.
  if (inv.operands.size() < info->minOperands) {
    why = std::string(info->name) + " needs an argument: " + kProgram + " " + info->synopsis;
    return false;
  }
  if (inv.operands.size() > info->maxOperands) {
    why = "too many arguments for " + std::string(info->name) + ": " + kProgram + " " + info->synopsis;
    return false;
  }
  if (inv.force && inv.command != "import") {
    why = "--force belongs to import only";
    return false;
  }
  return true;
}

void PrintUsage(std::ostream& to) {
  to << "Usage: " << kProgram << " [--save PATH] COMMAND [ARGUMENTS]\n\n"
     << "The support tool over Tolvane's save: a key-value store of JSON texts, in which\n"
     << "each record set N keeps its id list under N, its numbering under N:pk and each\n"
     << "record under N:<id>.\n\nCommands:\n";
  // The longest synopsis, the one of import, has 21 characters, so a width of 23 leaves two spaces
  // before its summary. The width applies to the synopsis alone.
  for (const CommandInfo& c : kCommands) to << "  " << std::left << std::setw(23) << c.synopsis << c.summary << '\n';
  to << "\nOptions:\n"
     << "  --save PATH   the save to work on (default " << Engine::DefaultSavePath() << ")\n"
     << "  --data PATH   the game's data folder; accepted like every program does, not used\n"
     << "  --help        this text\n"
     << "  --version     the version of the tool\n\n"
     << "Exit status: 0 done, 1 failed (or check found problems), 2 wrong command line.\n";
}

// For a command line that cannot be run; Failure below is for a command that was tried and failed.
// Scripts can tell the two apart by the exit status.
int UsageError(std::ostream& err, const std::string& why) {
  err << kProgram << ": " << why << ". Run '" << kProgram << " --help' for the commands.\n";
  return kExitUsage;
}

int Failure(std::ostream& err, const std::string& why) {
  err << kProgram << ": " << why << '\n';
  return kExitFailed;
}

// ---- commands ----

int List(Engine::Store& store, const std::string& prefix, std::ostream& out) {
  const std::vector<std::string> keys = store.Keys(prefix);
  if (keys.empty()) {
    if (prefix.empty())
      out << "The save " << store.Describe() << " is empty.\n";
    else
      out << "No key of " << store.Describe() << " starts with \"" << prefix << "\".\n";
    return kExitOk;
  }
  // Record sets are looked for among all keys, not only those listed. A prefix that leaves out a
  // set's id list therefore does not change which sets are found.
  const std::vector<KeyGroup> groups = GroupKeys(keys, FindRecordSets(store, store.Keys("")));
  // Keys of a record set are printed two columns in, so two is added for them here and taken off
  // again in line. A set key of 10 characters and a plain one of 12 both give width 12, and the
  // sizes line up.
  size_t width = 0;
  for (const KeyGroup& g : groups)
    for (const std::string& k : g.keys) width = std::max(width, k.size() + (g.recordSet ? 2 : 0));
  size_t totalBytes = 0;
  // Also adds up the bytes, so the total at the end is right only if each listed key passes
  // through here once.
  auto line = [&](const std::string& key, bool indented, const char* note) {
    const size_t bytes = store.Get(key).size();
    totalBytes += bytes;
    out << (indented ? "  " : "") << std::left << std::setw(static_cast<int>(width - (indented ? 2 : 0))) << key
        << std::right << std::setw(9) << bytes << " B" << note << '\n';
  };
  for (const KeyGroup& g : groups) {
    if (!g.recordSet) {
      line(g.keys[0], false, "");
      continue;
    }
    // The id list and the numbering are not records: with keys N, N:pk, N:1 and N:2 the count is
    // 2. Under a prefix only the listed records count.
    const auto records = std::count_if(g.keys.begin(), g.keys.end(),
                                       [&](const std::string& k) { return k != g.name && k != g.name + ":pk"; });
    out << g.name << "  (record set, " << records << (records == 1 ? " record" : " records") << ")\n";
    for (const std::string& k : g.keys)
      line(k, true, k == g.name ? "  id list" : (k == g.name + ":pk" ? "  primary key" : ""));
  }
  out << keys.size() << (keys.size() == 1 ? " key, " : " keys, ") << totalBytes << " bytes";
  if (!prefix.empty()) out << " starting with \"" << prefix << "\"";
  out << " in " << store.Describe() << '\n';
  return kExitOk;
}

int Get(Engine::Store& store, const std::string& key, std::ostream& out, std::ostream& err) {
  // Asks for the key first, so that a missing key is an error while an empty stored value prints
  // as an empty line.
  if (!store.Has(key)) return Failure(err, "no key \"" + key + "\" in " + store.Describe() + ".");
  out << store.Get(key) << '\n';
  return kExitOk;
}

// Gives the complete dump or none: a single unwritable entry fails it, since a dump with gaps
// would lose those entries when imported. Both dump and export go through here.
std::optional<DumpText> DumpOrFail(Engine::Store& store, std::ostream& err) {
  DumpText dump = MakeDump(store);
  if (dump.unwritable.empty()) return dump;
  std::string keys;
  // Names at most five keys; a sixth is only hinted at by the dots.
  for (size_t i = 0; i < dump.unwritable.size() && i < 5; ++i) keys += (i ? ", " : "") + dump.unwritable[i];
  if (dump.unwritable.size() > 5) keys += ", ...";
  Failure(err, std::to_string(dump.unwritable.size()) + " entries of " + store.Describe() +
                   " hold text that is not UTF-8, which a JSON dump cannot carry: " + keys);
  return std::nullopt;
}

int Dump(Engine::Store& store, std::ostream& out, std::ostream& err) {
  const auto dump = DumpOrFail(store, err);
  if (!dump) return kExitFailed;
  out << dump->text;
  return kExitOk;
}

// Prints each problem on its own line, then one summary line, which appears even when all is well.
// The exit status depends only on whether there were problems.
int Check(Engine::Store& store, std::ostream& out) {
  const CheckReport report = CheckStore(store);
  for (const std::string& problem : report.problems) out << problem << '\n';
  std::string names;
  for (size_t i = 0; i < report.sets.size(); ++i) names += (i ? ", " : "") + report.sets[i];
  out << store.Describe() << ": " << report.sets.size() << (report.sets.size() == 1 ? " record set" : " record sets");
  if (!names.empty()) out << " (" << names << ")";
  out << " and " << report.otherEntries << (report.otherEntries == 1 ? " other entry" : " other entries") << ", ";
  if (report.problems.empty())
    out << "no problems.\n";
  else
    out << report.problems.size() << (report.problems.size() == 1 ? " problem.\n" : " problems.\n");
  return report.problems.empty() ? kExitOk : kExitFailed;
}

// Must be called right after the failing call, before another one can change errno.
std::string ErrnoText() { return std::strerror(errno); }

// Writes `text` beside `path` and renames it into place, so that a reader
// never sees half a file and a failure leaves any earlier file untouched.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& why) {
  // mkstemp replaces the six X's with a unique ending. The file lies in the folder of path,
  // because rename can replace a file in one step only within one file system.
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    why = "cannot create a file beside " + path + ": " + ErrnoText();
    return false;
  }
  // The mask can be read only by setting it, so it is set to 0 and put back at once. mkstemp makes
  // a file for its owner alone; fchmod gives it the usual rights instead, for example 0644 under a
  // mask of 022.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  size_t written = 0;
  bool ok = true;
  // write may take only part of the text, so the loop goes on from what was written. An
  // interrupted call is repeated and not counted as a failure.
  while (ok && written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      written += static_cast<size_t>(n);
  }
  // The data must be on disk before the rename; otherwise a crash could leave the final name on an
  // incomplete file.
  if (ok && fsync(fd) != 0) ok = false;
  if (!ok) why = "cannot write " + temp + ": " + ErrnoText();
  // The file is closed in any case, but a failure here is reported only if nothing failed earlier,
  // so that the first reason is kept.
  if (close(fd) != 0 && ok) {
    ok = false;
    why = "cannot write " + temp + ": " + ErrnoText();
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = "cannot put the export in place as " + path + ": " + ErrnoText();
  }
  // The rename is the last step, so after any failure path still holds its earlier content and
  // only the temporary file has to go.
  if (!ok) unlink(temp.c_str());
  return ok;
}

int Export(Engine::Store& store, const std::string& path, std::ostream& out, std::ostream& err) {
  const auto dump = DumpOrFail(store, err);
  if (!dump) return kExitFailed;
  std::string why;
  if (!WriteFileAtomically(path, dump->text, why)) return Failure(err, why + ". Nothing was exported.");
  out << "Exported " << dump->count << (dump->count == 1 ? " key" : " keys") << " from " << store.Describe() << " to "
      << path << ".\n";
  return kExitOk;
}

bool ReadWholeFile(const std::string& path, std::string& text, std::string& why) {
  std::error_code ec;
  // Opening a folder as a stream can succeed and fail only at the first read, so it is ruled out
  // beforehand. With the error code, a missing path gives false here and is reported by the open
  // below.
  if (std::filesystem::is_directory(path, ec)) {
    why = "cannot read " + path + ": it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot read " + path + ": " + ErrnoText();
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // An empty file is no read error: it gives an empty text, which ReadDump then rejects as no
  // JSON.
  if (in.bad()) {
    why = "cannot read " + path + ": " + ErrnoText();
    return false;
  }
  text = std::move(buffer).str();
  return true;
}

// Replaces the store's content with that of a dump. The file is read and fully parsed before the
// store is changed, so a bad dump costs nothing even with --force.
int Import(Engine::Store& store, const std::string& path, bool force, std::ostream& out, std::ostream& err) {
  std::string text, why;
  if (!ReadWholeFile(path, text, why)) return Failure(err, why + ". Nothing was imported.");
  Entries entries;
  if (!ReadDump(text, entries, why)) return Failure(err, path + " is not a dump: " + why + ". Nothing was imported.");
  // Counted before the removal, since the closing message also tells how many keys were replaced.
  const size_t existing = store.Keys("").size();
  if (existing > 0 && !force)
    return Failure(err, "the save " + store.Describe() + " already holds " + std::to_string(existing) +
                            (existing == 1 ? " key" : " keys") +
                            "; import writes only into an empty save. Add --force to replace everything in it.");
  // One commit: the save holds either all of the import or what it held before.
  const bool wasFrameMode = store.FrameMode();
  // Frame mode holds the removal and all the writes together until CommitFrame. The mode found
  // before is put back whether or not the commit succeeded.
  store.SetFrameMode(true);
  store.RemoveAll();
  for (const auto& [key, value] : entries) store.Set(key, value);
  const bool committed = store.CommitFrame();
  store.SetFrameMode(wasFrameMode);
  if (!committed)
    return Failure(err, "nothing was written to " + store.Describe() +
                            ": the import could not be committed (the reason is above).");
  out << "Imported " << entries.size() << (entries.size() == 1 ? " key" : " keys") << " into " << store.Describe();
  if (existing > 0) out << ", replacing " << existing << (existing == 1 ? " key" : " keys");
  out << ".\n";
  // The records are checked only after the commit. Problems in them add a note, but the import
  // stands and counts as done.
  if (const size_t problems = CheckStore(store).problems.size(); problems > 0)
    out << "Note: '" << kProgram << " check' finds " << problems << (problems == 1 ? " problem" : " problems")
        << " in what was imported.\n";
  return kExitOk;
}

int Execute(const Invocation& inv, Engine::Store& store, std::ostream& out, std::ostream& err) {
  // Damage is passed on to the caller, which knows whether there is a file to set aside; any other
  // standard exception ends as a one-line failure.
  try {
    const std::string& cmd = inv.command;
    // Empty when no operand was given. Only list can get that far without one, and it takes an
    // empty prefix as all keys.
    const std::string first = inv.operands.empty() ? std::string{} : inv.operands[0];
    if (cmd == "list") return List(store, first, out);
    if (cmd == "get") return Get(store, first, out, err);
    if (cmd == "dump") return Dump(store, out, err);
    if (cmd == "check") return Check(store, out);
    if (cmd == "export") return Export(store, first, out, err);
    if (cmd == "import") return Import(store, first, inv.force, out, err);
    return UsageError(err, "unknown command \"" + cmd + "\"");
  } catch (const Engine::StoreDamagedError&) {
    throw;  // the caller sets the file aside
  } catch (const std::exception& e) {
    return Failure(err, e.what());
  }
}

// Help, version or a missing command: answered without a store. Nothing when
// a command is to run.
std::optional<int> AnswerWithoutStore(const Invocation& inv, std::ostream& out, std::ostream& err) {
  // Help comes before the version, so giving both options prints the help. A missing command
  // prints the same text, but as an error and with the status of a wrong command line.
  if (inv.help || inv.command == "help") {
    PrintUsage(out);
    return kExitOk;
  }
  if (inv.version) {
    out << kProgram << ' ' << Engine::Application::Version() << '\n';
    return kExitOk;
  }
  if (inv.command.empty()) {
    PrintUsage(err);
    return kExitUsage;
  }
  return std::nullopt;
}

// Decides how Main asks for the store to be opened. export counts as reading, because the file it
// writes is not the save.
bool ReadsOnly(const std::string& command) { return command != "import"; }

// The one line that tells of a damaged save, which is set aside when it has a file.
int Damaged(const std::string& path, const Engine::StoreDamagedError& e, std::ostream& err) {
  std::string text = e.what();
  // Run passes an empty path, as it has a store but no file that could be moved.
  if (path.empty()) return Failure(err, text + " Nothing was written.");
  // A failed move must not hide the damage itself, so its reason is added to the same message. The
  // result is a failure in both cases.
  try {
    const std::string aside = Engine::SaveFiles::SetAside(path);
    text += " It was set aside as " + aside + "; nothing was written. '" + kProgram + " restore' lists the backups.";
  } catch (const std::exception& moved) {
    text += std::string(" Nothing was written; it could not be set aside: ") + moved.what();
  }
  return Failure(err, text);
}

// Lists the backups or restores one. It works on paths and never opens the current save, so it can
// also be used when that save is damaged.
int Restore(const std::string& savePath, const std::string& which, std::ostream& out, std::ostream& err) {
  const std::vector<Engine::SaveFiles::Backup> backups = Engine::SaveFiles::ListBackups(savePath);
  if (which.empty()) {
    if (backups.empty()) {
      out << "The save " << savePath << " has no backups (the game keeps them in "
          << Engine::SaveFiles::BackupFolder(savePath) << ").\n";
      return kExitOk;
    }
    out << "Backups of " << savePath << ", newest first:\n";
    for (size_t i = 0; i < backups.size(); ++i) {
      std::string state;
      // Each backup is opened and checked on its own, so one that cannot be used still gets its
      // line and number instead of ending the list.
      try {
        auto backup = Engine::OpenSqliteStoreReadOnly(backups[i].path);
        const std::vector<std::string> problems = SaveProblems(*backup);
        state = problems.empty() ? std::to_string(backup->Keys().size()) + " keys"
                                 : "cannot be used: its records are damaged: " + problems.front();
      } catch (const std::exception& e) {
        state = std::string("cannot be used: ") + e.what();
      }
      out << "  " << i + 1 << "  " << backups[i].stamp << "  " << backups[i].path << "  (" << state << ")\n";
    }
    out << "Restore one with: " << kProgram << " restore N\n";
    return kExitOk;
  }
  std::string backup = which;
  // Digits alone mean a number from the list, anything else a path. A file whose name is just
  // digits can still be given as ./12.
  if (!which.empty() && which.find_first_not_of("0123456789") == std::string::npos) {
    // At most six digits are converted, so a very long number cannot overflow stoul.
    const size_t n = std::stoul(which.substr(0, 6));
    if (n < 1 || n > backups.size())
      return Failure(err, "there is no backup " + which + " of " + savePath + " (" + std::to_string(backups.size()) +
                              (backups.size() == 1 ? " backup" : " backups") + "; '" + kProgram +
                              " restore' lists them).");
    // The list counts from 1 and the vector from 0: "2" takes backups[1]. The range test above has
    // already refused 0 and numbers past the end.
    backup = backups[n - 1].path;
  }
  try {
    // Gets the same record check that the list uses to mark a backup as unusable. A failure
    // arrives as an exception and becomes a message.
    Engine::SaveFiles::RestoreBackup(backup, savePath, SaveProblems);
  } catch (const std::exception& e) {
    return Failure(err, std::string(e.what()) + " Nothing was restored.");
  }
  out << "Restored " << savePath << " from " << backup
      << "; the save it replaced is kept (as a backup, or set aside when damaged).\n";
  return kExitOk;
}

}  // namespace

// Takes the function that opens a store from its caller, so no kind of store is fixed here. Each
// step either ends the run with a status or leads to the next.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const StoreOpener& open) {
  Invocation inv;
  std::string why;
  if (!Parse(args, inv, why)) return UsageError(err, why);
  if (const auto answered = AnswerWithoutStore(inv, out, err)) return *answered;
  const std::string path = inv.savePath.value_or(Engine::DefaultSavePath());
  // Must come before the open below: a damaged save would fail there, and restoring is the way out
  // of just that.
  if (inv.command == "restore") return Restore(path, inv.operands.empty() ? std::string{} : inv.operands[0], out, err);
  std::shared_ptr<Engine::Store> store;
  try {
    std::error_code ec;
    // import may start a new save; for the other commands a missing file means a wrong path, and
    // they say so before trying to open it.
    if (inv.command != "import" && !std::filesystem::exists(path, ec))
      return Failure(err, "there is no save at " + path + " (give another with --save PATH).");
    store = open(path, ReadsOnly(inv.command));
    if (!store) return Failure(err, "cannot open the save " + path + ".");
  } catch (const Engine::StoreDamagedError& e) {
    // Opening failed, so no store is held here and the file can be set aside at once. Damaged
    // records, handled next, leave the file where it is and point to check instead.
    return Damaged(path, e, err);
  } catch (const Engine::StoreRecordsDamagedError& e) {
    return Failure(err, std::string(e.what()) + " Nothing was written; '" + kProgram + " check' lists every problem.");
  } catch (const std::exception& e) {
    return Failure(err, e.what());
  }
  try {
    return Execute(inv, *store, out, err);
  } catch (const Engine::StoreDamagedError& e) {
    // Lets go of the store before Damaged moves its file; the reference handed to Execute is no
    // longer in use by then.
    store.reset();
    return Damaged(path, e, err);
  }
}

// Runs a command on a store that the caller owns and keeps. There is no path behind it, so restore
// is refused and a damaged store is only reported, with nothing set aside.
int Run(const std::vector<std::string>& args, Engine::Store& store, std::ostream& out, std::ostream& err) {
  Invocation inv;
  std::string why;
  if (!Parse(args, inv, why)) return UsageError(err, why);
  if (const auto answered = AnswerWithoutStore(inv, out, err)) return *answered;
  if (inv.command == "restore") return Failure(err, "restore works on a save file: give it with --save PATH.");
  try {
    return Execute(inv, store, out, err);
  } catch (const Engine::StoreDamagedError& e) {
    return Damaged("", e, err);
  }
}

}  // namespace Tolvane::SaveTool
