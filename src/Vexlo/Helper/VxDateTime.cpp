/*
 * Implements the calendar date-time on a single tick count plus a kind. The calendar getters and
 * ToString split the count into day and time of day, while the conversions shift it by the local
 * zone's offset and relabel the kind. TryParse walks a cursor over the text, validates the fields,
 * then builds the value through FromParts. The zone offset comes from Engine::Clock, so results
 * for local readings depend on the clock's zone.
 */
#include "Vexlo/Helper/VxDateTime.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Vexlo {
namespace {

using namespace std::chrono;
using Reading = DateTime::Reading;

// The offset of the local zone at a UTC reading. The clock answers for the
// moments a nanosecond time point holds; readings outside them (the never-set
// 0001-01-01) take the offset of the nearest such moment.
seconds OffsetAtUtc(Reading utc) {
  // Both bounds lie inside what a 64-bit nanosecond count can hold, roughly 1677 to 2262, so the
  // cast to the clock's duration cannot overflow.
  const auto lo = sys_days{year{1700} / 1 / 1};
  const auto hi = sys_days{year{2250} / 1 / 1};
  const auto clamped = std::clamp(floor<seconds>(utc), time_point_cast<seconds>(lo), time_point_cast<seconds>(hi));
  return Engine::Clock::LocalOffset(time_point_cast<Engine::TimePoint::duration>(clamped));
}

// The offset of the local zone at a local wall reading.
seconds OffsetAtLocal(Reading local) {
  // The wall reading is first treated as UTC to get a rough offset; taking that off lands near the
  // real UTC moment, where the offset is looked up again. At +08:00, local 08:30 is looked up the
  // second time as 00:30 UTC. The second lookup matters close to a change of offset.
  const seconds first = OffsetAtUtc(local);
  return OffsetAtUtc(local - first);
}

struct Fields {
  year_month_day ymd;
  hh_mm_ss<TimeSpan> time;
};

// Flooring to the day, rather than truncating towards zero, keeps the time of day non-negative
// before 1970: one tick before the epoch is 1969-12-31 23:59:59.9999999.
Fields Split(Reading r) {
  const auto day = floor<days>(r);
  return Fields{year_month_day{day}, hh_mm_ss<TimeSpan>{r - day}};
}

// Zeros go between the sign and the digits, so -5 at width 2 gives "-05". A longer number is not
// cut.
std::string Pad(int64_t value, int width) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

// For 19800 seconds, widths 1, 2 and 3 give "+5", "+05" and "+05:30"; the two shorter forms drop
// the minutes.
std::string OffsetText(seconds offset, int width) {
  const char sign = offset.count() < 0 ? '-' : '+';
  const int64_t total = std::abs(offset.count()) / 60;
  const int64_t h = total / 60, m = total % 60;
  std::string out(1, sign);
  if (width == 1) return out + std::to_string(h);
  out += Pad(h, 2);
  if (width >= 3) out += ":" + Pad(m, 2);
  return out;
}

// ---- parsing ----

struct Cursor {
  std::string_view text;
  size_t at = 0;
  bool End() const { return at >= text.size(); }
  // Gives '\0' at the end, so the parser can test the next character without a bounds check.
  char Peek() const { return End() ? '\0' : text[at]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at;
    return true;
  }
  void SkipSpaces() {
    while (!End() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  }
  // 1..maxDigits decimal digits.
  std::optional<int> Number(int maxDigits) {
    // Stops after maxDigits and leaves further digits for the next read, which lets "0800" be
    // taken as 08 and then 00. With no digit the cursor does not move.
    int value = 0, digits = 0;
    while (!End() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[at]))) {
      value = value * 10 + (text[at] - '0');
      ++at;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    return value;
  }
};

bool ValidDate(int y, int m, int d) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  // ok() brings in month lengths and leap years: 2024-02-29 passes, 2023-02-29 fails.
  return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

}  // namespace

// A 64-bit count of 100 ns ticks spans about 29,000 years either side of 1970, so year 1 fits;
// nanoseconds would not reach it.
DateTime::DateTime() : reading_(time_point_cast<TimeSpan>(sys_days{year{1} / 1 / 1})) {}

