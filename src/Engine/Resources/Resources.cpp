#include "Engine/Resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Core/Application.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Engine::Resources {
namespace fs = std::filesystem;
namespace {

struct ResourceState {
  std::string root;
  std::string program;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

fs::path ProgramDir() {
  std::error_code ec;
  // The link names the running binary whatever the working directory is; the recorded program path
  // serves only when the link cannot be read.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec && !State().program.empty()) self = fs::absolute(State().program, ec);
  return self.parent_path();
}

}  // namespace

std::string DataRoot() {
  if (!State().root.empty()) return State().root;
  const fs::path dir = ProgramDir();
  std::error_code ec;
  // Beside the program (a build tree or an unpacked archive), then where an
  // install puts it (bin/../share/tolvane), so a relocated install still finds it.
  for (const fs::path& candidate :
       {dir / "data", dir / ".." / "data", dir / ".." / "share" / Application::FolderName()}) {
    if (fs::is_directory(candidate / "Json", ec)) return fs::weakly_canonical(candidate, ec).string();
  }
  return BuildInfo::SourceDataDir;
}

void SetDataRoot(std::string folder) {
  if (folder == State().root) return;
  State().root = std::move(folder);
  Runtime::ReloadData();  // what was read from the old folder is stale
}
void SetProgramPath(std::string path) { State().program = std::move(path); }

std::string FilePath(const std::string& resourcePath) {
  return (fs::path(DataRoot()) / (resourcePath + ".json")).string();
}

std::optional<std::string> LoadText(const std::string& resourcePath) {
  // A resource path is a path inside the data folder, never outside it.
  if (resourcePath.empty() || resourcePath.find("..") != std::string::npos || resourcePath.front() == '/')
    return std::nullopt;
  std::string why;
  std::optional<std::string> text = ReadRegularFile(FilePath(resourcePath), kDataFileMax, why);
  if (!text && !why.empty()) Log::Error("A data file cannot be read: " + why + ".");
  return text;
}

}  // namespace Engine::Resources
