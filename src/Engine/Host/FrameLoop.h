#pragma once
// FrameLoop: runs a scene on a platform, one frame after another, on one
// thread. The order of a frame, coded once in FrameLoop::RunFrame:
//
//   1. window   screen size and safe area, pause/resume (OnApplicationPause)
//               and quit requests from the platform's events
//   2. clock    the frame begins (Time::Loop::BeginFrame)
//   3. input    keys, pointer and text to Input and the event system (enter,
//               exit, press, move, release, click, drag, typing); fingers
//               drive the pointer through TouchPointer
//   4. start    Start of what was enabled before this frame
//   5. fixed    the fixed steps owed: FixedUpdate, then the physics step
//               (contact reports), per step
//   6. update   Update (animators advance here too)
//   7. late     LateUpdate
//   8. destroy  what Destroy asked for this frame
//   9. layout   canvases fitted to the screen, marked layouts rebuilt,
//               scroll views settled
//  10. draw     the draw list built and presented
//  11. commit   Store::Current().CommitFrame()
//  12. quit     when asked: OnApplicationQuit, then the store leaves frame
//               mode (committing what is left); the loop ends
//
// While the application is paused (window minimised) frames skip step 10:
// nothing is drawn, but game time and everything else keep running, as a
// desktop program's do.
//
// Run() sleeps while the backend is idle (its frames stopped changing): until
// input, the earliest Wake::FrameIn request, a retry of a failed commit, or at
// most IdleHeartbeat seconds. Game time still follows real time: the frames
// after a sleep make up the time slept in steps of the clock's maximum frame
// time, drawing only the last.
//
// While a frame loop exists the store is in frame mode, the platform's fonts,
// audio device and web opener are the current ones, and the screen size
// follows the backend.
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Host/Backend.h"
#include "Engine/Input/TouchPointer.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

class FrameLoop {
 public:
  FrameLoop(Scene& scene, Backend& backend);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  static constexpr double IdleHeartbeat = 1.0;

  // One frame, `realSeconds` after the previous one.
  void RunFrame(double realSeconds) { Frame(realSeconds, true); }
  // Frames until the application quits, at most `framesPerSecond` a second,
  // timed by the platform's clock.
  void Run(int framesPerSecond = 60);
  // The quit path has run; further frames do nothing.
  bool Finished() const { return finished_; }

  Scene& GetScene() { return scene_; }
  EventSystem& Events() { return events_; }
  const DrawList& LastFrame() const { return frame_; }

 private:
  void Frame(double realSeconds, bool draw);
  // How long an idle loop may sleep now.
  double IdleWait() const;
  void Quit();

  Scene& scene_;
  Backend& backend_;
  EventSystem events_;
  TouchPointer touch_;
  std::vector<InputEvent> fromFingers_;
  DrawList frame_;
  std::vector<InputEvent> pending_;
  bool finished_ = false;
  bool awake_ = false;
  int previousWidth_ = 0, previousHeight_ = 0;
  Application::SafeInsets previousInsets_;
};

}  // namespace Engine
