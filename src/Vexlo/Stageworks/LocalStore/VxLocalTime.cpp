/*
 * Keeps a countdown in whole seconds beside an absolute end instant and writes both to the store
 * together. Each frame, Update first lowers the count to what the clock still allows, then takes
 * off a second once enough frame time has gathered.
 */
#include "Vexlo/Stageworks/LocalStore/VxLocalTime.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "Vexlo/Helper/VxTimeHelper.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Vexlo {
namespace {

// Whole seconds toward zero, held within the 32-bit range (an end instant
// never set lies two thousand years back).
int32_t WholeSeconds(TimeSpan span) {
  // Clamped in 64 bits before the narrowing cast: two thousand years are about 63 billion seconds,
  // while 32 bits end near 2.1 billion.
  const int64_t s = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return static_cast<int32_t>(
      std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string Pad2(int32_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

TimeSchema::TimeSchema(std::string key) : nameKey(std::move(key)) { Load(); }

int32_t TimeSchema::SecondsToOver() const { return WholeSeconds(overTime.ToUniversalTime() - DateTime::UtcNow()); }

void TimeSchema::Load() {
  const std::optional<TimeSchema> stored = VxLocalFile::Load<TimeSchema>(nameKey);
  if (!stored) return;
  secSub = stored->secSub;
  secCallOver = stored->secCallOver;
  if (!stored->overText.empty()) overTime = VxTimeHelper::ToDateTime(stored->overText);
  CheckDiffTime();
}

void TimeSchema::Save() {
  // overTime is not among the stored fields, so its text must be renewed before each write.
  overText = overTime.ToRoundTripString();
  VxLocalFile::Save(nameKey, *this);
}

bool TimeSchema::CheckDiffTime() {
  const int32_t r = SecondsToOver();
  if (secSub == 0) {
    if (r >= 0) return false;
    secSub = r;
  } else {
    // The clock only shortens a running count: with 50 left, 30 seconds to the end instant give
    // 30, a passed instant gives 0, and 55 leave it at 50.
    if (r >= secSub) return false;
    secSub = r >= 0 ? r : 0;
  }
  Save();
  return true;
}

void TimeSchema::SetOverTime(const DateTime& t) {
  overTime = t;
  secSub = SecondsToOver();
  Save();
}

void TimeSchema::AddOverTime(int32_t deltaSec) {
  // A passed end instant first moves to now; otherwise the added time would be counted from the
  // past and partly or wholly lost.
  if (SecondsToOver() <= 0) overTime = DateTime::UtcNow();
  overTime = overTime + std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(deltaSec));
  secSub = SecondsToOver();
  Save();
}

void TimeSchema::SetCallOver(int32_t sec) {
  secCallOver = sec;
  Save();
}

bool TimeSchema::SubOneSec() {
  if (secSub <= 0) return false;
  secSub -= 1;
  Save();
  return secSub > 0;
}

bool TimeSchema::IsTimeOver() {
  if (secSub > 0) return false;
  secSub = 0;
  Save();
  return true;
}

std::string TimeSchema::GetSubText() const {
  if (secSub <= 0) return "";
  const int32_t m = secSub / 60, s = secSub % 60;
  // Minutes are not folded into hours: 6000 seconds give "100:00".
  const std::string minutes = secSub < 60 ? "00:" : (secSub < 600 ? Pad2(m) : std::to_string(m)) + ":";
  const std::string seconds = s == 0 ? "00" : Pad2(s);
  return minutes + seconds;
}

void VxLocalTime::Update(float deltaTime) {
  data.CheckDiffTime();
  if (data.secSub <= 0) return;
  subOneSec += deltaTime;
  if (subOneSec < 1) return;
  // At most one second is taken per call and the rest is kept: 0.25 plus a frame of 1.5 leaves
  // 0.75.
  subOneSec -= 1;
  data.secSub -= 1;
  data.Save();
  if (!isCallOver && data.secSub >= data.secCallOver) {
    isCallOver = true;
    evtCallOver.Raise(data.nameKey);
  }
  if (data.secSub <= 0) {
    data.secSub = 0;
    data.Save();
    // Reset before the raise, so that time added by a listener is not overwritten afterwards.
    subOneSec = 0;
    evtOverTime.Raise(data.nameKey);
  }
}

void VxLocalTime::AddTime(int32_t deltaSec) {
  isCallOver = false;
  data.AddOverTime(deltaSec);
}

void VxLocalTime::SetOverTime(const DateTime& t) {
  isCallOver = false;
  data.SetOverTime(t);
}

void VxLocalTime::SetCallOver(int32_t sec) {
  isCallOver = false;
  data.SetCallOver(sec);
}

}  // namespace Vexlo
