// tolvane-sim: plays walks headless at full speed and reports them.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "App/tolvane-sim/SimTool.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Tolvane/Save/CheckedSave.h"

int main(int argc, char** argv) {
  // The fight's debug lines stay out of the output.
  Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
  Engine::Resources::SetProgramPath(argv[0]);
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Tolvane::Sim::Main(args, std::cout, std::cerr, Tolvane::SaveRecords::OpenCheckedSave);
  } catch (const std::exception& e) {
    std::cerr << "tolvane-sim: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "tolvane-sim: unexpected failure\n";
  }
  return Tolvane::Sim::kExitFailed;
}
