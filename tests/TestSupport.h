#pragma once
// Small helpers shared by the tests.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/Store.h"

namespace TestSupport {

inline Engine::Store& store() { return Engine::Store::Current(); }

// A data folder of the test's own, removed when the object dies; Write() puts
// an asset at a resource path ("Json/LanguageTable" -> Json/LanguageTable.json)
// and makes the tables and language texts load again on their next use.
class DataFolder {
 public:
  DataFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("tolvane-test-data-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_ / "Json");
    Engine::Resources::SetDataRoot(path_.string());
  }
  ~DataFolder() {
    Engine::Resources::SetDataRoot("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  void Write(const std::string& resourcePath, const std::string& text) const {
    const auto file = path_ / (resourcePath + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    Engine::Runtime::ReloadData();
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A temporary folder removed with the object.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("tolvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace TestSupport
