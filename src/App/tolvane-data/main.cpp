// tolvane-data: checks a data folder against what the game's code expects.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "App/tolvane-data/DataTool.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"

int main(int argc, char** argv) {
  Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
  if (argc > 0) Engine::Resources::SetProgramPath(argv[0]);
  // Exceptions stop here, so a failure becomes one line on standard error and the kExitUsage code
  // instead of ending in std::terminate. The arguments are copied inside the try so that a failure
  // there is covered too.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Tolvane::DataTool::Main(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "tolvane-data: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "tolvane-data: unexpected failure\n";
  }
  return Tolvane::DataTool::kExitUsage;
}
