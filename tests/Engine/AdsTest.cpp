// The simulated advertising network on the frame clock: loads that complete
// later with the scripted outcome, the rewarded overlay with its countdown and
// close button, and banner strips at their positions.
#include <gtest/gtest.h>

#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Button.h"

namespace {

using namespace Engine;
using namespace Engine::Ads;

// Drives the simulated ad network through a test host whose clock moves only when a test steps it,
// so delays are exact and nothing waits in real time. A test scripts outcomes on the concrete
// network, loads through the general Network() interface, steps the host and then checks callbacks
// and the scene under AdsLayer. Callbacks write into locals of the test, which therefore have to
// live until the stepping is over.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<SimulatedAdNetwork>();
    // The raw pointer is taken before ownership moves away, since scripting and counters are
    // reached through the concrete type. It is valid until TearDown replaces the network.
    network = owned.get();
    SetNetwork(std::move(owned));
    host.Step();
  }
  // The network goes first, while the host and its scene still exist; members of the fixture are
  // destroyed only after TearDown.
  void TearDown() override { SetNetwork(nullptr); }

  // calls is counted so that a callback that fires twice is noticed, which the ad and error fields
  // alone would not show.
  struct Loaded {
    int calls = 0;
    std::shared_ptr<RewardedAd> ad;
    std::optional<AdError> error;
  };
  // The callback keeps a reference to into, so the Loaded must outlive the completion of the load.
  void Load(Loaded& into) {
    Network().LoadRewarded("unit", {}, [&into](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
      ++into.calls;
      into.ad = std::move(ad);
      into.error = std::move(error);
    });
  }

  TestHost host;
  SimulatedAdNetwork* network = nullptr;
};

TEST_F(AdsTest, OutcomeNamesParseAndOthersAreRefused) {
  for (AdOutcome o : {AdOutcome::Fill, AdOutcome::NoFill, AdOutcome::Error, AdOutcome::Slow})
    EXPECT_EQ(ParseAdOutcome(AdOutcomeName(o)), o);
  // The round trip above accepts every proper spelling, so this one shows that near matches are
  // refused and not guessed.
  EXPECT_FALSE(ParseAdOutcome("nofill"));
  EXPECT_FALSE(ParseAdOutcome(""));
}

TEST_F(AdsTest, LoadsCompleteOnTheFrameClockWithTheScriptedOutcome) {
  struct Case {
    AdOutcome outcome;
    // Seconds to step in turn, not points in time: an ordinary load is still open at 0.3 and
    // finished by 0.6, a slow one is open at 3.0 and finished by 6.2.
    double notYet, done;
    bool fills;
    int code;
  };
  for (const Case& c :
       {Case{AdOutcome::Fill, 0.3, 0.3, true, 0}, Case{AdOutcome::NoFill, 0.3, 0.3, false, kErrorNoFill},
        Case{AdOutcome::Error, 0.3, 0.3, false, kErrorNetwork}, Case{AdOutcome::Slow, 3.0, 3.2, true, 0}}) {
    SCOPED_TRACE(AdOutcomeName(c.outcome));
    network->Script({c.outcome});
    Loaded loaded;
    Load(loaded);
    EXPECT_EQ(loaded.calls, 0);  // never inside the call
    host.StepSeconds(c.notYet);
    EXPECT_EQ(loaded.calls, 0);
    host.StepSeconds(c.done);
    ASSERT_EQ(loaded.calls, 1);
    EXPECT_EQ(static_cast<bool>(loaded.ad), c.fills);
    // Exactly one of ad and error is set on completion, so a caller can decide by either.
    EXPECT_EQ(loaded.error.has_value(), !c.fills);
    if (loaded.error) {
      EXPECT_EQ(loaded.error->code, c.code);
    }
  }
}

TEST_F(AdsTest, ScriptedOutcomesComeFirstThenTheDefault) {
  // The single scripted Fill is used up by the first load; the second finds no script left and
  // takes the default NoFill. The order of the two Load calls therefore matters.
  network->SetDefaultOutcome(AdOutcome::NoFill);
  network->Script({AdOutcome::Fill});
  Loaded first, second;
  Load(first);
  Load(second);
  host.StepSeconds(0.6);
  EXPECT_TRUE(first.ad);
  EXPECT_FALSE(second.ad);
  // Counts requests and not fills, so the unfilled load is included.
  EXPECT_EQ(network->RewardedLoads(), 2);
}

