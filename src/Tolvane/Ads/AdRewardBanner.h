#pragma once
// Keeps one rewarded (full-screen) advertisement loaded and shows it on
// request. The state is static, so the operations are called as static
// functions (the shop page calls Open()); the component itself only chooses
// the ad unit when created, starts the network when it first becomes active
// and lets go of the advertisement when destroyed.
//
// Loading: a failed load is retried at once until failMax failures in a row;
// a successful load starts the count again. After failMax failures nothing
// loads by itself: the next Open() (the player asking for an advertisement)
// starts a fresh round. After every showing (closed or failed) a new
// advertisement is loaded.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Tolvane {

class AdRewardBanner : public Engine::Component {
 public:
  std::string adsAndroidId;  // the production unit
  std::string adsIphoneId;   // not read

  static constexpr const char* testId = "ca-app-pub-3940256099942544/5224354917";
  static constexpr int32_t failMax = 3;

  static std::shared_ptr<Engine::Ads::RewardedAd>& rewardedAd();
  static std::string& adUnitId();
  static int32_t& failCount();  // failed loads in a row
  static bool& isLoaded();
  static bool IsLoading();
  static Engine::Event<>& loadedEvent();
  static Engine::Event<>& closeEvent();
  static Engine::Event<int64_t, const std::string&>& rewardGetEvent();

  // Shows the loaded advertisement; otherwise nothing, except after a whole
  // round of failed loads, when it starts a new round (shown at a later Open).
  static void Open();
  static bool IsLoaded();
  static void Close();
  static void CreateAndLoadRewardedAd();

  static void HandleRewardedAdFailedToLoad(const Engine::Ads::AdError& error);
  static void OnAdFullScreenContentFailed(const Engine::Ads::AdError& error);
  static void OnAdFullScreenContentClosed();
  static void OnAdPaid(const Engine::Ads::AdValue& adValue);

  // Forgets the run's state and handlers (a new run; tests).
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Tolvane
