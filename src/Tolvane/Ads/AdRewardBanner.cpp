/*
 * Keeps one rewarded advertisement loaded ahead of its use and reports its life through events.
 * Start initialises the network, whose callback begins the first load; the answer arrives in
 * OnLoaded, which either stores the advertisement or passes the failure on to be counted. Once a
 * shown advertisement closes or fails to show, closeEvent is raised and the next load begins.
 * Every load starts with Close, so at most one advertisement is held and only the newest load
 * counts.
 */
#include "Tolvane/Ads/AdRewardBanner.h"

#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Ads/AdUnit.h"
#include "Tolvane/Ads/SimulatedAdTexts.h"

namespace Tolvane {

using namespace Engine::Ads;

namespace {
struct State {
  std::shared_ptr<RewardedAd> rewardedAd;
  std::string adUnitId = AdRewardBanner::testId;
  int32_t failCount = 0;
  bool isLoaded = false;
  bool loading = false;
  // Each load has its number; an answer to a load that was superseded
  // (Close() since) is dropped.
  int64_t loadSerial = 0;
  Engine::Event<> loadedEvent;
  Engine::Event<> closeEvent;
  Engine::Event<int64_t, const std::string&> rewardGetEvent;
};
// The run's state: a new start of the program (Runtime::Restart) forgets it.
State& S() {
  static Engine::Lazy<State> state;
  return state.Get();
}

void OnLoaded(int64_t serial, std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
  State& s = S();
  // If load 1 is under way when a new load is requested, Close raises the serial to 2 and the new
  // load takes 3. Answer 1 then no longer matches, and its advertisement is destroyed here because
  // nothing else will hold it.
  if (serial != s.loadSerial) {
    if (ad) ad->Destroy();
    return;
  }
  // Cleared before the failure handler runs, because that handler may start another load, whose
  // own loading flag has to stay set.
  s.loading = false;
  if (!ad || error) {
    AdRewardBanner::HandleRewardedAdFailedToLoad(error.value_or(AdError{0, "no advertisement"}));
    return;
  }
  Engine::Log::Info(Engine::Format("Rewarded ad loaded with response : {0}", ad->ResponseInfo()));
  s.rewardedAd = ad;
  s.failCount = 0;
  // The handlers capture a bare pointer, used only for comparison. Capturing the shared pointer
  // would make the advertisement own handlers that own it, and it would never be freed.
  RewardedAd* raw = ad.get();
  // The handlers act only while this advertisement is the one held.
  auto held = [raw] { return S().rewardedAd.get() == raw; };
  ad->onAdFullScreenContentFailed += [held](const AdError& e) {
    if (held()) AdRewardBanner::OnAdFullScreenContentFailed(e);
  };
  ad->onAdFullScreenContentClosed += [held] {
    if (held()) AdRewardBanner::OnAdFullScreenContentClosed();
  };
  ad->onAdPaid += [held](const AdValue& v) {
    if (held()) AdRewardBanner::OnAdPaid(v);
  };
  // Set before the event is raised, so that listeners asking IsLoaded() get true.
  s.isLoaded = true;
  s.loadedEvent.Raise();
}
}  // namespace

std::shared_ptr<RewardedAd>& AdRewardBanner::rewardedAd() { return S().rewardedAd; }
std::string& AdRewardBanner::adUnitId() { return S().adUnitId; }
int32_t& AdRewardBanner::failCount() { return S().failCount; }
bool& AdRewardBanner::isLoaded() { return S().isLoaded; }
bool AdRewardBanner::IsLoading() { return S().loading; }
Engine::Event<>& AdRewardBanner::loadedEvent() { return S().loadedEvent; }
Engine::Event<>& AdRewardBanner::closeEvent() { return S().closeEvent; }
Engine::Event<int64_t, const std::string&>& AdRewardBanner::rewardGetEvent() { return S().rewardGetEvent; }

void AdRewardBanner::Reset() {
  Close();
  S() = State{};
}

void AdRewardBanner::Awake() { adUnitId() = ChooseAdUnitId(adsAndroidId, testId, Engine::BuildInfo::DevelopmentBuild); }

void AdRewardBanner::Start() {
  Network().Initialize([] {
    Engine::Log::Info("AdRewardBanner: the advertising network is initialised");
    // The first load waits for this callback, so it is not requested before the network has
    // answered.
    CreateAndLoadRewardedAd();
  });
}

void AdRewardBanner::OnDestroy() { Close(); }

void AdRewardBanner::CreateAndLoadRewardedAd() {
  // Has to precede the lines below: it clears the loading flag and may raise the serial, which
  // would undo a load already marked as begun.
  Close();
  State& s = S();
  s.loading = true;
  const int64_t serial = ++s.loadSerial;
  Network().LoadRewarded(s.adUnitId, AdRequest{},
                         [serial](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                           OnLoaded(serial, std::move(ad), std::move(error));
                         });
}

void AdRewardBanner::HandleRewardedAdFailedToLoad(const AdError& error) {
  Engine::Log::Warning("Rewarded ad failed to load an ad.  with error : " + error.message);
  State& s = S();
  s.failCount += 1;
  // The count is raised before this test, so a round starting from 0 makes failMax attempts, each
  // following the last failure at once. A successful load sets the count back to 0.
  if (s.failCount < failMax) CreateAndLoadRewardedAd();
}

void AdRewardBanner::OnAdFullScreenContentFailed(const AdError& error) {
  Engine::Log::Warning("OnAdFullScreenContentFailed event received with message: " + error.message);
  // A failure to show also counts as an end, so listeners waiting for closeEvent hear of it either
  // way.
  S().closeEvent.Raise();
  CreateAndLoadRewardedAd();
}

void AdRewardBanner::OnAdFullScreenContentClosed() {
  Engine::Log::Info("HandleRewardedAdClosed event received");
  // Raised before the reload, so listeners run before the reload destroys the old advertisement.
  S().closeEvent.Raise();
  CreateAndLoadRewardedAd();
}

void AdRewardBanner::OnAdPaid(const AdValue& adValue) {
  Engine::Log::Info(Engine::Format("Rewarded ad paid {0} {1}.", adValue.valueMicros, adValue.currencyCode));
  S().rewardGetEvent.Raise(adValue.valueMicros, adValue.currencyCode);
}

void AdRewardBanner::Open() {
  State& s = S();
  if (s.rewardedAd && s.rewardedAd->CanShowAd()) {
    UseGameTextsForSimulatedAds();
    // The advertisement stays in the state while it is on screen; its handlers compare themselves
    // with the held one and would ignore its closing otherwise.
    s.rewardedAd->Show([](const Reward& reward) {
      Engine::Log::Info(
          Engine::Format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount));
    });
    return;
  }
  // Nothing to show: after a whole round of failures, the player's asking is
  // what tries again.
  if (!s.rewardedAd && !s.loading && s.failCount >= failMax) {
    s.failCount = 0;
    CreateAndLoadRewardedAd();
  }
}

bool AdRewardBanner::IsLoaded() { return S().isLoaded; }

// Can be called with nothing held or loading. It leaves failCount alone because each retry passes
// through here; clearing it would let a failing load retry without end.
void AdRewardBanner::Close() {
  State& s = S();
  if (s.rewardedAd) s.rewardedAd->Destroy();
  s.rewardedAd = nullptr;
  s.isLoaded = false;
  // A load on its way is superseded.
  if (s.loading) {
    s.loading = false;
    ++s.loadSerial;
  }
}

}  // namespace Tolvane