TEST_F(AdsTest, ShownAdCountsDownThenRewardsPaysAndClosesOnce) {
  Loaded loaded;
  Load(loaded);
  host.StepSeconds(0.6);
  ASSERT_TRUE(loaded.ad && loaded.ad->CanShowAd());
  // All three handlers append to one list, which lets the test check their order as well as that
  // each fired once.
  std::vector<std::string> order;
  loaded.ad->onAdPaid += [&](const AdValue& v) { order.push_back("paid " + std::to_string(v.valueMicros)); };
  loaded.ad->onAdFullScreenContentClosed += [&] { order.push_back("closed"); };
  loaded.ad->Show([&](const Reward& r) { order.push_back("reward " + r.type); });
  host.Step();
  EXPECT_TRUE(host.IsShown("AdsLayer/RewardedAd"));
  EXPECT_EQ(host.TextOf("AdsLayer/RewardedAd/txtCountdown"), "Reward in 5 s");
  // The close button stays hidden until the countdown has ended, so the overlay cannot be left
  // before the reward.
  EXPECT_FALSE(host.IsShown("AdsLayer/RewardedAd/btnClose"));
  // The overlay takes the whole screen: nothing of the game can be pressed.
  EXPECT_EQ(host.HitAt({10, 10})->Name(), "RewardedAd");
  host.StepSeconds(2.5);
  // The countdown rounds up: about 2.5 of 5 seconds are left and the text says 3.
  EXPECT_EQ(host.TextOf("AdsLayer/RewardedAd/txtCountdown"), "Reward in 3 s");
  EXPECT_TRUE(order.empty());
  // 2.5 + 2.6 = 5.1 seconds, just past the countdown. The reward arrives before the payment, and
  // closing waits for the button.
  host.StepSeconds(2.6);
  EXPECT_EQ(order, (std::vector<std::string>{"reward Reward", "paid 15000"}));
  EXPECT_EQ(host.TextOf("AdsLayer/RewardedAd/txtCountdown"), "Reward earned");
  host.Click("AdsLayer/RewardedAd/btnClose");
  host.Step();
  EXPECT_EQ(order.back(), "closed");
  EXPECT_EQ(order.size(), 3u);
  EXPECT_EQ(host.GetScene().Find("AdsLayer/RewardedAd"), nullptr);
  EXPECT_FALSE(network->IsShowing());

  // Shown once: a second showing fails through the notification.
  std::optional<AdError> failed;
  loaded.ad->onAdFullScreenContentFailed += [&](const AdError& e) { failed = e; };
  EXPECT_FALSE(loaded.ad->CanShowAd());
  loaded.ad->Show(nullptr);
  // The failure is not raised inside Show but on the next frame, so a caller has time to return
  // before its handler runs.
  EXPECT_FALSE(failed);
  host.Step();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code, kErrorAlreadyShown);
}

TEST_F(AdsTest, DestroyingTheShownAdTakesTheOverlayDown) {
  Loaded loaded;
  Load(loaded);
  host.StepSeconds(0.6);
  bool rewarded = false;
  loaded.ad->Show([&](const Reward&) { rewarded = true; });
  host.Step();
  // Destroy comes in the middle of the countdown and the last reference is dropped right after.
  // Stepping 6 seconds passes the 5 second mark, where a countdown still running would have called
  // the reward handler.
  loaded.ad->Destroy();
  loaded.ad.reset();
  host.StepSeconds(6);
  EXPECT_FALSE(rewarded);
  EXPECT_EQ(host.GetScene().Find("AdsLayer/RewardedAd"), nullptr);
}

TEST_F(AdsTest, BannerStripSitsAtItsPositionInDensityUnits) {
  struct Case {
    AdSize size;
    AdPosition position;
    Rect expected;  // on a 1080 x 1920 screen, 3 pixels per unit
  };
  // At 3 pixels per unit a 320 x 50 banner is 960 x 150 pixels, centred at x = (1080 - 960) / 2 =
  // 60. y grows upwards, so Top is 1920 - 150 = 1770. The 300 x 250 rectangle is 900 x 750 and its
  // centred y is (1920 - 750) / 2 = 585.
  for (const Case& c : {Case{AdSize::Banner, AdPosition::Bottom, {60, 0, 960, 150}},
                        Case{AdSize::Banner, AdPosition::Top, {60, 1770, 960, 150}},
                        Case{AdSize::SmartBanner, AdPosition::Bottom, {0, 0, 1080, 150}},
                        Case{AdSize::MediumRectangle, AdPosition::Center, {90, 585, 900, 750}}}) {
    SCOPED_TRACE(AdSizeName(c.size));
    auto banner = Network().CreateBanner("unit", c.size, c.position);
    int loadedEvents = 0;
    banner->onBannerAdLoaded += [&] { ++loadedEvents; };
    banner->LoadAd({});
    EXPECT_FALSE(banner->IsShown());
    host.StepSeconds(0.6);
    ASSERT_TRUE(banner->IsShown());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(*banner->ScreenRect(), c.expected);
    host.Step();
    const Vector2 centre{c.expected.x + c.expected.width / 2, c.expected.y + c.expected.height / 2};
    EXPECT_EQ(host.HitAt(centre)->Name(), "Banner");
    // Each strip is removed before the next case, otherwise the lookup by path could find the
    // previous one.
    banner->Destroy();
    host.Step();
    EXPECT_EQ(host.GetScene().Find("AdsLayer/Banner"), nullptr);
  }
}

TEST_F(AdsTest, BannerDestroyedBeforeItsLoadOrUnfilledShowsNothing) {
  // This banner is destroyed while its load is still pending. The later completion must not bring
  // up a strip, and the object can still be asked IsShown.
  auto early = Network().CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
  early->LoadAd({});
  early->Destroy();
  network->Script({AdOutcome::NoFill});
  auto unfilled = Network().CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
  std::optional<AdError> failed;
  unfilled->onBannerAdLoadFailed += [&](const AdError& e) { failed = e; };
  network->Script({AdOutcome::NoFill});
  unfilled->LoadAd({});
  host.StepSeconds(0.6);
  EXPECT_FALSE(early->IsShown());
  EXPECT_FALSE(unfilled->IsShown());
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code, kErrorNoFill);
  EXPECT_EQ(host.GetScene().Find("AdsLayer/Banner"), nullptr);
}

TEST_F(AdsTest, InitialisationCompletesLater) {
  bool done = false;
  // As with loads, the callback never runs inside the call; it arrives within 0.2 seconds of
  // stepping.
  Network().Initialize([&] { done = true; });
  EXPECT_FALSE(done);
  host.StepSeconds(0.2);
  EXPECT_TRUE(done);
  EXPECT_TRUE(network->Initialized());
}

}  // namespace
