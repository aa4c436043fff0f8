// Inputs read only from regular files within their size limits: a FIFO, a
// device or a folder is refused at once, never read or waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/FileRead.h"
#include "TestSupport.h"

namespace {

TEST(FileRead, OnlyRegularFilesWithinTheirLimitAreRead) {
  TestSupport::TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // nothing writes to it: a blocking read would never end
  std::ofstream(dir.File("ok.json")) << R"({"a":1})";
  std::ofstream(dir.File("big.json")) << std::string(100, 'x');
  std::filesystem::create_directory(dir.File("folder"));
  struct Case {
    std::string path, why;
  };
  const Case cases[] = {
      {fifo, fifo + " is not a regular file (it is a FIFO)"},
      {"/dev/zero", "/dev/zero is not a regular file (it is a character device)"},
      {dir.File("folder"), dir.File("folder") + " is not a regular file (it is a folder)"},
      {dir.File("big.json"), dir.File("big.json") + " is larger than the 64 bytes it may hold"},
      {dir.File("none.json"), ""},  // no file: nothing, and nothing to tell
  };
  for (const Case& c : cases) {
    std::string why = "unset";
    EXPECT_FALSE(Engine::ReadRegularFile(c.path, 64, why)) << c.path;
    EXPECT_EQ(why, c.why);
    EXPECT_FALSE(Engine::CheckRegularFile(c.path, 64, why)) << c.path;
    EXPECT_EQ(why, c.why);
  }
  std::string why;
  EXPECT_EQ(Engine::ReadRegularFile(dir.File("ok.json"), 64, why).value_or("none"), R"({"a":1})");
  EXPECT_EQ(why, "");
  EXPECT_EQ(Engine::ReadRegularFile(dir.File("big.json"), 100, why).value_or("none"), std::string(100, 'x'));
  EXPECT_EQ(Engine::SizeText(Engine::kSettingsFileMax), "64 KiB");
  EXPECT_EQ(Engine::SizeText(Engine::kPictureFileMax), "32 MiB");
}

}  // namespace
