#include "Engine/Backend/Sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#if defined(__linux__)
#include <unistd.h>
#endif

#include "Engine/Backend/Sdl/PictureWarmup.h"
#include "Engine/Backend/Sdl/SameFrame.h"
#include "Engine/Backend/Sdl/SdlKeys.h"
#include "Engine/Backend/Sdl/SoftwareGl.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Clipboard.h"

namespace Engine::Sdl {
namespace {

constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr double kPausedWait = 0.1;  // a minimised window looks for events ten times a second
// About when the program started (its static objects are made before main).
const auto kProgramStart = std::chrono::steady_clock::now();

// Other buttons, such as the side ones, give nothing, and Translate drops their events.
std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// The process's resident memory (0 where the system does not tell).
long ResidentKilobytes() {
#if defined(__linux__)
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
#else
  return 0;
#endif
}

template <class T>
void Remove(std::vector<T>& list, T value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

bool DisplayAvailable(std::string* reason) {
  if (!StartDisplay(reason)) return false;
  SDL_QuitSubSystem(kVideo);
  return true;
}

bool StartDisplay(std::string* reason) {
#if defined(__linux__)
  // Without a display to name there is nothing to probe (and probing prints
  // the display libraries' own complaints).
  const char* env[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  if (std::none_of(std::begin(env), std::end(env), [](const char* n) { return std::getenv(n) && *std::getenv(n); })) {
    if (reason) *reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#endif
  if (SDL_InitSubSystem(kVideo) != 0) {
    if (reason) *reason = SDL_GetError();
    return false;
  }
  // SDL falls back to its offscreen driver when nothing else works: a window
  // nobody can see is no display, unless the environment asked for it.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool invisible = name == "offscreen" || name == "dummy" || name == "evdev";
  if (invisible && !(asked && name == asked)) {
    SDL_QuitSubSystem(kVideo);
    if (reason) *reason = "no X11 or Wayland display; only SDL's " + name + " driver could start";
    return false;
  }
  return true;
}

// The final 0 keeps a value the environment already has. Call it before SDL starts its video or
// audio, which is when the variables are read.
void UseHeadlessDrivers() {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Fingers arrive as themselves (the frame loop makes them the pointer); SDL
  // must not also imitate a mouse with them, nor a finger with the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(kVideo) != 0) throw NoDisplayError(Format("No display: {0}", SDL_GetError()));

  WindowSettings settings;
  if (!options_.settingsFile.empty()) settings = LoadWindowSettings(options_.settingsFile);
  if (options_.width > 0 && options_.height > 0) {
    settings.width = std::clamp(options_.width, 200, 8192);
    settings.height = std::clamp(options_.height, 200, 8192);
    settings.maximized = false;
  }
  if (options_.safeArea) {
    settings.safeAreaTop = std::clamp(options_.safeArea->first, 0, settings.height / 4);
    settings.safeAreaBottom = std::clamp(options_.safeArea->second, 0, settings.height / 4);
  }
  normal_ = settings;
  const WindowSettings remembered = settings;  // what the file said of the drivers
  // A remembered size larger than this display shrinks to fit, keeping its shape.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const double k = std::min(
        {1.0, usable.w / static_cast<double>(settings.width), usable.h / static_cast<double>(settings.height)});
    settings.width = static_cast<int>(settings.width * k);
    settings.height = static_cast<int>(settings.height * k);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  const std::string title = options_.title.empty() ? Application::ProductName() : options_.title;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!window_) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(kVideo);
    throw NoDisplayError(Format("No window: {0}", reason));
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);

  // SDL_RENDER_DRIVER names the renderer to use (SDL's own setting): it is
  // kept whatever draws it, and the remembered findings are left aside.
  const char* askedDriver = std::getenv("SDL_RENDER_DRIVER");
  driverAsked_ = askedDriver && *askedDriver;
  if (driverAsked_) {
    settings.softwareRenderer.clear();
    settings.openglRenderer.clear();
  }
  // Software asked for by name: its window surface is a plain image too, never
  // the texture of an OpenGL renderer (which would draw it in software again).
  if (driverAsked_ && std::string_view(askedDriver) == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!options_.software && settings.softwareRenderer.empty() && settings.openglRenderer.empty() && !driverAsked_ &&
      !options_.glProbeProgram.empty()) {
    // Asked apart, so that a software driver never comes into this process,
    // and answered while the first frames are drawn by SDL's software
    // renderer (which starts soonest); Present takes the answer.
    probe_ = std::make_unique<GlDriverProbe>(options_.glProbeProgram);
  } else if (!options_.software && settings.softwareRenderer.empty()) {
    TryAccelerated();
  }
  if (!options_.software && !driverAsked_ && !settings.softwareRenderer.empty())
    Log::Info(
        Format("Window: {0} remembers that the OpenGL driver {1} draws in software; delete its \"{2}\" to "
               "try OpenGL again",
               options_.settingsFile, settings.softwareRenderer, "softwareRenderer"));
  if (!sdlRenderer_) UseSoftwareRenderer();
  if (!sdlRenderer_) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kVideo);
    throw NoDisplayError(Format("No renderer for the window: {0}", reason));
  }
  ReadRendererInfo();
  if (SDL_RendererInfo info; SDL_GetRendererInfo(sdlRenderer_, &info) == 0) PictureWarmup::UseRenderer(info);

