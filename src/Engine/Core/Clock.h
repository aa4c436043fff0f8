#pragma once
// The one clock everything reads "now" from. Programs follow the system clock;
// tests and tools set it, so day and week roll-overs are reached by moving the
// clock instead of waiting.
#include <chrono>
#include <optional>

namespace Engine {

using TimePoint = std::chrono::system_clock::time_point;

namespace Clock {
TimePoint UtcNow();
// Offset of the local zone from UTC at the given moment (daylight saving included).
std::chrono::seconds LocalOffset(TimePoint at);
TimePoint LocalNow();  // UtcNow() shifted by the local offset, for wall-clock texts

// Fix "now" at a moment (it then stands still until moved) or follow the system again.
void Set(TimePoint utc);
void Advance(std::chrono::system_clock::duration by);
void FollowSystem();
// Fix the local zone to a constant offset, or follow the system zone again.
void SetLocalOffset(std::optional<std::chrono::seconds> offset);

// A UTC moment from calendar fields, for tests and parsing.
TimePoint FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
}  // namespace Clock

}  // namespace Engine
