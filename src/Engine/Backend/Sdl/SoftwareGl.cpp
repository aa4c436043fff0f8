/*
 * Finds out which OpenGL driver an accelerated renderer gets, and whether its name is that of a
 * software rasteriser. The asking process spawns the program with a pipe as its standard output;
 * ProbeGlDriverMain, on the other side, prints one marked line and exits. Text gathers until the
 * pipe ends or the deadline passes, and Finish then reaps the child and decides whether there is
 * an answer.
 */
#include "Engine/Backend/Sdl/SoftwareGl.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace Engine::Sdl {
namespace {
constexpr int kProbeNice = 10;
}  // namespace

// Matches lower-cased substrings, so "Software Rasterizer" and a name with a version after
// "llvmpipe" both count. An empty name gives false.
bool IsSoftwareGlDriver(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software rasteriser"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

std::string GlDriverName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  // SDL's OpenGL renderers leave their context current once made.
  if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
  // Fetched through SDL, so nothing here links against an OpenGL library. glGetString reads the
  // current context, hence the check above.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

GlDriverProbe::GlDriverProbe(const std::string& program, std::chrono::milliseconds timeout)
    : until_(std::chrono::steady_clock::now() + timeout) {
  int out[2];
  if (program.empty() || pipe2(out, O_CLOEXEC) != 0) {
    finished_ = true;
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string flag = kProbeFlag;
  char* argv[] = {const_cast<char*>(program.c_str()), flag.data(), nullptr};
  const int spawned = posix_spawn(&child_, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child holds its own copy of the write end. Were this one left open, read would never
  // report the pipe's end and each probe would run into its timeout.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    child_ = -1;
    finished_ = true;
    return;
  }
  pipe_ = out[0];
  // It runs beside the game's first frames: it gives way to them where the
  // processor is busy (its answer may come a little later; nothing waits).
  setpriority(PRIO_PROCESS, static_cast<id_t>(child_), kProbeNice);
}

GlDriverProbe::~GlDriverProbe() {
  if (!finished_) Finish(false);
}

// Call only after poll reports the pipe ready: the read blocks otherwise.
void GlDriverProbe::Read() {
  char buffer[256];
  const ssize_t n = read(pipe_, buffer, sizeof buffer);
  if (n > 0)
    text_.append(buffer, static_cast<size_t>(n));
  else
    Finish(n == 0);  // the pipe's end: the other process is leaving
}

// Runs once per started child. `closed` means the pipe ended by itself; otherwise the child is
// killed first, so that waitpid cannot hang on it. An answer needs the pipe's end, exit status 0
// and the mark: "gl-renderer: llvmpipe\n" gives "llvmpipe", while an empty name is still an
// answer, unlike nullopt.
void GlDriverProbe::Finish(bool closed) {
  finished_ = true;
  close(pipe_);
  pipe_ = -1;
  if (!closed) kill(child_, SIGKILL);  // it does not answer in time, or nobody waits any more
  int status = 0;
  waitpid(child_, &status, 0);
  const std::string mark = "gl-renderer: ";
  const size_t at = text_.find(mark);
  if (!closed || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return;
  std::string name = text_.substr(at + mark.size());
  if (const size_t end = name.find('\n'); end != std::string::npos) name.erase(end);
  answer_ = std::move(name);
}

// Takes in whatever has arrived, with a poll timeout of 0. The deadline is noticed only when this
// or Answer() is called.
bool GlDriverProbe::Done() {
  while (!finished_) {
    if (std::chrono::steady_clock::now() >= until_) {
      Finish(false);
      break;
    }
    pollfd p{pipe_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) break;
    Read();
  }
  return finished_;
}

std::optional<std::string> GlDriverProbe::Answer() {
  while (!finished_) {
    // Worked out anew each turn, so output arriving in pieces does not extend the wait: 1200 ms
    // into a 5000 ms timeout, poll gets 3800.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      Finish(false);
      break;
    }
    pollfd p{pipe_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) > 0) Read();
  }
  return answer_;
}

std::optional<std::string> ProbeGlDriverApart(const std::string& program, std::chrono::milliseconds timeout) {
  return GlDriverProbe(program, timeout).Answer();
}

// Without video the status is 1 and the asker gets no answer; without a renderer the line is
// printed with an empty name and the status is 0.
int ProbeGlDriverMain() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  std::printf("gl-renderer: %s\n", GlDriverName(renderer).c_str());
  std::fflush(stdout);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace Engine::Sdl
