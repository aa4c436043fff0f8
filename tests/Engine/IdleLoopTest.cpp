// The frame loop of an idle window: it sleeps instead of running frames, wakes
// for requested moments, and game time still follows real time afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Wake.h"
#include "Engine/Host/FrameLoop.h"

namespace {

using namespace Engine;

// Idle from the given frame on; notes every wait.
class IdleBackend : public HeadlessBackend {
 public:
  int idleFrom = 5;
  std::vector<double> waits;
  double worstLag = 0;  // real time minus game time, at the worst drawn frame
  bool Idle() const override { return FramesPresented() >= idleFrom; }
  void Present(const DrawList& frame) override {
    HeadlessBackend::Present(frame);
    worstLag = std::max(worstLag, std::abs(Seconds() - Time::UnscaledElapsedTime()));
  }
  void Wait(double seconds) override {
    waits.push_back(seconds);
    HeadlessBackend::Wait(seconds);
  }
};

// Sums the game time its updates see, asks for wake-ups, and quits after
// `quitAfter` real seconds.
class Ticker : public Component {
 public:
  double seen = 0;
  int updates = 0;
  double wakeEvery = 0;  // 0: no requests
  double quitAfter = 10;
  IdleBackend* backend = nullptr;

 protected:
  void Update() override {
    ++updates;
    seen += Time::DeltaTime();
    if (wakeEvery > 0) Wake::FrameIn(wakeEvery);
    if (backend->Seconds() >= quitAfter) Application::Quit();
  }
};

struct LoopRun {
  double seen, lag, clock;
  int presented, updates;
  std::vector<double> waits;
};

LoopRun RunFor(double wakeEvery, double quitAfter) {
  Scene scene;
  IdleBackend backend;
  Ticker* ticker = nullptr;
  {
    Scene::Loading loading(scene);
    ticker = &scene.CreateObject("ticker").AddComponent<Ticker>();
    ticker->backend = &backend;
    ticker->wakeEvery = wakeEvery;
    ticker->quitAfter = quitAfter;
  }
  const double start = backend.Seconds();
  {
    FrameLoop loop(scene, backend);
    loop.Run(60);
  }
  Application::ClearQuitRequest();
  return {ticker->seen,    backend.worstLag, backend.Seconds() - start, backend.FramesPresented(),
          ticker->updates, backend.waits};
}

}  // namespace

TEST(IdleLoop, AnIdleWindowSleepsUpToTheHeartbeatAndGameTimeFollowsRealTime) {
  const LoopRun run = RunFor(0, 20);
  // A handful of busy frames, then about one drawn frame per heartbeat.
  EXPECT_LE(run.presented, 5 + 20 / FrameLoop::IdleHeartbeat + 2);
  EXPECT_GE(run.presented, 5 + 20 / FrameLoop::IdleHeartbeat - 2);
  ASSERT_FALSE(run.waits.empty());
  EXPECT_DOUBLE_EQ(run.waits.back(), FrameLoop::IdleHeartbeat);
  // The time slept was made up in frames the clock accepts (each at most its
  // cap): every drawn frame shows the game as far as real time has come.
  EXPECT_LE(run.lag, 1.0 / 60 + 1e-6);
  EXPECT_GE(run.seen, run.clock - FrameLoop::IdleHeartbeat);
}

TEST(IdleLoop, ARequestedWakeUpShortensTheSleep) {
  const LoopRun run = RunFor(0.25, 5);
  ASSERT_FALSE(run.waits.empty());
  for (size_t i = 5; i < run.waits.size(); ++i) EXPECT_LE(run.waits[i], 0.25 + 1e-9) << i;
  EXPECT_GE(run.presented, 5 + 4 * 4);  // about four frames a second
  EXPECT_LE(run.lag, 1.0 / 60 + 1e-6);
}

TEST(IdleLoop, ARequestSoonerThanAFrameKeepsTheLoopsOwnRate) {
  const LoopRun run = RunFor(0.001, 1);
  for (double wait : run.waits) EXPECT_LE(wait, 1.0 / 60 + 1e-9);
  EXPECT_GE(run.presented, 59);
}
