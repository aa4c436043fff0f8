// The time toolbox (texts, date numbers, roll-overs, the world-time query) and
// the persisted countdown.
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/HttpTestServer.h"
#include "ProgressionFixture.h"
#include "TestSupport.h"
#include "Vexlo/Helper/VxTimeHelper.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalTime.h"

using namespace std::chrono;
using ProgressionFixture::ErrorOf;
using Vexlo::DateTime;
using Vexlo::DateTimeKind;
using Vexlo::TimeShowType;
using Vexlo::TimeSpan;
using Vexlo::VxTimeHelper;
using Vexlo::WeekType;

namespace {
// Pins the clock and sets the local offset to zero before each test, so "now" is known to the
// second and local time equals UTC until a test moves the zone. A test that changes either need
// not restore it, because the next SetUp sets both again.
class Time : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::SetLocalOffset(seconds(0));
    Engine::Clock::Set(ProgressionFixture::Wednesday());  // 2024-05-15 12:00 UTC
  }
  // The cast from double to the tick type truncates toward zero, which lets the case table state
  // fractions such as 1.5 directly.
  static TimeSpan Sec(double s) { return duration_cast<TimeSpan>(duration<double>(s)); }
};
}  // namespace

// Walks a table of durations through the layouts. 3725 s is 1 h, 2 min and 5 s: HH_mm_ss shows the
// hour without padding, DD_HH_mm_ss pads it, and mm_ss folds it into the minutes, 60 + 2 = 62.
// Zero and negative spans give the same zero text, never a minus sign.
TEST_F(Time, DurationTexts) {
  struct Case {
    double seconds;
    TimeShowType type;
    const char* text;
  };
  // The AllDay rows fix a count of whole days plus one for a span above zero: 3600 s is 0 + 1 =
  // "1", while 86400 s and 129600 s (a day and a half) are both 1 + 1 = "2". Zero alone stays "0".
  const Case cases[] = {
      {0, TimeShowType::HH_mm_ss, "00:00"},
      {0, TimeShowType::AllDay, "0"},
      {-5, TimeShowType::AllSec, "0"},
      {-5, TimeShowType::DD_HH_mm_ss, "00:00"},
      {3725, TimeShowType::HH_mm_ss, "1:02:05"},
      {125, TimeShowType::HH_mm_ss, "02:05"},
      {90061, TimeShowType::DD_HH_mm_ss, "1:01:01:01"},
      {3725, TimeShowType::DD_HH_mm_ss, "01:02:05"},
      {125, TimeShowType::DD_HH_mm_ss, "02:05"},
      {3725, TimeShowType::mm_ss, "62:05"},
      {86400, TimeShowType::AllDay, "2"},
      {129600, TimeShowType::AllDay, "2"},
      {3600, TimeShowType::AllDay, "1"},
      {90, TimeShowType::AllSec, "90"},
      {1.5, TimeShowType::AllSec, "1.5"},
      {0.5, TimeShowType::mm_ss, "00:00"},
  };
  // The seconds are streamed so that a failing row can be told from the others.
  for (const Case& c : cases) EXPECT_EQ(VxTimeHelper::ToStringFormat(Sec(c.seconds), c.type), c.text) << c.seconds;
  EXPECT_EQ(VxTimeHelper::ToStringFormat(3725, TimeShowType::HH_mm_ss), "1:02:05");  // the seconds form
  // A duration has no calendar date, so a date layout is refused and the error names the
  // enumerator.
  EXPECT_EQ(ErrorOf([] { VxTimeHelper::ToStringFormat(60, TimeShowType::yyyy_MM_dd); }),
            "Can not run type,  type = yyyy_MM_dd");
  // A value outside the enumerators has no name to print, so the message falls back to its number.
  EXPECT_EQ(ErrorOf([] { VxTimeHelper::ToStringFormat(60, static_cast<TimeShowType>(9)); }),
            "Can not run type,  type = 9");
}

