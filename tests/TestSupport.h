#pragma once
// Small helpers shared by the tests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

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

// A file's bytes ("" when it cannot be read).
inline std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The names in a folder, sorted.
inline std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Overwrites `count` bytes at `offset` with random bytes drawn from `seed`.
inline void Damage(const std::string& path, off_t offset, size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  std::string junk(count, '\0');
  for (char& c : junk) c = static_cast<char>(rng());
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, junk.data(), junk.size(), offset), static_cast<ssize_t>(junk.size()));
  ::close(fd);
}

}  // namespace TestSupport
