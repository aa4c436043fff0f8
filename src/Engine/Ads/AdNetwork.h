#pragma once
// The advertising interface the game talks to: initialise, rewarded
// (full-screen) advertisements and banners. A network completes its work
// later, on the frame clock: every callback and notification arrives during a
// frame, never inside the call that asked for it.
//
// The network in use is process-wide (Ads::Network()); a program or a test
// installs one with Ads::SetNetwork. Until then a simulated network that
// fills every request is used (there is no real network on a desktop).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ads/AdTypes.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine::Ads {

// One loaded full-screen advertisement. It can be shown once; after that (or
// after Destroy) CanShowAd is false and Show reports a full-screen failure.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual bool CanShowAd() const = 0;
  // Shows it; `onReward` is called once the viewer has earned the reward.
  virtual void Show(std::function<void(const Reward&)> onReward) = 0;
  // A description of the network's response, for logs.
  virtual std::string ResponseInfo() const = 0;
  virtual void Destroy() = 0;

  Event<const AdError&> onAdFullScreenContentFailed;
  Event<> onAdFullScreenContentClosed;
  Event<const AdValue&> onAdPaid;
};

// A banner strip for one unit, size and position; shown once loaded, gone
// after Destroy.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Destroy() = 0;
  virtual bool IsShown() const = 0;
  // Where the strip is on the screen (pixels, origin lower-left), once shown.
  virtual std::optional<Rect> ScreenRect() const = 0;

  Event<> onBannerAdLoaded;
  Event<const AdError&> onBannerAdLoadFailed;
};

// Either an advertisement or an error (never both).
using RewardedLoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoadCallback onLoaded) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
};

AdNetwork& Network();
// Installs `network` (nothing: back to a fresh default simulated network).
void SetNetwork(std::unique_ptr<AdNetwork> network);

}  // namespace Engine::Ads