TEST_F(Time, DateTexts) {
  // No kind is passed here, and the checks below show such a value printed with whatever local
  // offset is set at that moment.
  const DateTime t = DateTime::FromParts(2024, 12, 31, 23, 59, 58);
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::mm_ss), "59:58");
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::HH_mm_ss), "23:59:58");
  // For a date the DD part is the day of the month, joined by a dot, whereas a duration shows a
  // day count joined by a colon.
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::DD_HH_mm_ss), "31.23:59:58");
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::yyyy_MM_dd), "2024-12-31");
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::yyyy_MM_dd_HH_mm_ss), "2024-12-31 23:59:58");
  Engine::Clock::SetLocalOffset(hours(8));
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::yyyy_MM_dd_HH_mm_ss_ZZZ), "2024-12-31 23:59:58 +08:00");
  // AllSec has no meaning for a date and ends up with the same text as the full layout with
  // offset.
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::AllSec), "2024-12-31 23:59:58 +08:00");
  // A UTC value must print +00:00 although the local zone is still +08:00 here.
  const DateTime utc = DateTime::FromParts(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  EXPECT_EQ(VxTimeHelper::ToStringFormat(utc, TimeShowType::yyyy_MM_dd_HH_mm_ss_ZZZ), "2024-01-02 03:04:05 +00:00");
  // The universal sortable form converts to UTC first; a local reading at +08:00 is 8 hours ahead.
  EXPECT_EQ(VxTimeHelper::ToStringUtc(t), "2024-12-31 15:59:58Z");
  EXPECT_EQ(VxTimeHelper::ToStringUtc(utc), "2024-01-02 03:04:05Z");
  // A zone west of UTC checks the sign of the offset; the date and time digits stay as they were,
  // because formatting does not convert them.
  Engine::Clock::SetLocalOffset(hours(-5));
  EXPECT_EQ(VxTimeHelper::ToStringFormat(t, TimeShowType::yyyy_MM_dd_HH_mm_ss_ZZZ), "2024-12-31 23:59:58 -05:00");
}

TEST_F(Time, DateNumbers) {
  const DateTime last = DateTime::FromParts(2024, 12, 31, 23, 59, 59);
  // The date is packed in decimal, 2024 * 10000 + 12 * 100 + 31. The form with time appends six
  // more digits, which no longer fits 32 bits.
  EXPECT_EQ(VxTimeHelper::ToNumberDate(last), 20241231);
  EXPECT_EQ(VxTimeHelper::ToNumberTime(last), 20241231235959);
  // The int64_t braces select the number overload. Eight digits mean a date at midnight, fourteen
  // digits also carry the time, and neither states a zone, hence the Unspecified kind.
  const DateTime day = VxTimeHelper::ToDateTime(int64_t{20241231});
  EXPECT_EQ(day, DateTime::FromParts(2024, 12, 31));
  EXPECT_EQ(day.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(VxTimeHelper::ToDateTime(int64_t{20240105080910}), DateTime::FromParts(2024, 1, 5, 8, 9, 10));
  EXPECT_EQ(VxTimeHelper::ToNumberDate(VxTimeHelper::ToDateTime(int64_t{20240229})), 20240229);
  // Month 13 is refused rather than rolled over into January. The message shows the parts as split
  // from the number, without zero padding.
  EXPECT_EQ(ErrorOf([] { VxTimeHelper::ToDateTime(int64_t{20241301}); }),
            "String '2024/13/1 00:00:00' was not recognized as a valid DateTime.");
  // 2023 is not a leap year, so its 29 February fails, while the one of 2024 above makes the round
  // trip.
  EXPECT_EQ(ErrorOf([] { VxTimeHelper::ToDateTime(int64_t{20230229}); }),
            "String '2023/2/29 00:00:00' was not recognized as a valid DateTime.");
}

TEST_F(Time, TextToDateTimeKeepsTheStatedKind) {
  // The trailing Z makes the result Utc, and the seven fraction digits count in units of 100 ns:
  // 2500000 of them are 250 ms.
  const DateTime utc = VxTimeHelper::ToDateTime(std::string("2024-05-01T08:30:00.2500000Z"));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc, DateTime::FromParts(2024, 5, 1, 8, 30, 0) + milliseconds(250));
  EXPECT_EQ(VxTimeHelper::ToDateTime(utc.ToRoundTripString()), utc);

  Engine::Clock::SetLocalOffset(hours(2));
  // A stated offset is converted into the program's own zone and the result is Local. Text with
  // neither Z nor offset, as in the plain case below, keeps its digits and is not shifted.
  const DateTime offset = VxTimeHelper::ToDateTime(std::string("2024-05-01 08:30:00+08:00"));
  EXPECT_EQ(offset.Kind(), DateTimeKind::Local);
  EXPECT_EQ(offset, DateTime::FromParts(2024, 5, 1, 2, 30, 0));  // 00:30 UTC read in a +02:00 zone
  const DateTime plain = VxTimeHelper::ToDateTime(std::string("2024/5/1 8:30:00"));
  EXPECT_EQ(plain.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(plain, DateTime::FromParts(2024, 5, 1, 8, 30, 0));

  // Empty text is not an error but means the current local time: the pinned 12:00 UTC plus two
  // hours.
  const DateTime now = VxTimeHelper::ToDateTime(std::string());
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now, DateTime::FromParts(2024, 5, 15, 14, 0, 0));
  // Hour 25, 30 February and leftover text after a complete date are refused like plain garbage,
  // so the whole text has to match. The message repeats the input.
  for (const char* bad : {"garbage", "2024-05-01T25:00:00", "2024-02-30", "2024-05-01 08:30:00 trailing"})
    EXPECT_EQ(ErrorOf([&] { VxTimeHelper::ToDateTime(std::string(bad)); }),
              std::string("SetEndTime Error, VxTimeHelper::GetDateUtcAt utcAtTxt = ") + bad);
}

