/*
 * Runs the command line of the data check and turns its result into an exit status. Main has Parse
 * fill an Invocation, answers help and version, settles the folder to check, and then hands it to
 * CheckData and PrintReport. Wrong arguments and unusable folders end at the error stream with
 * status 2, before any asset is checked; usage, version and the report go to the output stream.
 */
#include "App/tolvane-data/DataTool.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "App/tolvane-data/DataCheck.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ArgReader.h"
#include "Engine/Resources/Resources.h"

namespace Tolvane::DataTool {
namespace fs = std::filesystem;
namespace {

constexpr const char* kProgram = "tolvane-data";

// What Parse gathers from the arguments. dataPath stays unset without --data, which Main tells
// apart from a given path when it picks the folder.
struct Invocation {
  std::vector<std::string> words;  // the command and its operands
  std::optional<std::string> dataPath;
  bool help = false;
  bool version = false;
};

// Sorts the arguments into inv without judging the words; Main does that. Returns false at the
// first bad option with the reason in why, so a bad option is refused even when --help stands
// before it.
bool Parse(const std::vector<std::string>& args, Invocation& inv, std::string& why) {
  Engine::ArgReader r(args, {});
  while (r.Next()) {
    if (!r.IsOption()) {
      inv.words.push_back(r.Word());
    } else if (r.IsFlag("--help") || r.IsFlag("-h")) {
      inv.help = true;
    } else if (r.IsFlag("--version")) {
      inv.version = true;
    } else if (r.Is("--data")) {
      const std::optional<std::string> value = r.Value();
      if (!value || value->empty()) {
        why = "--data needs a path";
        return false;
      }
      // The last --data wins when it is given more than once.
      inv.dataPath = *value;
    } else {
      why = "unknown option " + r.Word();
      return false;
    }
  }
  return true;
}

void PrintUsage(std::ostream& to) {
  to << "Usage: " << kProgram << " check [DIR] [--data PATH]\n\n"
     << "Checks a data folder (the folder holding Json/) against everything the game's code\n"
     << "expects of its tables and language texts: every asset present and parsable, keys\n"
     << "present and unique, every id a row names, the level table, the career tree, skill\n"
     << "levels, map segments, quests, shop tiers, and every language key with its texts and\n"
     << "placeholders; and the pictures and clips: every one the screens ask for by an id or a\n"
     << "name is in Sprites/ or Audio/, every picture, clip and slicing border reads.\n"
     << "Each problem is one line,\n\n"
     << "  FILE [ROW KEY] FIELD: what is wrong\n\n"
     << "followed by a count. DIR defaults to the --data folder, else to the one the game\n"
     << "finds (now " << Engine::Resources::DataRoot() << ").\n\n"
     << "Options:\n"
     << "  --data PATH   the data folder, as every program takes it (DIR wins over it)\n"
     << "  --help        this text\n"
     << "  --version     the version of the tool\n\n"
     << "Exit status: 0 no problems, 1 problems found, 2 wrong command line or no data folder.\n";
}

int UsageError(std::ostream& err, const std::string& why) {
  err << kProgram << ": " << why << ". Run '" << kProgram << " --help' for the usage.\n";
  return kExitUsage;
}

}  // namespace

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Invocation inv;
  std::string why;
  if (!Parse(args, inv, why)) return UsageError(err, why);
  // Help comes before the version and the command checks, so check --help prints the usage. The
  // word help counts only in first place.
  if (inv.help || (!inv.words.empty() && inv.words[0] == "help")) {
    PrintUsage(out);
    return kExitOk;
  }
  if (inv.version) {
    out << kProgram << ' ' << Engine::Application::Version() << '\n';
    return kExitOk;
  }
  // Must precede the tests of words[0], which need at least one word.
  if (inv.words.empty()) return UsageError(err, "no command given; the command is check");
  if (inv.words[0] != "check") return UsageError(err, "unknown command \"" + inv.words[0] + "\"");
  if (inv.words.size() > 2) return UsageError(err, "too many arguments: " + std::string(kProgram) + " check [DIR]");

  const std::string folder =
      inv.words.size() == 2 ? inv.words[1] : (inv.dataPath ? *inv.dataPath : Engine::Resources::DataRoot());
  // With ec a file system error makes these tests false instead of throwing, so an unreachable
  // folder ends with status 2 like a missing one.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    err << kProgram << ": " << folder << " is not a folder.\n";
    return kExitUsage;
  }
  if (!fs::is_directory(fs::path(folder) / "Json", ec)) {
    err << kProgram << ": " << folder << " holds no Json folder; a data folder holds Json/ with the assets";
    if (fs::exists(fs::path(folder) / "ItemTableData.json", ec)) err << " (this looks like the Json folder itself)";
    err << ".\n";
    return kExitUsage;
  }
  const DataCheck::CheckResult result = DataCheck::CheckData(folder);
  DataCheck::PrintReport(result, folder, out);
  return result.problems.empty() ? kExitOk : kExitProblems;
}

}  // namespace Tolvane::DataTool
