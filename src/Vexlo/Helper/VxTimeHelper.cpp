/*
 * Turns date-times and durations into display texts and calendar numbers, tells when a day or week
 * has rolled over, and fetches the current time over HTTP. Durations are cut into units by integer
 * division of 100 ns ticks, while roll-over checks compare calendar days with the present one. The
 * HTTP settings are shared state that GetNetDate reads when it starts a request. The request it
 * returns is then polled or waited on, and answers from the local clock if the reply fails.
 */
#include "Vexlo/Helper/VxTimeHelper.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Json/Record.h"

namespace Vexlo {
namespace {

using namespace std::chrono;

// The service's address and patience: settings of the run.
struct NetDateSettings {
  std::string address = "https://worldtimeapi.org";
  milliseconds timeout{4000};
};

NetDateSettings& Settings() {
  static Engine::Lazy<NetDateSettings> settings;
  return settings.Get();
}

// A value without a member name is shown by its number, so the error text still identifies it.
std::string TypeName(TimeShowType type) {
  std::string name = Engine::Json::EnumName(type);
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : name;
}

// Whole units toward zero, as the platform's Total... properties truncated.
int64_t Whole(TimeSpan d, int64_t ticksPerUnit) { return d.count() / ticksPerUnit; }

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// The components of a duration (days, hours 0-23, minutes 0-59, seconds 0-59).
int64_t HoursPart(TimeSpan d) { return (d.count() / kTicksPerHour) % 24; }
// Each part is the whole count of its unit modulo the next larger one: 3725 s is 62 whole minutes,
// which leaves 2.
int64_t MinutesPart(TimeSpan d) { return (d.count() / kTicksPerMinute) % 60; }
int64_t SecondsPart(TimeSpan d) { return (d.count() / kTicksPerSecond) % 60; }

}  // namespace

// ---- texts ----

std::string VxTimeHelper::ToStringFormat(const DateTime& time, TimeShowType type) {
  switch (type) {
    case TimeShowType::mm_ss:
      return time.ToString("mm\\:ss");
    case TimeShowType::HH_mm_ss:
      return time.ToString("HH\\:mm\\:ss");
    case TimeShowType::DD_HH_mm_ss:
      return time.ToString("dd\\.HH\\:mm\\:ss");
    case TimeShowType::yyyy_MM_dd:
      return time.ToString("yyyy-MM-dd");
    case TimeShowType::yyyy_MM_dd_HH_mm_ss:
      return time.ToString("yyyy-MM-dd HH\\:mm\\:ss");
    // AllSec and AllDay have no meaning for a point in time and end here too, with the full date
    // and offset instead of an error.
    default:
      return time.ToString("yyyy-MM-dd HH\\:mm\\:ss zzz");
  }
}

std::string VxTimeHelper::ToStringFormat(TimeSpan d, TimeShowType type) {
  // Zero and negative spans end here, so the divisions and remainders below never produce negative
  // parts. A type the switch would reject also gives 00:00 for such a span.
  if (d.count() <= 0) {
    if (type == TimeShowType::AllSec || type == TimeShowType::AllDay) return "0";
    return "00:00";
  }
  switch (type) {
    case TimeShowType::AllSec:
      return Engine::DoubleText(static_cast<double>(d.count()) / static_cast<double>(kTicksPerSecond));
    case TimeShowType::AllDay:
      // The day under way is counted as well: 36 hours is 1 whole day plus 1, giving 2.
      return Engine::Format("{0}", Whole(d, kTicksPerDay) + 1);
    case TimeShowType::mm_ss:
      // Minutes are not wrapped at 60, since this form has no place for hours: 3725 s gives 62:05.
      return Engine::Format("{0:00}:{1:00}", Whole(d, kTicksPerMinute), SecondsPart(d));
    case TimeShowType::HH_mm_ss: {
      // Hours run past 23 because no day is shown, and are dropped when zero: 3725 s gives
      // 1:02:05, 125 s gives 02:05.
      const int64_t h = Whole(d, kTicksPerHour);
      if (h <= 0) return Engine::Format("{0:00}:{1:00}", MinutesPart(d), SecondsPart(d));
      return Engine::Format("{0}:{1:00}:{2:00}", h, MinutesPart(d), SecondsPart(d));
    }
    case TimeShowType::DD_HH_mm_ss: {
      // Leading units that are zero are left out: 90061 s gives 1:01:01:01, 3661 s gives 01:01:01
      // and 61 s gives 01:01.
      const int64_t days = Whole(d, kTicksPerDay);
      if (days > 0)
        return Engine::Format("{0}:{1:00}:{2:00}:{3:00}", days, HoursPart(d), MinutesPart(d), SecondsPart(d));
      if (HoursPart(d) <= 0) return Engine::Format("{0:00}:{1:00}", MinutesPart(d), SecondsPart(d));
      return Engine::Format("{0:00}:{1:00}:{2:00}", HoursPart(d), MinutesPart(d), SecondsPart(d));
    }
    default:
      throw Engine::Error(Engine::Format("Can not run type,  type = {0}", TypeName(type)));
  }
}

std::string VxTimeHelper::ToStringFormat(int32_t totalSec, TimeShowType type) {
  return ToStringFormat(duration_cast<TimeSpan>(seconds(totalSec)), type);
}

std::string VxTimeHelper::ToStringUtc(const DateTime& time) {
  return time.ToUniversalTime().ToString("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
}

// ---- durations ----

TimeSpan VxTimeHelper::ToCountdownTimeFromSec(const DateTime& updateAt, int32_t sec) {
  // Time left until updateAt plus sec: updated 60 s ago with sec 90 leaves 30 s, and the result
  // turns negative once that moment passes. The subtraction ignores kinds, so updateAt must be a
  // local reading like Now. The three variants below work the same way.
  return (updateAt - DateTime::Now()) + duration_cast<TimeSpan>(seconds(sec));
}
TimeSpan VxTimeHelper::ToCountdownTimeFromMin(const DateTime& updateAt, int32_t min) {
  return (updateAt - DateTime::Now()) + duration_cast<TimeSpan>(minutes(min));
}
TimeSpan VxTimeHelper::ToCountdownTimeFromHours(const DateTime& updateAt, int32_t h) {
  return (updateAt - DateTime::Now()) + duration_cast<TimeSpan>(hours(h));
}
TimeSpan VxTimeHelper::ToCountdownTimeFromDays(const DateTime& updateAt, int32_t d) {
  return (updateAt - DateTime::Now()) + duration_cast<TimeSpan>(days(d));
}

bool VxTimeHelper::CheckOverTime(const DateTime& checkAt, const DateTime& updateAt, int32_t secAdd) {
  // Reaching the limit exactly counts as over. Both readings must be of one kind, because nothing
  // is converted here.
  return checkAt >= updateAt + duration_cast<TimeSpan>(seconds(secAdd));
}

TimeSpan VxTimeHelper::GetTimeSpan(const DateTime& startAt, const DateTime& endAt) {
  // Both ends are converted first, so they may differ in kind. An end before the start gives a
  // negative span.
  return endAt.ToUniversalTime() - startAt.ToUniversalTime();
}

// ---- date numbers ----

int64_t VxTimeHelper::ToNumberDate(const DateTime& time) {
  // Year, month and day take fixed decimal places, so 2024-05-01 becomes 20240501 and numeric
  // order is calendar order.
  return int64_t{time.Year()} * 10000 + time.Month() * 100 + time.Day();
}

int64_t VxTimeHelper::ToNumberTime(const DateTime& time) {
  return ToNumberDate(time) * 1000000 + time.Hour() * 10000 + time.Minute() * 100 + time.Second();
}

DateTime VxTimeHelper::ToDateTime(int64_t n) {
  // Eight digits or fewer are a date alone; longer numbers carry six more digits for the time.
  // 20240501083000 splits into 2024/5/1 8:30:0. The parts go through Parse, so an impossible date
  // raises ParseError instead of rolling over.
  if (n < 100000000)
    return DateTime::Parse(Engine::Format("{0}/{1}/{2} 00:00:00", n / 10000, (n % 10000) / 100, n % 100));
  return DateTime::Parse(Engine::Format("{0}/{1}/{2} {3}:{4}:{5}", n / 10000000000, (n / 100000000) % 100,
                                        (n / 1000000) % 100, (n / 10000) % 100, (n / 100) % 100, n % 100));
}

DateTime VxTimeHelper::ToDateTime(const std::string& utcAtTxt) {
  if (utcAtTxt.empty()) return DateTime::Now();
  if (auto parsed = DateTime::TryParse(utcAtTxt)) return *parsed;
  throw Engine::ParseError("SetEndTime Error, VxTimeHelper::GetDateUtcAt utcAtTxt = " + utcAtTxt);
}

// ---- roll-overs ----

bool VxTimeHelper::CheckCrossDay(const DateTime& checkAt) {
  // ToUniversalTime keeps a Utc reading and reads any other as local time.
  const DateTime checkDay = checkAt.Date().ToUniversalTime();
  // Each day is cut to midnight before the conversion; converting first would cut it at 00:00 UTC
  // instead.
  const DateTime today = DateTime::Now().Date().ToUniversalTime();
  return checkDay < today;
}

// Compared with today's UTC date, so the number must come from a UTC reading and hold no time
// digits. Zero or less means never set and counts as crossed.
bool VxTimeHelper::CheckCrossDay(int64_t dateNumber) {
  return dateNumber <= 0 || dateNumber < ToNumberDate(DateTime::UtcNow());
}

bool VxTimeHelper::CheckCrossWeek(const DateTime& time, WeekType weekType) {
  return CheckCrossDay(time) && time.DayOfWeek() >= static_cast<int32_t>(weekType);
}

bool VxTimeHelper::CheckCrossWeek(int64_t dateNumber, WeekType weekType) {
  // A date never set counts as crossed, as for the day check (there is no
  // calendar day 0 to read a weekday from).
  if (dateNumber <= 0) return true;
  return CheckCrossWeek(ToDateTime(dateNumber), weekType);
}

bool VxTimeHelper::CheckWeekEnded(int64_t utcDateNumber, WeekType weekStart) {
  if (utcDateNumber <= 0) return true;
  const year_month_day stored{year(static_cast<int>(utcDateNumber / 10000)),
                              month(static_cast<unsigned>((utcDateNumber / 100) % 100)),
                              day(static_cast<unsigned>(utcDateNumber % 100))};
  // A number that is no calendar date, such as 20240231, counts as an ended week.
  if (!stored.ok()) return true;
  const sys_days storedDay{stored};
  // Days since the week began; adding 7 keeps the unsigned difference from wrapping. For 20240501,
  // a Wednesday (3), and a weekStart of 1 this is 9 % 7 = 2, so the week began on April 29 and the
  // next begins on May 6.
  const unsigned intoWeek = (weekday(storedDay).c_encoding() + 7 - static_cast<unsigned>(weekStart)) % 7;
  const sys_days nextWeek = storedDay - days(intoWeek) + days(7);
  const sys_days today = floor<days>(Engine::Clock::UtcNow());
  return today >= nextWeek;
}

// ---- the world-time service ----

void VxTimeHelper::SetNetDateAddress(std::string address) { Settings().address = std::move(address); }
std::string VxTimeHelper::NetDateAddress() { return Settings().address; }
void VxTimeHelper::SetNetDateTimeout(milliseconds timeout) { Settings().timeout = timeout; }
milliseconds VxTimeHelper::NetDateTimeout() { return Settings().timeout; }

std::shared_ptr<NetDateRequest> VxTimeHelper::GetNetDate() {
  // Trailing slashes are removed from a copy, so the stored setting stays as given and the joined
  // path has a single slash.
  std::string address = Settings().address;
  while (!address.empty() && address.back() == '/') address.pop_back();
  Engine::Net::HttpGetOptions options;
  options.timeout = Settings().timeout;
  options.maxBodyBytes = 16 * 1024;  // the reply is a small JSON object
  std::shared_ptr<Engine::Net::HttpGetTask> task;
  try {
    task = Engine::Net::HttpGetTask::Start(address + "/api/ip", options);
  } catch (const std::exception& e) {  // no thread to be had: the clock answers
    Engine::Log::Warning(std::string("VxTimeHelper::GetNetDate() can not start, ") + e.what());
  }
  // When the start failed the task is null, and the request then settles on the local clock at its
  // first Poll or Wait.
  return std::make_shared<NetDateRequest>(std::move(task));
}

std::optional<DateTime> NetDateRequest::Poll() {
  // This test must come first: a finished request has released its task, and the next test would
  // take it for one that never started.
  if (date_) return date_;
  if (!task_) {
    date_ = Finish(Engine::Net::HttpResult{false, 0, "", "not started"});
  } else if (auto result = task_->Poll()) {
    date_ = Finish(*result);
    task_.reset();  // the worker has finished: released at once
  }
  return date_;
}

DateTime NetDateRequest::Wait() {
  // A date already found by Poll is kept, so both calls give the same answer.
  if (!date_) date_ = task_ ? Finish(task_->Wait()) : Finish(Engine::Net::HttpResult{false, 0, "", "not started"});
  task_.reset();
  return *date_;
}

DateTime NetDateRequest::Finish(const Engine::Net::HttpResult& result) {
  std::string reason;
  if (!result.completed) {
    reason = result.error;
  } else if (!result.Ok()) {
    reason = "status " + std::to_string(result.status);
  } else {
    try {
      const WebDataTime reply = Engine::Json::FromJson<WebDataTime>(result.body);
      // ToLocalTime reads a text without a zone as UTC, so the result is a Local reading whichever
      // form the reply uses.
      if (auto parsed = DateTime::TryParse(reply.utc_datetime)) return parsed->ToLocalTime();
      reason = "utc_datetime is not a date: " + reply.utc_datetime;
    } catch (const std::exception& e) {
      // A body that is not valid JSON ends here and becomes the logged reason, so the caller still
      // gets a date.
      reason = e.what();
    }
  }
  Engine::Log::Warning("VxTimeHelper::GetNetDate() uses the local clock, " + reason);
  return DateTime::UtcNow().ToLocalTime();
}

}  // namespace Vexlo
