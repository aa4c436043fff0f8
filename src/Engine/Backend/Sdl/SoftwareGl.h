#pragma once
// Recognises an OpenGL driver that rasterises on the CPU (Mesa's llvmpipe,
// softpipe and swrast, and drivers that call themselves a software
// rasteriser). SDL counts a renderer on such a driver as accelerated, yet SDL's
// own software renderer on the window surface starts sooner (no context, no
// shader compiles, no texture uploads) and draws the game's frames faster.
#include <SDL.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace Engine::Sdl {

// Whether the GL_RENDERER text names a driver that draws in software.
bool IsSoftwareGlDriver(const std::string& glRenderer);
// The GL_RENDERER text of the renderer's OpenGL context; empty when the
// renderer does not draw with OpenGL (or its context cannot be asked).
std::string GlDriverName(SDL_Renderer* renderer);

// Asks `program` (this game, run again with kProbeFlag) which OpenGL driver
// an accelerated renderer gets on this display: the GL_RENDERER text (empty
// when that renderer is not OpenGL). The driver is then loaded in the other
// process only, and its memory goes with it. Nothing when the program cannot
// be run, fails, or does not answer within `timeout` (then it is stopped).
std::optional<std::string> ProbeGlDriverApart(const std::string& program,
                                              std::chrono::milliseconds timeout = std::chrono::seconds(5));

// The same question, answered while this process goes on: the other process
// starts when this is made; Done() looks for its answer without waiting,
// Answer() waits for it (until the timeout). An unanswered question is stopped
// with the other process when this goes.
class GlDriverProbe {
 public:
  explicit GlDriverProbe(const std::string& program, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  ~GlDriverProbe();
  GlDriverProbe(const GlDriverProbe&) = delete;
  GlDriverProbe& operator=(const GlDriverProbe&) = delete;

  // Whether the answer is in (or there will be none); never waits.
  bool Done();
  // As ProbeGlDriverApart: the GL_RENDERER text, or nothing.
  std::optional<std::string> Answer();

 private:
  void Read();
  void Finish(bool closed);

  std::chrono::steady_clock::time_point until_;
  pid_t child_ = -1;
  int pipe_ = -1;
  bool finished_ = false;
  std::string text_;
  std::optional<std::string> answer_;
};
// The other process's side: makes a hidden window and an accelerated
// renderer, prints "gl-renderer: TEXT" and returns the exit status.
int ProbeGlDriverMain();
inline constexpr const char* kProbeFlag = "--probe-gl-driver";

}  // namespace Engine::Sdl
