/*
 * Forks a child per part and polls the running children by process id, keeping the read end of one
 * pipe for each. A child sends back at most a short message and its exit status. Outcomes are
 * stored by part index, so the order in which children end does not change which failure is
 * thrown.
 */
#include "Engine/Core/PartsInProcesses.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include "Engine/Core/Error.h"

namespace Engine {
namespace {

// The parent reads a pipe only after its child has ended, so a message must fit in the pipe's
// buffer: a child blocked in write would never end and the parent would poll forever. A text of
// 5000 bytes is cut to its first 4096.
constexpr size_t kMessageMost = 4096;

void WriteAll(int fd, const std::string& text) {
  const char* at = text.data();
  size_t left = std::min(text.size(), kMessageMost);
  while (left > 0) {
    const ssize_t n = write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += n;
    left -= static_cast<size_t>(n);
  }
}

// Reads until end of file, which comes only when every copy of the write end is closed; a read
// error returns what has arrived so far.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<size_t>(n));
  }
}

// In the child: runs the part, tells what went wrong on `fd`, never returns.
[[noreturn]] void RunChild(const ProcessPart& part, int fd) {
  int status = 0;
  try {
    part.run();
  } catch (const std::exception& e) {
    WriteAll(fd, e.what());
    status = 1;
  } catch (...) {
    WriteAll(fd, "an unknown exception");
    status = 1;
  }
  // _exit does not flush the stream buffers, so the part's output would be lost without this.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  close(fd);
  _exit(status);  // the caller's copy of everything stays as it was: no destructors, no atexit
}

struct Running {
  size_t index;
  int fd;  // the child's message, read when it has ended (it is short)
};

// Empty means success. The message wins over the status: a part that threw "disk full" exits with
// 1 and is reported as "disk full", not "ended with status 1".
std::string Reason(int status, const std::string& message) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (!message.empty()) return message;
  if (WIFSIGNALED(status)) return std::string("ended by signal ") + strsignal(WTERMSIG(status));
  if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
  return "ended abnormally";
}

}  // namespace

// hardware_concurrency may return 0 when unknown, which gives 1 here; 6 gives 3 and 32 gives 8.
unsigned DefaultProcessCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u); }

void RunInProcesses(const std::vector<ProcessPart>& parts, unsigned atOnce) {
  // With 0 the loop below would reap while nothing runs, and never return.
  atOnce = std::max(atOnce, 1u);
  std::map<pid_t, Running> running;
  std::vector<std::optional<std::string>> failed(parts.size());
  // Waits for one of these children (never another of the caller's) and records how it ended.
  auto reap = [&] {
    for (;;) {
      for (auto at = running.begin(); at != running.end(); ++at) {
        int status = 0;
        pid_t pid;
        while ((pid = waitpid(at->first, &status, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (pid == 0) continue;  // still running
        const std::string message = ReadAll(at->second.fd);
        close(at->second.fd);
        if (pid < 0)
          failed[at->second.index] = std::string("cannot wait for its process: ") + std::strerror(errno);
        else if (std::string why = Reason(status, message); !why.empty())
          failed[at->second.index] = std::move(why);
        // Erasing invalidates the iterator, so the scan stops here, with one place freed.
        running.erase(at);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);  // nothing buffered is written twice
  for (size_t i = 0; i < parts.size(); ++i) {
    while (running.size() >= atOnce) reap();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      failed[i] = std::string("cannot make a pipe: ") + std::strerror(errno);
      continue;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      failed[i] = std::string("cannot start a child process: ") + std::strerror(errno);
      close(pipeFds[0]);
      close(pipeFds[1]);
      continue;
    }
    if (pid == 0) {
      close(pipeFds[0]);
      // The child inherited the read ends of its running siblings; closing these copies leaves the
      // parent's open.
      for (const auto& [other, r] : running) close(r.fd);
      RunChild(parts[i], pipeFds[1]);
    }
    // The parent must drop its own write end, or ReadAll would wait for an end of file that never
    // comes.
    close(pipeFds[1]);
    running.emplace(pid, Running{i, pipeFds[0]});
  }
  while (!running.empty()) reap();
  for (size_t i = 0; i < parts.size(); ++i)
    if (failed[i]) throw Error(parts[i].name + ": " + *failed[i]);
}

}  // namespace Engine
