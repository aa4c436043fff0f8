// Parts of a job run in child processes: what each makes reaches its files,
// the caller's memory stays its own, and a part that throws or dies is told
// by name after every part has run.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "Engine/Core/Error.h"
#include "Engine/Core/PartsInProcesses.h"
#include "TestSupport.h"

using namespace Engine;

namespace {

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::vector<ProcessPart> Writers(const TestSupport::TempDir& dir, int count) {
  std::vector<ProcessPart> parts;
  for (int i = 0; i < count; ++i) {
    const std::string file = dir.File("part" + std::to_string(i));
    parts.push_back({"part " + std::to_string(i), [file, i] { WriteFile(file, std::to_string(i * i)); }});
  }
  return parts;
}

}  // namespace

TEST(PartsInProcesses, EveryPartRunsOnceAndNothingComesBackButFiles) {
  for (unsigned atOnce : {1u, 3u, 20u}) {
    SCOPED_TRACE(atOnce);
    TestSupport::TempDir dir;
    int touched = 0;
    std::vector<ProcessPart> parts = Writers(dir, 7);
    parts.push_back({"the toucher", [&touched] { touched = 5; }});
    RunInProcesses(parts, atOnce);
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(TestSupport::Bytes(dir.File("part" + std::to_string(i))), std::to_string(i * i));
    EXPECT_EQ(touched, 0);  // the child changed its own copy
  }
}

TEST(PartsInProcesses, AFailedPartIsToldByNameAfterEveryPartHasRun) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    const char* told;
  };
  const Case cases[] = {
      {"throws", [] { throw Error("the disk is full"); }, "part 2: the disk is full"},
      {"exits", [] { std::exit(3); }, "part 2: ended with status 3"},
      {"dies", [] { std::raise(SIGKILL); }, "part 2: ended by signal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSupport::TempDir dir;
    std::vector<ProcessPart> parts = Writers(dir, 6);
    parts[2].run = c.fail;
    parts[4].run = [] { throw Error("a later failure"); };
    try {
      RunInProcesses(parts, 2);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.told, 0), 0u) << e.what();  // the first in the parts' order
    }
    for (int i : {0, 1, 3, 5})
      EXPECT_EQ(TestSupport::Bytes(dir.File("part" + std::to_string(i))), std::to_string(i * i));
  }
}