TEST_F(Time, CrossDayByNumberFollowsTheUtcDate) {
  // Zero and negative numbers hold no date and count as crossed, so a value that was never stored
  // triggers the daily step.
  EXPECT_TRUE(VxTimeHelper::CheckCrossDay(int64_t{0}));
  EXPECT_TRUE(VxTimeHelper::CheckCrossDay(int64_t{-3}));
  EXPECT_FALSE(VxTimeHelper::CheckCrossDay(int64_t{20240515}));
  EXPECT_TRUE(VxTimeHelper::CheckCrossDay(int64_t{20240514}));
  // Across UTC midnight, whatever the local zone.
  Engine::Clock::SetLocalOffset(hours(9));
  // At +09:00 the local date is already the 16th (08:59:59), yet nothing has crossed, because the
  // number is compared with the UTC date. One second later UTC reaches the 16th as well.
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 15, 23, 59, 59));
  EXPECT_FALSE(VxTimeHelper::CheckCrossDay(int64_t{20240515}));
  Engine::Clock::Advance(seconds(1));
  EXPECT_TRUE(VxTimeHelper::CheckCrossDay(int64_t{20240515}));
}

TEST_F(Time, CrossDayOfADateTimeComparesCalendarDays) {
  // About twelve hours have passed since this time, but its calendar day is earlier, and that
  // decides rather than elapsed time.
  EXPECT_TRUE(VxTimeHelper::CheckCrossDay(DateTime::FromParts(2024, 5, 14, 23, 59, 59, DateTimeKind::Utc)));
  EXPECT_FALSE(VxTimeHelper::CheckCrossDay(DateTime::FromParts(2024, 5, 15, 0, 0, 0, DateTimeKind::Utc)));
  // A date in the future has not been crossed, so a plain "differs from today" test would be wrong
  // here.
  EXPECT_FALSE(VxTimeHelper::CheckCrossDay(DateTime::FromParts(2024, 5, 16)));
  // At 01:00 local (+02:00) it is still the 14th in UTC: a UTC reading of the
  // 14th is then on an earlier day than the local today (the 15th).
  Engine::Clock::SetLocalOffset(hours(2));
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 14, 23, 0, 0));
  EXPECT_TRUE(VxTimeHelper::CheckCrossDay(DateTime::FromParts(2024, 5, 14, 12, 0, 0, DateTimeKind::Utc)));
  EXPECT_FALSE(VxTimeHelper::CheckCrossDay(DateTime::FromParts(2024, 5, 15, 0, 30, 0, DateTimeKind::Local)));
  // Without a kind the value keeps its own calendar day, the 14th. Read as UTC and moved to +02:00
  // it would be 01:30 on the 15th, and the result would flip.
  EXPECT_TRUE(VxTimeHelper::CheckCrossDay(DateTime::FromParts(2024, 5, 14, 23, 30, 0)));
}