DateTime DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind) {
  if (!ValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    throw Engine::ArgumentError(
        Engine::Format("Year, Month, and Day parameters describe an un-representable DateTime. {0}-{1}-{2} {3}:{4}:{5}",
                       y, mo, d, h, mi, s));
  const sys_days date = year_month_day{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  return DateTime(time_point_cast<TimeSpan>(date) + hours(h) + minutes(mi) + seconds(s), kind);
}

// Rounds down to a whole tick, so the result is never later than the given instant.
DateTime DateTime::FromUtcInstant(Engine::TimePoint utc) { return DateTime(floor<TimeSpan>(utc), DateTimeKind::Utc); }

DateTime DateTime::UtcNow() { return FromUtcInstant(Engine::Clock::UtcNow()); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(Split(reading_).ymd.year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Split(reading_).ymd.month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Split(reading_).ymd.day())); }
int DateTime::Hour() const { return static_cast<int>(Split(reading_).time.hours().count()); }
int DateTime::Minute() const { return static_cast<int>(Split(reading_).time.minutes().count()); }
int DateTime::Second() const { return static_cast<int>(Split(reading_).time.seconds().count()); }
int64_t DateTime::FractionTicks() const { return Split(reading_).time.subseconds().count(); }
int DateTime::DayOfWeek() const { return static_cast<int>(weekday{floor<days>(reading_)}.c_encoding()); }
DateTime DateTime::Date() const { return DateTime(time_point_cast<TimeSpan>(floor<days>(reading_)), kind_); }

// An Unspecified reading is taken as local here, whereas ToLocalTime takes it as UTC. The kind
// therefore decides which way a reading moves, and a reading already of the target kind is
// returned unshifted.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(reading_ - OffsetAtLocal(reading_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(reading_ + OffsetAtUtc(reading_), DateTimeKind::Local);
}

// Reads the pattern left to right; a run of one repeated letter forms one field, and its length
// sets the width. Letters without a case, such as 'T' or 'h', are copied as they are.
std::string DateTime::ToString(std::string_view pattern) const {
  const Fields f = Split(reading_);
  const seconds offset = kind_ == DateTimeKind::Utc ? seconds(0) : OffsetAtLocal(reading_);
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\\') {
      // A backslash at the very end has nothing to escape and is dropped.
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
      continue;
    }
    if (c == '\'' || c == '"') {
      const size_t close = pattern.find(c, i + 1);
      // Without a closing quote, the rest of the pattern is literal.
      const size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int n = static_cast<int>(run);
    switch (c) {
      case 'y': {
        const int y = static_cast<int>(f.ymd.year());
        // For 2024, "yy" gives "24" and "yyyy" gives "2024"; year 1 as "yyyy" gives "0001".
        out += n <= 2 ? Pad(y % 100, n) : Pad(y, n);
        break;
      }
      case 'M':
        out += Pad(static_cast<unsigned>(f.ymd.month()), std::min(n, 2));
        break;
      case 'd':
        out += Pad(static_cast<unsigned>(f.ymd.day()), std::min(n, 2));
        break;
      case 'H':
        out += Pad(f.time.hours().count(), std::min(n, 2));
        break;
      case 'm':
        out += Pad(f.time.minutes().count(), std::min(n, 2));
        break;
      case 's':
        out += Pad(f.time.seconds().count(), std::min(n, 2));
        break;
      case 'f': {
        // Padding to seven digits first keeps leading zeros. The fraction is cut, not rounded:
        // 2500000 ticks give "25" for "ff".
        const std::string digits = Pad(f.time.subseconds().count(), 7);
        out += digits.substr(0, std::min<size_t>(run, 7));
        break;
      }
      case 'z':
        out += OffsetText(offset, std::min(n, 3));
        break;
      case 'K':
        if (kind_ == DateTimeKind::Utc)
          out += 'Z';
        else if (kind_ == DateTimeKind::Local)
          out += OffsetText(offset, 3);
        break;
      default:
        out.append(run, c);
    }
    i += run;
  }
  return out;
}

