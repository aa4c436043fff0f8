#pragma once
// `tolvane`, the game program: the command line, the save, the window and
// its frame loop, or the headless screenshot tour.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Tolvane::GameProgram {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Where an error that stops the game before its window opens is shown besides the
// terminal: an SDL message box unless replaced (tests); an empty sink restores it.
using StartErrorSink = std::function<void(const std::string& text)>;
void SetStartErrorSink(StartErrorSink sink);

}  // namespace Tolvane::GameProgram