TEST_F(Time, CrossWeekIgnoresDatesOnASunday) {
  // Today is Wednesday 2024-05-15.
  EXPECT_FALSE(VxTimeHelper::CheckCrossWeek(int64_t{20240512}, WeekType::Monday));  // last Sunday
  EXPECT_TRUE(VxTimeHelper::CheckCrossWeek(int64_t{20240513}, WeekType::Monday));   // Monday
  EXPECT_TRUE(VxTimeHelper::CheckCrossWeek(int64_t{20240514}, WeekType::Monday));   // Tuesday
  EXPECT_FALSE(VxTimeHelper::CheckCrossWeek(int64_t{20240515}, WeekType::Monday));  // today
  EXPECT_TRUE(VxTimeHelper::CheckCrossWeek(int64_t{20240512}, WeekType::Sunday));
  EXPECT_TRUE(VxTimeHelper::CheckCrossWeek(int64_t{20240511}, WeekType::Saturday));
  EXPECT_FALSE(VxTimeHelper::CheckCrossWeek(int64_t{20240510}, WeekType::Saturday));  // a Friday
  EXPECT_TRUE(VxTimeHelper::CheckCrossWeek(int64_t{0}, WeekType::Monday));            // never set
  // The DateTime form has to agree with the number form for the same day, 20240512 above.
  EXPECT_FALSE(
      VxTimeHelper::CheckCrossWeek(DateTime::FromParts(2024, 5, 12, 0, 0, 0, DateTimeKind::Utc), WeekType::Monday));
}

TEST_F(Time, SpansAndCountdowns) {
  Engine::Clock::SetLocalOffset(hours(3));
  // The two ends have different kinds and must be brought to one zone before subtracting. Taking
  // the raw digits, 12:01:30 minus 15:00:00, would give a negative span instead of 90 s.
  const DateTime localStart = DateTime::FromParts(2024, 5, 15, 15, 0, 0, DateTimeKind::Local);  // 12:00 UTC
  const DateTime utcEnd = DateTime::FromParts(2024, 5, 15, 12, 1, 30, DateTimeKind::Utc);
  EXPECT_EQ(VxTimeHelper::GetTimeSpan(localStart, utcEnd), seconds(90));
  // The clock stands still, so the later calls see the same "now" and the sums are exact: 10 s
  // left plus the given amount, for example 10 + 3600 = 3610 for one hour.
  const DateTime inTen = DateTime::Now() + seconds(10);
  EXPECT_EQ(VxTimeHelper::ToCountdownTimeFromSec(inTen, 5), seconds(15));
  EXPECT_EQ(VxTimeHelper::ToCountdownTimeFromMin(inTen, 1), seconds(70));
  EXPECT_EQ(VxTimeHelper::ToCountdownTimeFromHours(inTen, 1), seconds(3610));
  EXPECT_EQ(VxTimeHelper::ToCountdownTimeFromDays(inTen, 1), seconds(86410));
  // The limit is inclusive: a gap of exactly 10 s is over a limit of 10 but not one of 11.
  EXPECT_TRUE(VxTimeHelper::CheckOverTime(inTen, DateTime::Now(), 10));
  EXPECT_FALSE(VxTimeHelper::CheckOverTime(inTen, DateTime::Now(), 11));
}

// ---- the persisted countdown ----

