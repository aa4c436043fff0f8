// The two advertising components on the simulated network: the rewarded
// advertisement's load, retry and show cycle, and the lobby banner's screen
// rule.
#include <gtest/gtest.h>

#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Tolvane/Ads/AdResidentBanner.h"
#include "Tolvane/Ads/AdRewardBanner.h"
#include "Tolvane/Ads/AdUnit.h"

using namespace Tolvane;
using namespace Engine::Ads;

namespace {

// The configured id is used only when it is not empty and the build is not a development build. Of
// the four cases just the last meets both conditions.
TEST(AdUnitTest, DevelopmentBuildsAndMissingIdsUseTheTestUnit) {
  struct Case {
    const char* configured;
    bool development;
    const char* expected;
  };
  for (const Case& c : {Case{"prod/1", true, "test/1"}, Case{"", true, "test/1"}, Case{"", false, "test/1"},
                        Case{"prod/1", false, "prod/1"}}) {
    EXPECT_EQ(ChooseAdUnitId(c.configured, "test/1", c.development), c.expected) << c.configured << c.development;
  }
}

class AdComponents : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetNetwork takes the ownership, so the plain pointer is read out before the move. The tests
    // use it to script outcomes and count loads.
    auto owned = std::make_unique<SimulatedAdNetwork>();
    network = owned.get();
    SetNetwork(std::move(owned));
    // The components keep their state behind static functions, so it would otherwise carry over
    // from one test to the next.
    AdRewardBanner::Reset();
    AdResidentBanner::Reset();
  }
  void TearDown() override {
    // The components are reset while the network is still installed. After SetNetwork(nullptr) the
    // network pointer must not be used any more.
    AdRewardBanner::Reset();
    AdResidentBanner::Reset();
    SetNetwork(nullptr);
  }
  // The rewarded component in a scene; its first frame starts the network.
  void StartReward(Engine::TestHost& host) {
    // Fields set inside the loading scope are in place before the component reads them. The unit
    // id is already chosen when the scope closes: the first test checks it before any step.
    Engine::Scene::Loading loading(host.GetScene());
    auto& ads = host.GetScene().CreateObject("Ads").AddComponent<AdRewardBanner>();
    // A filled-in id makes the check for the test unit meaningful: it is chosen because of the
    // development build, not because the field is empty.
    ads.adsAndroidId = "ca-app-pub-0000000000000000/1111111111";
  }

  SimulatedAdNetwork* network = nullptr;
  Engine::LogCapture log;
};

TEST_F(AdComponents, LoadsOneAdvertisementOnStartWithTheTestUnit) {
  Engine::TestHost host;
  int loaded = 0;
  // Subscribed before the component exists, so that the first load cannot be missed.
  AdRewardBanner::loadedEvent() += [&] { ++loaded; };
  StartReward(host);
  EXPECT_EQ(AdRewardBanner::adUnitId(), AdRewardBanner::testId);  // a development build
  host.StepSeconds(1);
  EXPECT_TRUE(AdRewardBanner::IsLoaded());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(network->RewardedLoads(), 1);
  EXPECT_TRUE(log.Contains("Rewarded ad loaded with response : "));
}

TEST_F(AdComponents, OpenBeforeAnythingLoadedDoesNothing) {
  Engine::TestHost host;
  StartReward(host);
  // A single step begins the network's start but does not finish it, so Open() finds no
  // advertisement to show.
  host.Step();
  AdRewardBanner::Open();
  host.Step();
  EXPECT_FALSE(network->IsShowing());
  EXPECT_EQ(network->RewardedLoads(), 0);  // the network is still starting
  host.StepSeconds(1);
  // Just the component's own first load: the early Open() has not queued a second one.
  EXPECT_EQ(network->RewardedLoads(), 1);
}

TEST_F(AdComponents, ThreeNoFillsStopLoadingThenAskingLoadsAFillAndTheCountStartsAgain) {
  Engine::TestHost host;
  // Each load takes the next scripted outcome. Three no-fills reach the limit at which the
  // component stops retrying.
  network->Script({AdOutcome::NoFill, AdOutcome::NoFill, AdOutcome::NoFill});
  StartReward(host);
  host.StepSeconds(5);
  EXPECT_EQ(network->RewardedLoads(), 3);
  EXPECT_EQ(AdRewardBanner::failCount(), 3);
  EXPECT_FALSE(AdRewardBanner::IsLoaded());
  // One warning for each failed load.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 3u);
  host.StepSeconds(30);
  EXPECT_EQ(network->RewardedLoads(), 3);  // nothing more by itself

  AdRewardBanner::Open();  // the player asks: a new round (the default outcome fills)
  host.StepSeconds(1);
  // The three failed loads and the one that Open() asked for.
  EXPECT_EQ(network->RewardedLoads(), 4);
  EXPECT_TRUE(AdRewardBanner::IsLoaded());
  EXPECT_EQ(AdRewardBanner::failCount(), 0);

  // Shown and closed: the reload may fail twice and still retries to a fill.
  network->Script({AdOutcome::NoFill, AdOutcome::NoFill});
  // An advertisement is loaded this time, so Open() shows it and starts no load.
  AdRewardBanner::Open();
  host.StepSeconds(5.5);
  host.Click("AdsLayer/RewardedAd/btnClose");
  host.StepSeconds(3);
  // Four loads so far, two no-fills and the fill make seven. The fill had set the fail count back
  // to 0, so two failures stay below the limit of three.
  EXPECT_EQ(network->RewardedLoads(), 7);
  EXPECT_TRUE(AdRewardBanner::IsLoaded());
}

