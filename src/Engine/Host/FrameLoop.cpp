/*
 * Drives a scene from a backend's events and clock. Run decides when a frame is due and how much
 * time it covers, Frame carries it out, and IdleWait limits the sleep between two. They share
 * finished_: once Quit sets it, Frame returns at once, Run ends and the destructor knows that the
 * store has already left frame mode.
 */
#include "Engine/Host/FrameLoop.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Wake.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/DrawPass.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

FrameLoop::FrameLoop(Scene& scene, Backend& backend) : scene_(scene), backend_(backend) {
  Time::Reset();
  Input::Clear();
  Application::SetPaused(false);
  // The old size and insets are saved before the backend's replace them, so that the destructor
  // can put them back.
  previousWidth_ = Application::ScreenWidth();
  previousHeight_ = Application::ScreenHeight();
  Application::SetScreenSize(backend.ScreenWidth(), backend.ScreenHeight());
  previousInsets_ = Application::SafeAreaInsets();
  Application::SetSafeAreaInsets(backend.SafeAreaInsets());
  FontMetrics::SetCurrent(backend.Fonts());
  AudioDevice::SetCurrent(backend.Audio());
  Application::SetUrlOpener([&backend](const std::string& url) { return backend.OpenUrl(url); });
  Store::Current().SetFrameMode(true);
}

FrameLoop::~FrameLoop() {
  if (!finished_) Store::Current().SetFrameMode(false);
  Application::SetUrlOpener(nullptr);
  Application::SetPaused(false);
  Application::SetScreenSize(previousWidth_, previousHeight_);
  Application::SetSafeAreaInsets(previousInsets_);
  AudioDevice::SetCurrent(nullptr);
  FontMetrics::SetCurrent(nullptr);
}

void FrameLoop::Frame(double realSeconds, bool draw) {
  if (finished_) return;
  // Comes before anything in the frame can call Wake::FrameIn, since it forgets earlier requests.
  Wake::Loop::Begin();

  // 1. window
  pending_.clear();
  backend_.PollEvents(pending_);
  for (const InputEvent& e : pending_) {
    if (auto* resized = std::get_if<ScreenResized>(&e)) {
      Application::SetScreenSize(resized->width, resized->height);
    } else if (auto* paused = std::get_if<ApplicationPaused>(&e)) {
      // Only a change is passed on, so a repeated pause event does not call the scene twice.
      if (paused->paused != Application::IsPaused()) {
        Application::SetPaused(paused->paused);
        scene_.SendApplicationPause(paused->paused);
      }
    } else if (std::holds_alternative<QuitAsked>(e)) {
      Application::Quit();
    }
  }
  Application::SetSafeAreaInsets(backend_.SafeAreaInsets());
  if (Application::KeepsScreenAwake() != awake_) {
    awake_ = Application::KeepsScreenAwake();
    backend_.SetScreenAwake(awake_);
  }

  // 2. clock
  const int fixedSteps = Time::Loop::BeginFrame(realSeconds);

  // 3. input
  Input::BeginFrame();
  // The second pass over the same events, once the clock and Input have begun the frame; window
  // events were handled in the first.
  for (const InputEvent& e : pending_) {
    if (std::holds_alternative<ScreenResized>(e) || std::holds_alternative<ApplicationPaused>(e) ||
        std::holds_alternative<QuitAsked>(e))
      continue;
    if (!TouchPointer::IsFinger(e)) {
      events_.Process(scene_, e);
      continue;
    }
    fromFingers_.clear();
    // Finger events reach the event system only as the pointer events they translate to.
    touch_.Translate(e, fromFingers_);
    for (const InputEvent& p : fromFingers_) events_.Process(scene_, p);
  }

  // 4. start
  scene_.RunStarts();

  // 5. fixed steps
  for (int i = 0; i < fixedSteps; ++i) {
    Time::Loop::BeginFixedStep();
    scene_.RunFixedUpdates();
    Physics::Step(scene_);
    Time::Loop::EndFixedStep();
  }

  // 6, 7. updates
  scene_.RunUpdates();
  scene_.RunLateUpdates();

  // 8. destroy
  scene_.FlushDestroyed();

  // 9. layout
  Layout::RunLayoutPass(scene_);

  // 10. draw (a minimised window shows nothing, so nothing is drawn)
  if (draw && !Application::IsPaused()) {
    BuildDrawList(scene_, frame_);
    backend_.Present(frame_);
  }

  // 11. commit
  Store::Current().CommitFrame();

  // 12. quit
  if (Application::QuitRequested()) Quit();
}

// The scene hears of the quit while the store is still in frame mode, so changes made in its
// callbacks are committed when the store leaves it.
void FrameLoop::Quit() {
  scene_.SendApplicationQuit();
  Store::Current().SetFrameMode(false);
  finished_ = true;
}

double FrameLoop::IdleWait() const {
  constexpr double kCommitRetry = 1.0;  // a commit that failed is tried again this soon
  // A request for 0.4 s gives 0.4; with none, Next() is infinite and the heartbeat limits the
  // wait.
  double wait = std::min(IdleHeartbeat, Wake::Loop::Next());
  if (Store::Current().HasPending()) wait = std::min(wait, kCommitRetry);
  return wait;
}

void FrameLoop::Run(int framesPerSecond) {
  const double frame = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60);
  // Set one frame back, so the first frame covers about one frame's time instead of none.
  double last = backend_.Seconds() - frame;
  double slept = 0;  // seconds the loop chose to sleep since the last frame
  while (!finished_) {
    const double start = backend_.Seconds();
    double real = start - last;
    // The time slept is made up in steps the clock accepts whole; a stall
    // beyond it is capped as always.
    const double step = Time::MaximumDeltaTime();
    // With a step of 1/3 s at 60 frames a second, a sleep of 1 s and real = 1.01 leave about 0.68
    // owed: three undrawn frames run and the drawn one gets 0.01. After a 5 s stall without sleep,
    // owed is negative, so one frame takes it all and the clock caps it.
    double owed = std::min(real, slept + frame) - step;
    while (owed > 0 && step > 0 && !finished_) {
      Frame(step, false);
      real -= step;
      owed -= step;
    }
    Frame(real, true);
    // Measured from the frame's start, so the time its work took counts towards the next one.
    last = start;
    slept = 0;
    const double spent = backend_.Seconds() - start;
    if (finished_) break;
    if (backend_.Idle() && !Application::IsPaused()) {
      const double wait = std::max(IdleWait() - spent, 0.0);
      // A wake-up due within the current frame period is left to the ordinary pacing below.
      if (wait > frame - spent) {
        const double before = backend_.Seconds();
        backend_.Wait(wait);
        // Measured, not taken from wait, because input can end the wait early.
        slept = backend_.Seconds() - before;
        continue;
      }
    }
    if (spent < frame) backend_.Wait(frame - spent);
  }
}

}  // namespace Engine
