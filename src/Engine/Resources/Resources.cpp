#include "Engine/Resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <mutex>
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
  // The folder found beside the program, looked for once (the file system is
  // asked again only after the program's path is set); guarded for the
  // worker threads that load sounds.
  std::mutex foundLock;
  std::string found;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

fs::path ProgramDir() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec && !State().program.empty()) self = fs::absolute(State().program, ec);
  return self.parent_path();
}

}  // namespace

namespace {

std::string FindDataBesideProgram() {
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

}  // namespace

std::string DataRoot() {
  ResourceState& s = State();
  if (!s.root.empty()) return s.root;
  std::lock_guard lock(s.foundLock);
  if (s.found.empty()) s.found = FindDataBesideProgram();
  return s.found;
}

void SetDataRoot(std::string folder) {
  if (folder == State().root) return;
  State().root = std::move(folder);
  Runtime::ReloadData();  // what was read from the old folder is stale
}
void SetProgramPath(std::string path) {
  ResourceState& s = State();
  s.program = std::move(path);
  std::lock_guard lock(s.foundLock);
  s.found.clear();
}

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
