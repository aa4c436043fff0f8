#pragma once
// tolvane-sim: plays walks headless at full speed with the game's services and
// data, and reports them as text or JSON. Runs on a store in memory: a new
// save, or a copy of the one given with --save, which is written back only
// with --write and only when every walk could be played.
//
// Exit codes: 0 done; 1 a walk could not be played or the save could not be
// used; 2 the command line could not be read. Every failure prints one line
// to `err`.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "App/tolvane-sim/SimRunner.h"
#include "Engine/Store/Store.h"

namespace Tolvane::Sim {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Opens the save at a path, for reading only or for writing (the program
// passes Engine::OpenSave). Without --write the save is opened read-only.
using StoreOpener = std::function<std::shared_ptr<Engine::Store>(const std::string& path, bool readOnly)>;

// The whole program over its arguments (without the program name).
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const StoreOpener& open);

// The reports.
std::string WalksJson(const std::vector<WalkResult>& walks, const Summary& summary, const SimOptions& options,
                      uint64_t seed);
std::string WalksText(const std::vector<WalkResult>& walks, const Summary& summary, const SimOptions& options,
                      uint64_t seed);
const char* EndTypeName(FightingEndType type);

}  // namespace Tolvane::Sim
