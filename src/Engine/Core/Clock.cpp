/*
 * Supplies the current time and zone offset, each from the system unless a fixed value is stored
 * in the shared ClockState.
 */
#include "Engine/Core/Clock.h"

#include <ctime>

namespace Engine::Clock {
namespace {

struct ClockState {
  std::optional<TimePoint> fixed;
  std::optional<std::chrono::seconds> offset;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

TimePoint UtcNow() {
  auto& s = State();
  return s.fixed ? *s.fixed : std::chrono::system_clock::now();
}

std::chrono::seconds LocalOffset(TimePoint at) {
  auto& s = State();
  if (s.offset) return *s.offset;
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC, so a zone one hour ahead gives 3600.
  return std::chrono::seconds(local.tm_gmtoff);
}

TimePoint LocalNow() {
  // Read once, so the offset belongs to the same moment it is added to.
  const TimePoint now = UtcNow();
  return now + LocalOffset(now);
}

void Set(TimePoint utc) { State().fixed = utc; }
// Also stops a clock that was following the system, at the present moment plus `by`.
void Advance(std::chrono::system_clock::duration by) { State().fixed = UtcNow() + by; }
void FollowSystem() { State().fixed.reset(); }
void SetLocalOffset(std::optional<std::chrono::seconds> offset) { State().offset = offset; }

TimePoint FromUtc(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
  // Time fields may overflow: hour 25 on 1 January gives 01:00 on 2 January.
  return TimePoint(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace Engine::Clock