  fonts_ = SharedFontStack();
  metrics_ = std::make_shared<SdlFontMetrics>(fonts_);
  FontMetrics::SetCurrent(metrics_);
  audio_ = std::make_shared<SdlAudioDevice>();
  renderer_ = std::make_unique<DrawListRenderer>(sdlRenderer_, fonts_);
  UpdateSize();
  SDL_StartTextInput();
  Clipboard::SetProvider(
      [] {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
      },
      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  // What the window did while being made (shown, hidden and shown again by
  // some renderers) is not news to anyone.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  if (normal_.softwareRenderer != remembered.softwareRenderer || normal_.openglRenderer != remembered.openglRenderer)
    SaveSettings();
  Log::Info(Format("Window: {0} x {1} points, {2} x {3} pixels; renderer {4} ({5}, vsync {6}); video driver {7}",
                   windowWidth_, windowHeight_, pixelWidth_, pixelHeight_, RendererName(),
                   accelerated_ ? "accelerated" : "software", vsync_ ? "on" : "off", VideoDriver()));
}

SdlBackend::~SdlBackend() {
  // A question still open is answered before the window goes, so that the
  // next start knows the driver.
  TakeProbeAnswer(true);
  SaveSettings();
  Clipboard::SetProvider(nullptr, nullptr);
  if (&FontMetrics::Current() == metrics_.get()) FontMetrics::SetCurrent(nullptr);
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kVideo);
}

void SdlBackend::TryAccelerated() {
  sdlRenderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!sdlRenderer_) Log::Info(Format("Window: no accelerated renderer ({0}); drawing in software", SDL_GetError()));
  const std::string gl = GlDriverName(sdlRenderer_);
  if (!driverAsked_ && IsSoftwareGlDriver(gl)) {
    // Remembered beside the save, so that later starts skip OpenGL at once.
    Log::Info(Format("Window: the OpenGL driver {0} draws in software; SDL's software renderer is quicker", gl));
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    normal_.softwareRenderer = gl;
    normal_.openglRenderer.clear();
  } else if (!driverAsked_) {
    normal_.openglRenderer = gl;
  }
}

void SdlBackend::UseSoftwareRenderer() {
  // The window surface is then a plain shared-memory image, not a texture
  // of yet another accelerated renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

void SdlBackend::ReadRendererInfo() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
}

void SdlBackend::TakeProbeAnswer(bool wait) {
  if (!probe_ || !(wait || probe_->Done())) return;
  const std::optional<std::string> gl = probe_->Answer();
  probe_.reset();
  if (gl && IsSoftwareGlDriver(*gl)) {
    Log::Info(Format("Window: the OpenGL driver {0} draws in software; SDL's software renderer is quicker", *gl));
    normal_.softwareRenderer = *gl;
  } else if (wait) {
    // The window is closing: the next start opens what was found.
    if (gl) normal_.openglRenderer = *gl;
  } else {
    // A graphics card (or no answer, as before: then the driver is tried
    // here): the accelerated renderer takes over from the next frame on.
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    TryAccelerated();
    if (!sdlRenderer_) UseSoftwareRenderer();
    if (!sdlRenderer_) throw NoDisplayError(Format("No renderer for the window: {0}", SDL_GetError()));
    ReadRendererInfo();
    renderer_ = std::make_unique<DrawListRenderer>(sdlRenderer_, fonts_);
    const int w = pixelWidth_, h = pixelHeight_;
    UpdateSize();
    resized_ = pixelWidth_ != w || pixelHeight_ != h;
    dirty_ = true;
  }
  SaveSettings();
}

