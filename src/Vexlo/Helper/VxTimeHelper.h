#pragma once
// The time toolbox: duration and date texts, calendar dates as numbers, the
// day and week roll-over checks that the daily and weekly resets use, and a
// query of the date from a world-time web service.
//
// Date numbers: a date is year * 10000 + month * 100 + day (20241231); a
// date-time is the date number followed by the digit pairs of hour, minute and
// second (20241231235959). A value below 10^8 is read as a date number.
#include <boost/describe.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Net/HttpGet.h"
#include "Vexlo/Helper/VxDateTime.h"

namespace Vexlo {

enum class TimeShowType : int32_t {
  AllSec = 0,
  AllDay = 1,
  mm_ss = 2,
  HH_mm_ss = 3,
  DD_HH_mm_ss = 4,
  yyyy_MM_dd = 5,
  yyyy_MM_dd_HH_mm_ss = 6,
  yyyy_MM_dd_HH_mm_ss_ZZZ = 7,
};
BOOST_DESCRIBE_ENUM(TimeShowType, AllSec, AllDay, mm_ss, HH_mm_ss, DD_HH_mm_ss, yyyy_MM_dd, yyyy_MM_dd_HH_mm_ss,
                    yyyy_MM_dd_HH_mm_ss_ZZZ)

// Numbered as the platform's day of week.
enum class WeekType : int32_t {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6
};
BOOST_DESCRIBE_ENUM(WeekType, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

// The reply of the world-time service.
struct WebDataTime {
  std::string datetime;
  int64_t unixtime = 0;
  std::string utc_datetime;
};
BOOST_DESCRIBE_STRUCT(WebDataTime, (), (datetime, unixtime, utc_datetime))

// The pending result of GetNetDate. The main thread polls it (once per frame
// or whenever it likes); the request itself runs on a worker thread.
class NetDateRequest {
 public:
  explicit NetDateRequest(std::shared_ptr<Engine::Net::HttpGetTask> task) : task_(std::move(task)) {}
  // Never blocks: the date once the reply (or the fallback) is in.
  std::optional<DateTime> Poll();
  // Blocks until the reply is in or the time-out has passed.
  DateTime Wait();

 private:
  DateTime Finish(const Engine::Net::HttpResult& result);
  std::shared_ptr<Engine::Net::HttpGetTask> task_;
  std::optional<DateTime> date_;
};

class VxTimeHelper {
 public:
  static constexpr int32_t OneHourSec = 3600;
  static constexpr int32_t OneDaySec = 86400;

  // ---- texts ----
  // A date-time in the form of `type` (the offset pattern for the duration types).
  static std::string ToStringFormat(const DateTime& time, TimeShowType type);
  // A duration; the date types raise "Can not run type,  type = {0}".
  static std::string ToStringFormat(TimeSpan duration, TimeShowType type);
  static std::string ToStringFormat(int32_t totalSec, TimeShowType type);
  // UTC in the universal sortable form: 2024-05-01 08:30:00Z.
  static std::string ToStringUtc(const DateTime& time);

  // ---- durations ----
  // (updateAt - local now) plus the amount.
  static TimeSpan ToCountdownTimeFromSec(const DateTime& updateAt, int32_t sec);
  static TimeSpan ToCountdownTimeFromMin(const DateTime& updateAt, int32_t min);
  static TimeSpan ToCountdownTimeFromHours(const DateTime& updateAt, int32_t hours);
  static TimeSpan ToCountdownTimeFromDays(const DateTime& updateAt, int32_t days);
  static bool CheckOverTime(const DateTime& checkAt, const DateTime& updateAt, int32_t secAdd);
  // endAt - startAt, both taken in UTC.
  static TimeSpan GetTimeSpan(const DateTime& startAt, const DateTime& endAt);

  // ---- date numbers ----
  static int64_t ToNumberDate(const DateTime& time);
  static int64_t ToNumberTime(const DateTime& time);
  // The day at 00:00 (a date number) or the moment (a date-time number), of
  // unspecified kind; a number that is no date raises ParseError.
  static DateTime ToDateTime(int64_t number);
  // Round-trip text keeping its kind; empty text gives the local now.
  static DateTime ToDateTime(const std::string& utcAtTxt);

  // ---- roll-overs ----
  // checkAt lies on an earlier calendar day than today (a Utc reading taken
  // as it is, any other as local time).
  static bool CheckCrossDay(const DateTime& checkAt);
  // The number is 0 or less (never set) or an earlier UTC date than today's.
  static bool CheckCrossDay(int64_t dateNumber);
  // The day has crossed and `time`'s own day of week is at least `weekType`:
  // with Monday, a date on a Sunday never counts as crossed.
  static bool CheckCrossWeek(const DateTime& time, WeekType weekType);
  // The same for a date number; 0 or less (never set) counts as crossed.
  static bool CheckCrossWeek(int64_t dateNumber, WeekType weekType);
  // The week (starting on `weekStart`) that holds the UTC date `utcDateNumber`
  // has ended: today's UTC date is on or after the next `weekStart` day. The
  // stored date and today are both read in UTC, so the local zone plays no
  // part. 0 or less (never set), or a number that is no date, counts as ended.
  static bool CheckWeekEnded(int64_t utcDateNumber, WeekType weekStart);

  // ---- the world-time service ----
  // GETs "/api/ip" of the service off the main thread and reads the reply's
  // utc_datetime as local time; any failure (network, status, body, time-out)
  // gives the clock's now as local time instead. Never raises.
  static std::shared_ptr<NetDateRequest> GetNetDate();
  // The service's address ("https://host[:port]"); a setting with a default.
  static void SetNetDateAddress(std::string address);
  static std::string NetDateAddress();
  static void SetNetDateTimeout(std::chrono::milliseconds timeout);
  static std::chrono::milliseconds NetDateTimeout();
};

}  // namespace Vexlo
