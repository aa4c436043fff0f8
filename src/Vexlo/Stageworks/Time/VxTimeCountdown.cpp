/*
 * Counts seconds down on the frame clock and reports the whole seconds left. Update does the
 * counting, while Set, Play, Stop and Replay change the isPlay, nowSec and defaultSec it reads on
 * the next frame. The text variant attaches its handler before the base Awake runs.
 */
#include "Vexlo/Stageworks/Time/VxTimeCountdown.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Wake.h"

namespace Vexlo {
namespace {
float Seconds(TimeSpan duration) { return std::chrono::duration<float>(duration).count(); }
}  // namespace

void VxTimeCountdown::Awake() {
  // Set playing in the scene: count from the length, and refuse to play without one.
  if (isPlay && nowSec <= 0) {
    if (defaultSec <= 0)
      throw Engine::ArgumentError(Engine::Format(
          "VxTimeCountdown plays without seconds, nodeObject = {0} defaultSec = {1}", gameObject().Name(), defaultSec));
    nowSec = defaultSec;
  }
}

void VxTimeCountdown::Update() {
  if (!isPlay || nowSec <= 0) return;
  nowSec -= Engine::Time::DeltaTime();
  if (nowSec <= 0) {
    if (isLoop) {
      nowSec = defaultSec;
    } else {
      nowSec = 0;
      // Cleared before the event goes out, so a listener that calls Play(sec) from it starts a run
      // that stays on.
      isPlay = false;
      OverTimeEvent.Raise();
    }
  }
  // The fraction is cut off: with 2.9 s left, listeners get 2.
  UpdateTimeEvent.Raise(NowSec());
  // An idle window wakes when the whole seconds shown change next.
  if (isPlay && nowSec > 0 && Engine::Time::TimeScale() > 0)
    Engine::Wake::FrameIn((nowSec - std::floor(nowSec)) / Engine::Time::TimeScale());
}

void VxTimeCountdown::Set(float sec) {
  defaultSec = nowSec = sec;
  UpdateTimeEvent.Raise(NowSec());
}

void VxTimeCountdown::Set(TimeSpan duration) { Set(Seconds(duration)); }

void VxTimeCountdown::Play(float sec) {
  if (sec <= 0)
    Engine::Log::Warning(
        Engine::Format("Sec is negative number, nodeObject = {0} sec = {1}", gameObject().Name(), sec));
  // Without the floor, Update would return at once on nowSec <= 0 and the run would never reach
  // its end.
  Set(std::max(sec, 0.01f));
  isPlay = true;
}

void VxTimeCountdown::Play(TimeSpan duration) { Play(Seconds(duration)); }

void VxTimeCountdown::Play() {
  if (nowSec <= 0)
    throw Engine::ArgumentError(Engine::Format(
        "VxTimeCountdown::Play() has no seconds left, nodeObject = {0} nowSec = {1}", gameObject().Name(), nowSec));
  isPlay = true;
}

void VxTimeCountdown::Stop() {
  isPlay = false;
  nowSec = 0;
}

void VxTimeCountdown::Replay() {
  if (defaultSec <= 0)
    throw Engine::ArgumentError(Engine::Format(
        "VxTimeCountdown::Replay() has no length, nodeObject = {0} defaultSec = {1}", gameObject().Name(), defaultSec));
  isPlay = true;
  // No event is raised here; listeners hear of the new time on the next Update.
  nowSec = defaultSec;
}

void VxTimeCountdownText::Awake() {
  if (!txtTime) txtTime = GetComponent<Engine::Text>();
  Engine::Ref<VxTimeCountdownText> self = this;
  // Both references are tested at each call, so the handler does nothing when either is empty.
  UpdateTimeEvent.Set([self](int32_t totalSec) {
    if (self && self->txtTime) self->txtTime->SetText(VxTimeHelper::ToStringFormat(totalSec, self->type));
  });
  VxTimeCountdown::Awake();
}

}  // namespace Vexlo