std::string SdlBackend::RendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && info.name ? info.name : "unknown";
}

std::string SdlBackend::VideoDriver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "none";
}

void SdlBackend::UpdateSize() {
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  // When the output size cannot be read, points are taken as pixels, which amounts to a scale of
  // 1.
  if (SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth_, &pixelHeight_) != 0) {
    pixelWidth_ = windowWidth_;
    pixelHeight_ = windowHeight_;
  }
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // Only the size of a plain window is remembered, so one closed while maximised still saves the
  // size it would return to.
  if (!(flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) && windowWidth_ > 0 &&
      windowHeight_ > 0) {
    normal_.width = windowWidth_;
    normal_.height = windowHeight_;
  }
}

WindowSettings SdlBackend::CurrentSettings() const {
  WindowSettings s = normal_;
  s.maximized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  return s;
}

void SdlBackend::SaveSettings() {
  if (options_.settingsFile.empty()) return;
  SaveWindowSettings(options_.settingsFile, CurrentSettings());
}

Application::SafeInsets SdlBackend::SafeAreaInsets() const {
  const float ky = windowHeight_ > 0 ? static_cast<float>(pixelHeight_) / windowHeight_ : 1;
  return {static_cast<int>(std::lround(normal_.safeAreaTop * ky)),
          static_cast<int>(std::lround(normal_.safeAreaBottom * ky))};
}

Vector2 SdlBackend::PointerPosition(int x, int y) const {
  // Mouse events come in window points from the upper-left corner. In a window of 540 x 960 points
  // with 1080 x 1920 pixels, (100, 200) becomes (200, 1920 - 400) = (200, 1520). A window without
  // a size uses a factor of 1 instead of dividing by zero.
  const float kx = windowWidth_ > 0 ? static_cast<float>(pixelWidth_) / windowWidth_ : 1;
  const float ky = windowHeight_ > 0 ? static_cast<float>(pixelHeight_) / windowHeight_ : 1;
  return {x * kx, pixelHeight_ - y * ky};
}

// Once the window loses focus, the real releases may go elsewhere and keys would seem stuck, so
// they are made up here. Clearing the lists means a second call, say for minimising after losing
// focus, adds nothing.
void SdlBackend::ReleaseHeld(std::vector<InputEvent>& events) {
  for (Key key : keysHeld_) events.emplace_back(std::in_place_type<KeyReleased>, key);
  for (MouseButton button : buttonsHeld_) events.emplace_back(std::in_place_type<PointerReleased>, pointer_, button);
  keysHeld_.clear();
  buttonsHeld_.clear();
}

void SdlBackend::WindowEvent(const SDL_WindowEvent& e, std::vector<InputEvent>& events) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: {
      const int w = pixelWidth_, h = pixelHeight_;
      UpdateSize();
      // One resize can bring both SDL events; comparing with the old size reports it once.
      if (pixelWidth_ != w || pixelHeight_ != h) events.push_back(ScreenResized{pixelWidth_, pixelHeight_});
      dirty_ = true;
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
      dirty_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Minimising and hiding can both arrive, and the flag makes one pause out of them.
      if (!paused_) {
        paused_ = true;
        // The releases are queued ahead of the pause, so listeners see them first.
        ReleaseHeld(events);
        events.push_back(ApplicationPaused{true});
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (paused_) {
        paused_ = false;
        events.push_back(ApplicationPaused{false});
      }
      // The size may have changed on the way back, as when maximising.
      UpdateSize();
      dirty_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      ReleaseHeld(events);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      SaveSettings();
      // Closing the last window normally makes SDL send a quit event too, so QuitAsked can arrive
      // twice.
      events.push_back(QuitAsked{});
      break;
    default:
      break;
  }
}