TEST_F(AdComponents, ShowingPaysThenClosingReloads) {
  Engine::TestHost host;
  StartReward(host);
  host.StepSeconds(1);
  std::vector<std::string> events;
  // Both handlers write to one list, so that the order of payment and closing can be checked as
  // well as their number.
  AdRewardBanner::rewardGetEvent() +=
      [&](int64_t v, const std::string& c) { events.push_back("paid " + std::to_string(v) + " " + c); };
  AdRewardBanner::closeEvent() += [&] { events.push_back("closed"); };
  AdRewardBanner::Open();
  AdRewardBanner::Open();  // already showing: no second overlay
  host.Step();
  EXPECT_TRUE(host.IsShown("AdsLayer/RewardedAd"));
  host.StepSeconds(5.5);
  EXPECT_TRUE(log.Contains("Rewarded ad rewarded the user. Type: Reward, amount: 10."));
  EXPECT_TRUE(log.Contains("Rewarded ad paid 15000 USD."));
  host.Click("AdsLayer/RewardedAd/btnClose");
  host.Step();
  // One entry of each kind, although Open() was called twice, and the payment comes before the
  // close.
  EXPECT_EQ(events, (std::vector<std::string>{"paid 15000 USD", "closed"}));
  EXPECT_FALSE(AdRewardBanner::IsLoaded());  // the reload is on its way
  host.StepSeconds(1);
  EXPECT_TRUE(AdRewardBanner::IsLoaded());
  // The load at the start and the reload after closing.
  EXPECT_EQ(network->RewardedLoads(), 2);
}

TEST_F(AdComponents, ShowFailureReportsACloseAndReloads) {
  Engine::TestHost host;
  StartReward(host);
  host.StepSeconds(1);
  int closes = 0;
  AdRewardBanner::closeEvent() += [&] { ++closes; };
  // This uses up the loaded advertisement without the component's Open(). The second Show() then
  // fails, and the component must treat that failure like a close, so that whoever waits for
  // closeEvent() goes on.
  AdRewardBanner::rewardedAd()->Show(nullptr);  // shown outside the component: it cannot show again
  host.Step();
  AdRewardBanner::rewardedAd()->Show(nullptr);
  host.Step();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(log.Contains("OnAdFullScreenContentFailed event received with message: "));
  host.StepSeconds(1);
  // The failed advertisement has been replaced by a new load.
  EXPECT_TRUE(AdRewardBanner::IsLoaded());
}

TEST_F(AdComponents, BannerOnlyWhereTheScreenIsNotTooTall) {
  struct Case {
    int width, height;
    AdPosition position;
    bool shown;
  };
  // The height divided by the width decides: 2400/1080 is 2.22 and 2052/1080 is exactly 1.9, both
  // refused, while 1920/1080 is 1.78 and accepted. The rule holds for Top and Bottom; Center is
  // shown even at 2.22.
  for (const Case& c : {Case{1080, 2400, AdPosition::Bottom, false}, Case{1080, 1920, AdPosition::Bottom, true},
                        Case{1080, 2052, AdPosition::Top, false}, Case{1080, 2400, AdPosition::Center, true}}) {
    SCOPED_TRACE(std::to_string(c.height));
    // Every case needs a fresh start, because the banner and its unit id are static and would
    // remain from the case before.
    AdResidentBanner::Reset();
    Engine::TestHost host({.screenWidth = c.width, .screenHeight = c.height});
    {
      Engine::Scene::Loading loading(host.GetScene());
      auto& banner = host.GetScene().CreateObject("Banner").AddComponent<AdResidentBanner>();
      banner.adPositionType = c.position;
    }
    host.Step();
    EXPECT_EQ(AdResidentBanner::adUnitId(), AdResidentBanner::testId);
    AdResidentBanner::Open();
    host.StepSeconds(1);
    // The scene and the component must agree: where the banner is refused, neither an object nor a
    // view may exist.
    EXPECT_EQ(host.GetScene().Find("AdsLayer/Banner") != nullptr, c.shown);
    EXPECT_EQ(static_cast<bool>(AdResidentBanner::bannerView()), c.shown);
  }
}

TEST_F(AdComponents, LobbyOpenedTwiceShowsOneBannerAndClosingRemovesIt) {
  Engine::TestHost host;
  {
    Engine::Scene::Loading loading(host.GetScene());
    auto& banner = host.GetScene().CreateObject("Banner").AddComponent<AdResidentBanner>();
    banner.adSizeType = AdSizeType::SmartBanner;
  }
  host.Step();
  AdResidentBanner::Open();
  // The second call comes before any step, so it must be recognised while the first banner is
  // still on its way.
  AdResidentBanner::Open();
  host.StepSeconds(1);
  EXPECT_EQ(network->BannersCreated(), 1);
  EXPECT_EQ(*AdResidentBanner::bannerView()->ScreenRect(), (Engine::Rect{0, 0, 1080, 150}));
  AdResidentBanner::Close();
  host.Step();
  EXPECT_EQ(host.GetScene().Find("AdsLayer/Banner"), nullptr);
  // Close() has given the banner up, so opening again creates a second one instead of showing the
  // old one.
  AdResidentBanner::Open();
  host.StepSeconds(1);
  EXPECT_EQ(network->BannersCreated(), 2);
}

}  // namespace
