// tolvane: the game, in a window.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "App/tolvane/GameProgram.h"
#include "Engine/Resources/Resources.h"

int main(int argc, char** argv) {
  if (argc > 0) Engine::Resources::SetProgramPath(argv[0]);
  std::error_code ec;
  // With the error code, a link that can't be read gives an empty path instead of throwing, which
  // matters because this runs before the try block.
  Tolvane::GameProgram::SetProgramFile(std::filesystem::read_symlink("/proc/self/exe", ec).string());
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Tolvane::GameProgram::Main(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "tolvane: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "tolvane: unexpected failure\n";
  }
  // Both handlers fall through to here.
  return Tolvane::GameProgram::kExitFailed;
}