void SdlBackend::Translate(const SDL_Event& e, std::vector<InputEvent>& events) {
  switch (e.type) {
    case SDL_QUIT:
      SaveSettings();
      events.push_back(QuitAsked{});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID == SDL_GetWindowID(window_)) WindowEvent(e.window, events);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger's imitation: the finger itself comes too
      pointer_ = PointerPosition(e.motion.x, e.motion.y);
      events.push_back(PointerMoved{pointer_});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto button = ButtonFromSdl(e.button.button);
      if (!button || e.button.which == SDL_TOUCH_MOUSEID) break;
      pointer_ = PointerPosition(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        Remove(buttonsHeld_, *button);
        buttonsHeld_.push_back(*button);
        events.push_back(PointerPressed{pointer_, *button});
      } else {
        Remove(buttonsHeld_, *button);
        events.push_back(PointerReleased{pointer_, *button});
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      events.push_back(PointerScrolled{PointerPosition(e.wheel.mouseX, e.wheel.mouseY),
                                       {e.wheel.preciseX * flip, e.wheel.preciseY * flip}});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window, y down.
      const Vector2 at{e.tfinger.x * static_cast<float>(pixelWidth_),
                       (1 - e.tfinger.y) * static_cast<float>(pixelHeight_)};
      const long long finger = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        events.push_back(FingerDown{finger, at});
      else if (e.type == SDL_FINGERMOTION)
        events.push_back(FingerMoved{finger, at});
      else
        events.push_back(FingerUp{finger, at});
      break;
    }
    case SDL_KEYDOWN: {
      const Key key = KeyFromSdl(e.key.keysym.sym);
      if (key == Key::None) break;
      if (!e.key.repeat) {
        Remove(keysHeld_, key);
        keysHeld_.push_back(key);
      }
      events.push_back(KeyPressed{key, e.key.repeat != 0});
      break;
    }
    case SDL_KEYUP: {
      const Key key = KeyFromSdl(e.key.keysym.sym);
      if (key == Key::None) break;
      Remove(keysHeld_, key);
      events.push_back(KeyReleased{key});
      break;
    }
    case SDL_TEXTINPUT:
      events.push_back(TextTyped{e.text.text});
      break;
    case SDL_TEXTEDITING:
      events.push_back(TextEditing{e.edit.text});
      break;
    case SDL_RENDER_TARGETS_RESET:
      dirty_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone: start the pictures and glyphs again.
      renderer_ = std::make_unique<DrawListRenderer>(sdlRenderer_, fonts_);
      dirty_ = true;
      break;
    default:
      break;
  }
}

void SdlBackend::PollEvents(std::vector<InputEvent>& events) {
  audio_->Pump();
  if (resized_) events.push_back(ScreenResized{pixelWidth_, pixelHeight_});
  resized_ = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e, events);
}

void SdlBackend::Present(const DrawList& frame) {
  TakeProbeAnswer(false);
  ++stats_.presents;
  if (paused_ || (!dirty_ && SameFrame(frame, shown_))) {
    ++stats_.skipped;
    ++unchanged_;
    return;
  }
  unchanged_ = 0;
  const float scale = frame.screenWidth > 0 ? static_cast<float>(pixelWidth_) / frame.screenWidth : 1;
  renderer_->Render(frame, scale);
  SDL_RenderPresent(sdlRenderer_);
  shown_ = frame;
  dirty_ = false;
  if (++stats_.drawn == 1) {
    // What this first frame met is decoded ahead at the next start; what was
    // decoded ahead and not met goes.
    normal_.firstPictures = renderer_->Sprites().FirstPrefetched();
    PictureWarmup::Clear();
    // The wall clock too, for a measure from the moment the program was run.
    const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    Log::Info(
        Format("Window: first frame shown {0:0.0} ms after the program started (wall clock {1:0.000000} s); {2} KB "
               "resident",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count(),
               wall, ResidentKilobytes()));
  }
}

void SdlBackend::SetScreenAwake(bool awake) {
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool SdlBackend::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning(Format("Cannot open {0}: {1}", url, SDL_GetError()));
  return false;
}

double SdlBackend::Seconds() {
  static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // The counter starts at an arbitrary point, so only differences between two readings mean
  // anything.
  return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void SdlBackend::Wait(double seconds) {
  if (paused_) seconds = std::max(seconds, kPausedWait);
  if (Idle()) ++stats_.idleWaits;
  const int ms = static_cast<int>(std::lround(seconds * 1000));
  // Wakes early for input, so a click is handled at once.
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace Engine::Sdl