TEST_F(Time, CountdownIsStoredAndCatchesUpAfterARestart) {
  // Needs a store without an entry of this name, since the next two checks expect the defaults: a
  // call-over mark of 60 and an empty text while nothing is left.
  Vexlo::TimeSchema timer("AdCountdown");
  EXPECT_EQ(timer.secCallOver, 60);
  EXPECT_EQ(timer.GetSubText(), "");
  timer.SetOverTime(DateTime::UtcNow() + seconds(605));
  EXPECT_EQ(timer.secSub, 605);
  EXPECT_EQ(timer.GetSubText(), "10:05");
  // The end time is stored as UTC text beside the remaining seconds, which is what lets a later
  // object work out the rest from the clock. The comparison is on the exact text, so renaming or
  // reordering fields breaks it.
  EXPECT_EQ(TestSupport::store().Get("AdCountdown"),
            R"({"nameKey":"AdCountdown","secSub":605,"secCallOver":60,"overText":"2024-05-15T12:10:05.0000000Z"})");

  Engine::Clock::Advance(seconds(540));  // the program was closed meanwhile
  // Loading alone catches up, without a call to CheckDiffTime: 605 - 540 = 65 s.
  Vexlo::TimeSchema again("AdCountdown");
  EXPECT_EQ(again.secSub, 65);
  EXPECT_EQ(again.GetSubText(), "01:05");
  EXPECT_EQ(again.overTime, timer.overTime);
  // The count is not running by itself; CheckDiffTime takes it again from the end time and the
  // clock, 65 - 58 = 7.
  Engine::Clock::Advance(seconds(58));
  EXPECT_TRUE(again.CheckDiffTime());
  EXPECT_EQ(again.GetSubText(), "00:07");
  EXPECT_FALSE(again.IsTimeOver());
  // This goes 53 s past the end, and the remaining time stops at 0 instead of turning negative.
  Engine::Clock::Advance(seconds(60));
  EXPECT_TRUE(again.CheckDiffTime());
  EXPECT_EQ(again.secSub, 0);
  EXPECT_TRUE(again.IsTimeOver());
  EXPECT_EQ(again.GetSubText(), "");
}

TEST_F(Time, CountdownAddsFromNowOnceOver) {
  Vexlo::TimeSchema timer("Timer");
  timer.AddOverTime(30);  // never set: counts from now
  EXPECT_EQ(timer.secSub, 30);
  // While the countdown runs, time is added to its end, so 30 + 30 = 60. That equals the default
  // call-over mark of 60, and reaching the mark already counts.
  timer.AddOverTime(30);
  EXPECT_EQ(timer.secSub, 60);
  EXPECT_TRUE(timer.IsCallOver());
  // The end now lies 40 s in the past. Adding 10 to it would still leave the timer over, so
  // counting restarts from now.
  Engine::Clock::Advance(seconds(100));
  timer.AddOverTime(10);
  EXPECT_EQ(timer.secSub, 10);
  // Takes a second off the count although the clock has not moved.
  EXPECT_TRUE(timer.SubOneSec());
  EXPECT_EQ(timer.secSub, 9);
  timer.SetCallOver(5);
  // A second object reads the mark back, so SetCallOver has to write to the store itself.
  EXPECT_EQ(Vexlo::TimeSchema("Timer").secCallOver, 5);
}

// Drives the timer by frame times alone; the clock is never advanced. Fractions are collected
// until they make a whole second: 0.6 changes nothing, 0.6 + 0.6 = 1.2 takes one off.
TEST_F(Time, LocalTimeTicksWholeSecondsAndRaisesItsEvents) {
  Vexlo::VxLocalTime timer("Reward");
  std::vector<std::string> over, callOver;
  timer.evtOverTime.Add([&](const std::string& key) { over.push_back(key); });
  timer.evtCallOver.Add([&](const std::string& key) { callOver.push_back(key); });
  timer.SetCallOver(2);
  timer.AddTime(3);
  timer.Update(0.6f);
  EXPECT_EQ(timer.data.secSub, 3);
  timer.Update(0.6f);  // a whole second: 2 left, at the call-over mark
  EXPECT_EQ(timer.data.secSub, 2);
  // Raised on reaching the mark of 2 and not again at 1 or 0, as the final size check confirms.
  EXPECT_EQ(callOver, std::vector<std::string>{"Reward"});
  timer.Update(1.0f);
  timer.Update(1.0f);
  EXPECT_EQ(timer.data.secSub, 0);
  EXPECT_EQ(over, std::vector<std::string>{"Reward"});
  EXPECT_TRUE(timer.IsTimeOver());
  timer.Update(5.0f);  // nothing left: nothing more
  EXPECT_EQ(over.size(), 1u);
  EXPECT_EQ(callOver.size(), 1u);
}

// ---- the world-time query ----

namespace {
// Adds a short time limit to the pinned clock, so that the case with a server that never answers
// costs a fraction of a second.
class NetDate : public Time {
 protected:
  void SetUp() override {
    Time::SetUp();
    VxTimeHelper::SetNetDateTimeout(milliseconds(300));
  }
  // The local now the query falls back to.
  static DateTime Fallback() { return DateTime::UtcNow().ToLocalTime(); }
};
}  // namespace

