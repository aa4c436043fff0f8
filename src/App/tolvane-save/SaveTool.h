#pragma once
// tolvane-save: the support tool over the game's store. Lists, prints, dumps,
// checks, exports and imports the save.
//
// Exit codes: 0 done; 1 the command failed or `check` found problems; 2 the
// command line was wrong. Every failure prints one clear line to `err`.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Store/Store.h"

namespace Tolvane::SaveTool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Opens the save at a path, for reading only or for writing (the program
// passes Engine::OpenSave).
using StoreOpener = std::function<std::shared_ptr<Engine::Store>(const std::string& path, bool readOnly)>;

// The whole program over its arguments (without the program name): options,
// opening the save (--save PATH, else Engine::DefaultSavePath()), the command.
// Only `import` makes a save that is not there yet; the other commands say
// there is none. list, get, dump, check and export open the save read-only
// and change no file. A damaged save is set aside (renamed beside itself) and
// told in one line, exit 1; `restore` lists the backups and restores one.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const StoreOpener& open);

// One command over a store that is already open; --save and --data are
// accepted and play no part.
int Run(const std::vector<std::string>& args, Engine::Store& store, std::ostream& out, std::ostream& err);

}  // namespace Tolvane::SaveTool
