// tolvane-save: lists, prints, checks, exports and imports the game's save.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "App/tolvane-save/SaveTool.h"
#include "Engine/Core/Log.h"
#include "Tolvane/Save/CheckedSave.h"

int main(int argc, char** argv) {
  // The store reports failed commits through the log; keep information lines out of the output.
  Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Tolvane::SaveTool::Main(args, std::cout, std::cerr, Tolvane::SaveRecords::OpenCheckedSave);
  } catch (const std::exception& e) {
    std::cerr << "tolvane-save: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "tolvane-save: unexpected failure\n";
  }
  return Tolvane::SaveTool::kExitFailed;
}
