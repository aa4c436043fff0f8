#pragma once
// A calendar reading with a kind, in 100-nanosecond ticks: the date-time the
// time helpers, timers and services work with.
//
// The kind says how to read the calendar fields: Utc (a UTC reading), Local
// (a reading of the local zone), Unspecified (no zone stated; conversions read
// it as local time, as the platform's parser does). Arithmetic and comparisons
// work on the readings themselves, whatever their kinds; convert first
// (ToUniversalTime) to compare readings of different kinds. "Now" comes from
// Engine::Clock, and the local zone is the clock's.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Clock.h"

namespace Vexlo {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A duration in ticks of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

class DateTime {
 public:
  using Reading = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

  // 0001-01-01 00:00:00, unspecified: the value of a date-time never set.
  DateTime();
  DateTime(Reading reading, DateTimeKind kind) : reading_(reading), kind_(kind) {}
  // From calendar fields; fields out of range raise ArgumentError.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUtcInstant(Engine::TimePoint utc);

  static DateTime UtcNow();  // Engine::Clock's UTC now, kind Utc
  static DateTime Now();     // the same as a local reading, kind Local

  Reading reading() const { return reading_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int64_t FractionTicks() const;  // the ticks below one second
  int DayOfWeek() const;          // 0 Sunday ... 6 Saturday
  DateTime Date() const;          // the same day at 00:00, same kind

  DateTime ToUniversalTime() const;  // kind Utc; a Utc reading is kept
  DateTime ToLocalTime() const;      // kind Local; an unspecified reading is read as UTC

  DateTime operator+(TimeSpan span) const { return DateTime(reading_ + span, kind_); }
  DateTime operator-(TimeSpan span) const { return DateTime(reading_ - span, kind_); }
  TimeSpan operator-(const DateTime& other) const { return reading_ - other.reading_; }
  auto operator<=>(const DateTime& other) const { return reading_ <=> other.reading_; }
  bool operator==(const DateTime& other) const { return reading_ == other.reading_; }

  // Custom pattern: yyyy, MM/M, dd/d, HH/H, mm/m, ss/s, f… (fraction digits),
  // z/zz/zzz (the offset from UTC: +00:00 for a Utc reading, the local zone's
  // otherwise), K (Z, the offset, or nothing by kind); \x and '...' are
  // literal; any other character stands for itself.
  std::string ToString(std::string_view pattern) const;
  // Round-trip text ("2024-05-01T08:30:00.0000000Z"): parses back to the same
  // reading and kind.
  std::string ToRoundTripString() const;

  // Parses a date with an optional time and zone, keeping the kind the text
  // states: "2024-05-01", "2024/5/1 8:30:00", "2024-05-01T08:30:00.25Z",
  // "2024-05-01 08:30:00+08:00". A trailing Z gives a Utc reading, an offset
  // a Local reading of the same moment, no zone an Unspecified reading.
  static std::optional<DateTime> TryParse(std::string_view text);
  // The same; text that does not parse raises ParseError.
  static DateTime Parse(std::string_view text);

 private:
  Reading reading_;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Vexlo
