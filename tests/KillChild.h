#pragma once
// The kill tests' child process: the test binary runs one of its own tests
// again in a child (which works on a save and reports int64 numbers through
// a pipe), lets it run a random while and kills it with SIGKILL, hearing
// every report it wrote before it died. TOLVANE_KILL_COUNT sets how many
// kills a test makes (20 by default), TOLVANE_KILL_SEED replays a run.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace TestSupport {

struct KillPlan {
  int kills = 20;
  unsigned seed = 0;
};

inline KillPlan KillPlanFromEnvironment() {
  KillPlan plan;
  if (const char* count = std::getenv("TOLVANE_KILL_COUNT")) plan.kills = std::atoi(count);
  const char* seed = std::getenv("TOLVANE_KILL_SEED");
  plan.seed = seed ? static_cast<unsigned>(std::atoll(seed)) : std::random_device{}();
  return plan;
}

// What the parent passed the child: the save and the pipe's writing end.
// Nothing when the test runs on its own (it then skips).
struct KillChildArgs {
  std::string save;
  int fd = -1;
};

inline std::optional<KillChildArgs> KillChildArgsFromEnvironment() {
  const char* save = std::getenv("TOLVANE_KILL_CHILD_SAVE");
  const char* fd = std::getenv("TOLVANE_KILL_CHILD_FD");
  if (!save || !fd) return std::nullopt;
  return KillChildArgs{save, std::atoi(fd)};
}

// Reads the reports waiting on `fd`, waiting up to timeoutMs for the first.
inline void ReadKillReports(int fd, int timeoutMs, const std::function<void(int64_t)>& report) {
  pollfd p{fd, POLLIN, 0};
  int64_t n = 0;
  while (::poll(&p, 1, timeoutMs) > 0) {
    if (::read(fd, &n, sizeof n) != sizeof n) return;
    report(n);
    timeoutMs = 0;
  }
}

// Runs `childTest` ("Suite.Name") of this binary in a child on `save`; once
// its first report came, lets it run between minMicros and maxMicros (drawn
// from rng), kills it with SIGKILL and reads what it reported up to then.
// Fails when the child does not report within 10 s or dies otherwise.
inline testing::AssertionResult RunAndKillChild(const std::string& childTest, const std::string& save,
                                                std::mt19937& rng, int minMicros, int maxMicros,
                                                const std::function<void(int64_t)>& report) {
  int fds[2];
  if (::pipe(fds) != 0) return testing::AssertionFailure() << "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return testing::AssertionFailure() << "no fork";
  if (child == 0) {
    ::close(fds[0]);
    ::setenv("TOLVANE_KILL_CHILD_SAVE", save.c_str(), 1);
    ::setenv("TOLVANE_KILL_CHILD_FD", std::to_string(fds[1]).c_str(), 1);
    const std::string filter = "--gtest_filter=" + childTest;
    const char* argv[] = {"/proc/self/exe", filter.c_str(), nullptr};
    ::execv(argv[0], const_cast<char* const*>(argv));
    std::_Exit(127);
  }
  ::close(fds[1]);
  pollfd first{fds[0], POLLIN, 0};
  if (::poll(&first, 1, 10000) <= 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    return testing::AssertionFailure() << childTest << " did not start";
  }
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(std::uniform_int_distribution<int>(minMicros, maxMicros)(rng));
  while (std::chrono::steady_clock::now() < until) ReadKillReports(fds[0], 1, report);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ReadKillReports(fds[0], 0, report);
  ::close(fds[0]);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    return testing::AssertionFailure() << childTest << " ended by itself, status " << status;
  return testing::AssertionSuccess();
}

}  // namespace TestSupport
