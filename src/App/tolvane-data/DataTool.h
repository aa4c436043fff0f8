#pragma once
// tolvane-data: checks a data folder against every invariant the game's code
// expects of its tables and texts.
//
// Exit codes: 0 no problems; 1 problems found; 2 the command line was wrong
// or there is no data folder to check.
#include <iosfwd>
#include <string>
#include <vector>

namespace Tolvane::DataTool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitUsage = 2;

// The whole program over its arguments (without the program name).
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Tolvane::DataTool
