#include "Vexlo/Stageworks/Time/TimeTrigger.h"

#include <chrono>

#include "Engine/Core/Time.h"
#include "Engine/Core/Wake.h"
#include "Vexlo/Helper/VxTimeHelper.h"

namespace Vexlo {

void TimeTrigger::FixedUpdate() {
  OnFixedUpdate();
  if (!isPlay) return;
  triggerTimeNow -= Engine::Time::DeltaTime();
  if (triggerTimeNow > 0) {
    // An idle window wakes in time for the trigger.
    if (Engine::Time::TimeScale() > 0) Engine::Wake::FrameIn(triggerTimeNow / Engine::Time::TimeScale());
    return;
  }
  if (bTriggerLoop) {
    triggerTimeNow = triggerTimeMax;
  } else {
    // Signals once: a trigger that does not loop stops at its end.
    triggerTimeNow = 0;
    isPlay = false;
  }
  OnTimeEnd();
  timeEndEvent.Raise();
  RefreshTimeSubNow();
}

void TimeTrigger::SetEndTime(const DateTime& endAt) {
  const TimeSpan span = VxTimeHelper::GetTimeSpan(DateTime::Now(), endAt);
  triggerTimeMax = triggerTimeNow = std::chrono::duration<float>(span).count();
  RefreshTimeSubNow();
}

void TimeTrigger::SetEndTime(const std::string& utcAt) { SetEndTime(VxTimeHelper::ToDateTime(utcAt)); }

}  // namespace Vexlo
