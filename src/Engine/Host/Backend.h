#pragma once
// Backend: what the frame loop needs from the machine, in one narrow
// interface. The headless backend (Backend/Headless) serves tests and tools;
// the SDL backend serves the desktop program.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/FontMetrics.h"

namespace Engine {

class Backend {
 public:
  virtual ~Backend() = default;

  // The drawable area in pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // The strips a notch and a gesture bar cover, in pixels (none on a desktop
  // unless a setting simulates them).
  virtual Application::SafeInsets SafeAreaInsets() const { return {}; }
  // Appends what happened since the last call, in order (positions with the
  // origin at the lower-left corner, y up).
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  // Shows one frame.
  virtual void Present(const DrawList& frame) = 0;
  virtual std::shared_ptr<AudioDevice> Audio() = 0;
  virtual std::shared_ptr<const FontMetrics> Fonts() = 0;
  // Keeps the screen from dimming or sleeping while on.
  virtual void SetScreenAwake(bool awake) = 0;
  // Opens an address that Application::OpenURL has accepted.
  virtual bool OpenUrl(const std::string& url) = 0;
  // A monotonic clock in seconds, and a wait on it, for frame timing. The wait
  // ends early when input arrives.
  virtual double Seconds() = 0;
  virtual void Wait(double seconds) = 0;
  // True once the frames shown have stopped changing for a while: the loop
  // may then sleep until input, a requested wake-up (Wake::FrameIn) or its
  // heartbeat instead of running frames.
  virtual bool Idle() const { return false; }
};

}  // namespace Engine