std::string DateTime::ToRoundTripString() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffffK"); }

// Expects date, optional time, optional zone, then the end of the text. Every range is checked
// before FromParts is called, so bad fields give nothing instead of raising ArgumentError.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Cursor in{text};
  in.SkipSpaces();
  const auto y = in.Number(4);
  if (!y) return std::nullopt;
  const char sep = in.Peek();
  if (sep != '-' && sep != '/') return std::nullopt;
  in.Take(sep);
  const auto mo = in.Number(2);
  // The second separator must match the first, so "2024-05/01" is refused.
  if (!mo || !in.Take(sep)) return std::nullopt;
  const auto d = in.Number(2);
  if (!d || !ValidDate(*y, *mo, *d)) return std::nullopt;

  int h = 0, mi = 0, s = 0;
  int64_t fraction = 0;
  const size_t beforeTime = in.at;
  if (in.Take('T') || in.Take('t') || std::isspace(static_cast<unsigned char>(in.Peek()))) {
    in.SkipSpaces();
    if (std::isdigit(static_cast<unsigned char>(in.Peek()))) {
      const auto hh = in.Number(2);
      // An hour alone is not a time: minutes are required, seconds are optional.
      if (!hh || !in.Take(':')) return std::nullopt;
      const auto mm = in.Number(2);
      if (!mm) return std::nullopt;
      h = *hh;
      mi = *mm;
      if (in.Take(':')) {
        const auto ss = in.Number(2);
        if (!ss) return std::nullopt;
        s = *ss;
        if (in.Take('.') || in.Take(',')) {
          int digits = 0;
          while (std::isdigit(static_cast<unsigned char>(in.Peek()))) {
            // Digits past the seventh are consumed but ignored. Shorter fractions are scaled up to
            // ticks below: ".25" reads as 25 and is multiplied by ten five times, giving 2500000.
            if (digits < 7) fraction = fraction * 10 + (in.Peek() - '0');
            ++digits;
            ++in.at;
          }
          if (digits == 0) return std::nullopt;
          for (int k = digits; k < 7; ++k) fraction *= 10;
        }
      }
      if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    } else if (in.Peek() != 'Z' && in.Peek() != 'z' && in.Peek() != '+' && in.Peek() != '-' && !in.End()) {
      return std::nullopt;
    }
  } else {
    in.at = beforeTime;
  }

  in.SkipSpaces();
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::optional<seconds> offset;
  if (in.Take('Z') || in.Take('z')) {
    kind = DateTimeKind::Utc;
  } else if (in.Peek() == '+' || in.Peek() == '-') {
    const int sign = in.Peek() == '-' ? -1 : 1;
    ++in.at;
    const size_t start = in.at;
    const auto oh = in.Number(2);
    if (!oh) return std::nullopt;
    int om = 0;
    // Minutes may follow a colon or directly after a two-digit hour, so "+08:00", "+0800" and "+8"
    // all mean eight hours.
    if (in.Take(':')) {
      const auto m = in.Number(2);
      if (!m) return std::nullopt;
      om = *m;
    } else if (in.at - start == 2 && std::isdigit(static_cast<unsigned char>(in.Peek()))) {
      const auto m = in.Number(2);
      if (!m) return std::nullopt;
      om = *m;
    }
    if (*oh > 14 || om > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-03:30" is -12600 seconds.
    offset = seconds(sign * (*oh * 3600 + om * 60));
  }
  in.SkipSpaces();
  if (!in.End()) return std::nullopt;

  DateTime wall = FromParts(*y, *mo, *d, h, mi, s, kind) + TimeSpan(fraction);
  // Taking the stated offset off gives the UTC moment, which is then shown in the local zone:
  // 08:30+08:00 becomes 00:30 UTC first. The text's own offset is not kept.
  if (offset) return DateTime(wall.reading_ - *offset, DateTimeKind::Utc).ToLocalTime();
  return wall;
}

DateTime DateTime::Parse(std::string_view text) {
  if (auto parsed = TryParse(text)) return *parsed;
  throw Engine::ParseError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace Vexlo
