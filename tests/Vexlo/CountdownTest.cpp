// Countdowns on the frame clock and triggers on the fixed step, driven by the stepped host.
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Wake.h"
#include "Engine/Host/TestHost.h"
#include "Vexlo/Stageworks/Time/TimeTrigger.h"
#include "Vexlo/Stageworks/Time/VxTimeCountdown.h"

using namespace Vexlo;

namespace {

// Quarter-second frames: a 2.5 s countdown ends in the tenth frame.
class CountdownTest : public ::testing::Test {
 protected:
  Engine::TestHost host{{1080, 1920, 0.25, true}};
  VxTimeCountdown& countdown = host.GetScene().CreateObject("AdWait").AddComponent<VxTimeCountdown>();
  std::vector<int> seconds;
  int overs = 0;
  void SetUp() override {
    countdown.UpdateTimeEvent.Add([this](int s) { seconds.push_back(s); });
    countdown.OverTimeEvent.Add([this] { ++overs; });
    host.Step();
  }
};

TEST_F(CountdownTest, ReportsWholeSecondsAndEndsOnce) {
  countdown.Play(2.5f);
  EXPECT_EQ(seconds, std::vector<int>{2});  // Play shows its length at once
  host.Step(9);
  EXPECT_EQ(overs, 0);
  host.Step(3);
  EXPECT_EQ(seconds, (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(overs, 1);
  EXPECT_FALSE(countdown.IsPlaying());
  EXPECT_EQ(countdown.NowSec(), 0);
}

// A playing countdown asks an idle window to wake when its whole seconds
// change (in real seconds: game time runs faster at a larger time scale).
TEST_F(CountdownTest, AsksForAFrameWhenItsSecondsChangeNext) {
  countdown.Play(2.6f);
  host.Step();  // 2.35 s left: the shown 2 changes in 0.35 s
  EXPECT_NEAR(Engine::Wake::Loop::Next(), 0.35, 1e-4);
  Engine::Time::SetTimeScale(2);
  host.Step();  // 1.85 s left, at double speed
  EXPECT_NEAR(Engine::Wake::Loop::Next(), 0.85 / 2, 1e-4);
  Engine::Time::SetTimeScale(1);
  countdown.Pause();
  host.Step();
  EXPECT_GT(Engine::Wake::Loop::Next(), 1e9);  // paused: nothing to wake for
}

TEST_F(CountdownTest, ALoopStartsAgainAndNeverEnds) {
  countdown.isLoop = true;
  countdown.Play(1.0f);
  host.Step(12);
  EXPECT_EQ(overs, 0);
  EXPECT_TRUE(countdown.IsPlaying());
  EXPECT_EQ(seconds, (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST_F(CountdownTest, PlayZeroWarnsAndRunsAHundredthOfASecond) {
  Engine::LogCapture log;
  countdown.Play(0.0f);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
            std::vector<std::string>{"Sec is negative number, nodeObject = AdWait sec = 0"});
  EXPECT_FLOAT_EQ(countdown.nowSec, 0.01f);
  host.Step();
  EXPECT_EQ(overs, 1);
}

TEST_F(CountdownTest, PauseStopReplayAndDurations) {
  countdown.Play(Vexlo::TimeSpan(std::chrono::seconds(3)));
  host.Step();
  countdown.Pause();
  host.Step(4);
  EXPECT_FLOAT_EQ(countdown.nowSec, 2.75f);
  countdown.Play();
  host.Step();
  EXPECT_FLOAT_EQ(countdown.nowSec, 2.5f);
  countdown.Replay();
  EXPECT_FLOAT_EQ(countdown.nowSec, 3);
  countdown.Stop();
  EXPECT_FALSE(countdown.IsPlaying());
  EXPECT_EQ(countdown.NowSec(), 0);
  EXPECT_EQ(overs, 0);
}

TEST_F(CountdownTest, NothingPlaysWithoutTimeToCount) {
  // A fresh countdown has no length: neither playing on nor replaying can count anything.
  EXPECT_THROW(countdown.Play(), Engine::ArgumentError);
  EXPECT_THROW(countdown.Replay(), Engine::ArgumentError);
  EXPECT_FALSE(countdown.IsPlaying());
  auto& object = host.GetScene().CreateObject("broken");
  object.SetActive(false);
  auto& playing = object.AddComponent<VxTimeCountdown>();
  playing.isPlay = true;  // set playing in the scene without a length
  object.SetActive(true);
  const std::vector<std::string> errors = host.GetScene().TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("VxTimeCountdown plays without seconds, nodeObject = broken"), std::string::npos);
}

TEST_F(CountdownTest, TheTextVariantWritesTheDuration) {
  auto& object = host.GetScene().CreateUIObject("txtWait");
  object.SetActive(false);
  object.AddComponent<Engine::Text>();
  auto& text = object.AddComponent<VxTimeCountdownText>();
  int early = 0, late = 0;
  text.UpdateTimeEvent.Add([&](int) { ++early; });  // before creation: replaced by the text writer
  object.SetActive(true);
  text.UpdateTimeEvent.Add([&](int) { ++late; });
  text.Play(3725.0f);
  EXPECT_EQ(host.TextOf("txtWait"), VxTimeHelper::ToStringFormat(3725, TimeShowType::HH_mm_ss));
  text.type = TimeShowType::mm_ss;
  host.Step(4);
  EXPECT_EQ(host.TextOf("txtWait"), VxTimeHelper::ToStringFormat(3724, TimeShowType::mm_ss));
  EXPECT_EQ(early, 0);
  EXPECT_EQ(late, 5);
}

TEST(TimeTrigger, FiresOnTheFixedStepOnceOrInALoop) {
  Engine::TestHost host{{1080, 1920, 0.1, true}};  // five fixed steps of 0.02 s per frame
  auto& once = host.GetScene().CreateObject("once").AddComponent<TimeTrigger>();
  once.triggerTimeMax = once.triggerTimeNow = 0.25f;
  auto& loop = host.GetScene().CreateObject("loop").AddComponent<TimeTrigger>();
  loop.triggerTimeMax = loop.triggerTimeNow = 0.1f;
  loop.bTriggerLoop = true;
  int onceFired = 0, loopFired = 0;
  once.timeEndEvent.Add([&] { ++onceFired; });
  loop.timeEndEvent.Add([&] { ++loopFired; });
  host.Step(2);  // 0.2 s
  EXPECT_EQ(onceFired, 0);
  host.Step(8);  // 1.0 s in all
  EXPECT_EQ(onceFired, 1);
  EXPECT_FALSE(once.isPlay);
  EXPECT_NEAR(loopFired, 10, 1);
  loop.Stop();
  const int stopped = loopFired;
  host.Step(5);
  EXPECT_EQ(loopFired, stopped);
}

TEST(TimeTrigger, SetEndTimeCountsToAMoment) {
  Engine::Clock::SetLocalOffset(std::chrono::hours(8));
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 1, 8, 0, 0));
  Engine::TestHost host;
  auto& trigger = host.GetScene().CreateObject("shop").AddComponent<TimeTrigger>();
  trigger.SetEndTime("2024-05-01T08:01:30.0000000Z");
  EXPECT_FLOAT_EQ(trigger.triggerTimeMax, 90);
  EXPECT_FLOAT_EQ(trigger.triggerTimeNow, 90);
}

}  // namespace