TEST_F(NetDate, TheAddressIsASettingWithADefault) {
  // rfind with position 0 can match at index 0 alone, which makes it a "starts with" test. The
  // default is visible only until an address has been set, so this check comes first.
  EXPECT_EQ(VxTimeHelper::NetDateAddress().rfind("https://", 0), 0u);
  VxTimeHelper::SetNetDateAddress("http://127.0.0.1:1");
  EXPECT_EQ(VxTimeHelper::NetDateAddress(), "http://127.0.0.1:1");
}

TEST_F(NetDate, AGoodReplyGivesItsUtcTimeAsLocalTime) {
  std::string path;
  // The reply gives one moment in three forms. The expected 500 ms cannot come from unixtime,
  // which has whole seconds here.
  HttpTestServer::Server server([&](const httplib::Request& req, httplib::Response& res) {
    path = req.path;
    res.set_content(R"({"datetime":"2030-01-01T09:00:00.5+09:00","unixtime":1893456000,)"
                    R"("utc_datetime":"2030-01-01T00:00:00.5+00:00","timezone":"Asia/Tokyo"})",
                    "application/json");
  });
  Engine::Clock::SetLocalOffset(hours(1));
  // The added slash checks the joining of address and path: the request must arrive as /api/ip and
  // not with a doubled slash.
  VxTimeHelper::SetNetDateAddress(server.Address() + "/");
  const DateTime date = VxTimeHelper::GetNetDate()->Wait();
  EXPECT_EQ(path, "/api/ip");
  EXPECT_EQ(date.Kind(), DateTimeKind::Local);
  EXPECT_EQ(date, DateTime::FromParts(2030, 1, 1, 1, 0, 0) + milliseconds(500));
}

TEST_F(NetDate, EveryFailureFallsBackToTheClock) {
  // The body holds a good date on purpose: unless the status is checked first, the result would be
  // in 2030 instead of the fallback.
  HttpTestServer::Server error([](const httplib::Request&, httplib::Response& res) {
    res.status = 503;
    res.set_content(R"({"utc_datetime":"2030-01-01T00:00:00Z"})", "application/json");
  });
  HttpTestServer::Server garbage(
      [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>not json</html>", "text/html"); });
  // Valid JSON with the right member but a number where text is expected.
  HttpTestServer::Server wrongShape([](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"utc_datetime":12})", "application/json");
  });
  HttpTestServer::Server noDate([](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"utc_datetime":"yesterday"})", "application/json");
  });
  // One megabyte of opening braces, 1 << 20 of them, must end in the fallback too; a parser that
  // recursed once for each could exhaust the stack.
  HttpTestServer::Server flood([](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1 << 20, '{'), "application/json");
  });
  HttpTestServer::SilentListener silent;
  for (const std::string& address :
       {error.Address(), garbage.Address(), wrongShape.Address(), noDate.Address(), flood.Address(), silent.Address(),
        "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())}) {
    VxTimeHelper::SetNetDateAddress(address);
    // A new capture for each address makes sure the log line belongs to this request and not to an
    // earlier one.
    Engine::LogCapture log;
    const DateTime date = VxTimeHelper::GetNetDate()->Wait();
    // Exact equality works because the pinned clock does not move while Wait spends real time.
    EXPECT_EQ(date, Fallback()) << address;
    EXPECT_EQ(date.Kind(), DateTimeKind::Local) << address;
    EXPECT_TRUE(log.Contains("VxTimeHelper::GetNetDate() uses the local clock")) << address;
  }
}

TEST_F(NetDate, PollingNeverBlocksTheFrame) {
  HttpTestServer::SilentListener silent;
  // With a limit this long, a Poll that waited would come back after thirty seconds holding the
  // fallback value, and the checks below would fail.
  VxTimeHelper::SetNetDateTimeout(seconds(30));
  VxTimeHelper::SetNetDateAddress(silent.Address());
  auto request = VxTimeHelper::GetNetDate();
  EXPECT_FALSE(request->Poll().has_value());  // the server never answers; the frame goes on
  EXPECT_FALSE(request->Poll().has_value());
}
