#pragma once
// `tolvane`, the game program: the command line, the save, the window and
// its frame loop, or the headless screenshot tour.
#include <ostream>
#include <string>
#include <vector>

namespace Tolvane::GameProgram {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Tolvane::GameProgram
