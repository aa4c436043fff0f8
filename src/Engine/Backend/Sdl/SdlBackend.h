#pragma once
// The desktop backend: one resizable portrait window on SDL2, drawn by the
// accelerated renderer where there is one (with vsync when the driver offers
// it; the frame loop's cap paces frames otherwise) and by SDL's software
// renderer where there is not, or where the accelerated one turns out to be
// a software OpenGL driver (a finding remembered in the settings file). High-DPI aware: the screen the engine sees is
// the drawable in pixels, whatever the window's size in points.
//
// A frame that would draw the same pixels as the one on screen is not drawn
// again, and once frames keep changing nothing the backend reports itself idle:
// the frame loop then sleeps on the event queue (input wakes it at once), so an
// idle game costs next to nothing. A minimised or hidden
// window pauses the application (the frame loop sends OnApplicationPause)
// and draws nothing until it is back; closing the window is the quit path.
// The window's size is remembered in the settings file, if one is given.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Backend/Sdl/DrawListRenderer.h"
#include "Engine/Backend/Sdl/SdlAudioDevice.h"
#include "Engine/Backend/Sdl/SdlFontMetrics.h"
#include "Engine/Backend/Sdl/SoftwareGl.h"
#include "Engine/Backend/Sdl/WindowSettings.h"
#include "Engine/Core/Error.h"
#include "Engine/Host/Backend.h"

namespace Engine::Sdl {

// No window can be opened: no display, or no video driver that works.
class NoDisplayError : public Error {
 public:
  using Error::Error;
};

struct SdlBackendOptions {
  std::string title;         // empty: the program's name as the build gives it
  std::string settingsFile;  // where the window size is remembered; empty: nowhere
  // Above 0: open at this size in window points instead of the remembered
  // one (a phone's, e.g. 360 x 780), and remember it.
  int width = 0, height = 0;
  // Set: simulate a notch and a gesture bar this many window points high
  // (top, bottom), and remember them.
  std::optional<std::pair<int, int>> safeArea;
  bool vsync = true;
  bool software = false;  // the software renderer even where an accelerated one exists
  bool hidden = false;    // open the window hidden (tests)
  // A program that answers ProbeGlDriverApart (the game itself): with it, the
  // first start asks it which OpenGL driver there is instead of loading the
  // driver here, and draws with SDL's software renderer until it answers (a
  // graphics card's renderer then takes over); empty: asked here.
  std::string glProbeProgram;
  // Once this many frames in a row changed nothing the backend is idle (the
  // loop may sleep until input or a wake-up); 0: never idle.
  int idleAfterFrames = 30;
};

struct SdlBackendStats {
  long presents = 0;   // frames the loop handed over
  long drawn = 0;      // of them, drawn and shown
  long skipped = 0;    // of them, the same as the frame on screen
  long idleWaits = 0;  // waits of the loop while idle
};

class SdlBackend final : public Backend {
 public:
  // Throws NoDisplayError with SDL's reason when no window can be opened.
  explicit SdlBackend(SdlBackendOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  int ScreenWidth() const override { return pixelWidth_; }
  int ScreenHeight() const override { return pixelHeight_; }
  Application::SafeInsets SafeAreaInsets() const override;
  void PollEvents(std::vector<InputEvent>& events) override;
  void Present(const DrawList& frame) override;
  std::shared_ptr<AudioDevice> Audio() override { return audio_; }
  std::shared_ptr<const FontMetrics> Fonts() override { return metrics_; }
  void SetScreenAwake(bool awake) override;
  bool OpenUrl(const std::string& url) override;
  double Seconds() override;
  void Wait(double seconds) override;
  bool Idle() const override { return options_.idleAfterFrames > 0 && unchanged_ >= options_.idleAfterFrames; }

  SDL_Window* Window() const { return window_; }
  DrawListRenderer& Renderer() { return *renderer_; }
  const SdlBackendStats& Stats() const { return stats_; }
  bool Vsync() const { return vsync_; }
  bool Accelerated() const { return accelerated_; }
  std::string RendererName() const;
  std::string VideoDriver() const;
  // Whether the window is minimised or hidden.
  bool Paused() const { return paused_; }
  // The window's size in points, as it would be remembered now.
  WindowSettings CurrentSettings() const;
  // Writes the window's size to the settings file (also done when the window
  // closes and when the backend ends).
  void SaveSettings();

 private:
  void UpdateSize();
  // Makes the accelerated renderer, and drops it again where its OpenGL
  // driver draws in software (the finding goes to the settings).
  void TryAccelerated();
  void UseSoftwareRenderer();
  void ReadRendererInfo();
  // The other process's answer about the driver, once it is in (`wait`:
  // waiting for it); a graphics card's answer switches to its renderer.
  void TakeProbeAnswer(bool wait);
  Vector2 PointerPosition(int x, int y) const;
  void Translate(const SDL_Event& e, std::vector<InputEvent>& events);
  void WindowEvent(const SDL_WindowEvent& e, std::vector<InputEvent>& events);
  // Focus went elsewhere: what was held is released, as the user would have.
  void ReleaseHeld(std::vector<InputEvent>& events);

  SdlBackendOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::shared_ptr<FontStack> fonts_;
  std::shared_ptr<SdlFontMetrics> metrics_;
  std::shared_ptr<SdlAudioDevice> audio_;
  std::unique_ptr<DrawListRenderer> renderer_;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;
  WindowSettings normal_;  // the last size neither maximised nor minimised
  std::vector<Key> keysHeld_;
  std::vector<MouseButton> buttonsHeld_;
  Vector2 pointer_;
  bool vsync_ = false, accelerated_ = false;
  bool driverAsked_ = false;  // SDL_RENDER_DRIVER chose the renderer
  std::unique_ptr<GlDriverProbe> probe_;
  bool resized_ = false;  // the new renderer's drawable differs: said at the next poll
  bool paused_ = false;
  bool dirty_ = true;  // the window needs drawing whatever the frame holds
  int unchanged_ = 0;  // frames in a row that changed nothing
  DrawList shown_;
  SdlBackendStats stats_;
};

// Whether a window could be opened that someone can see; `reason` says why
// not. Probes by starting SDL's video subsystem, and stops it again. SDL's
// offscreen and dummy drivers count only when SDL_VIDEODRIVER names them.
bool DisplayAvailable(std::string* reason = nullptr);
// The same probe, leaving the video subsystem running when a display is there,
// so that the window opened next does not start it a second time.
bool StartDisplay(std::string* reason = nullptr);
// For programs that draw without a display: selects SDL's offscreen video
// driver and dummy sound driver unless the environment already chose.
void UseHeadlessDrivers();

}  // namespace Engine::Sdl
