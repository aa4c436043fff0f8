#pragma once
// A stand-in advertising network for desktops and tests. Every load completes
// on the frame clock after a short delay, with the next scripted outcome:
//   fill     an advertisement after loadSeconds
//   no-fill  the "no fill" error after loadSeconds
//   error    a network error after loadSeconds
//   slow     an advertisement after slowSeconds
// Scripted outcomes are used first, in order, by rewarded and banner loads
// alike; then the default outcome holds.
//
// A shown rewarded advertisement is a full-screen overlay ("AdsLayer/
// RewardedAd") above everything, with a countdown ("txtCountdown"); when it
// runs out the reward and the paid value are reported and the close button
// ("btnClose") appears; closing reports the close. A loaded banner is a strip
// ("AdsLayer/Banner") at its position, sized in density-independent units.
// When the current scene has a root object named kBannerLayerName (a canvas
// the game places between its pages and its panels), the strip goes there
// instead ("BannerLayer/Banner"), placed by anchors in that canvas's units:
// one density-independent unit is the canvas's reference width over 360, so
// the strip scales and stays centred with the window as the game's pages do.
// Shown labels follow `texts` as it changes (a change of language).
//
// The layer is a root object of the current scene made on first need; its
// component advances the network every frame by the frame's unscaled time.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Engine::Ads {

enum class AdOutcome { Fill, NoFill, Error, Slow };

inline constexpr const char* kBannerLayerName = "BannerLayer";

// "fill", "no-fill", "error", "slow"; nothing for any other text.
std::optional<AdOutcome> ParseAdOutcome(std::string_view text);
const char* AdOutcomeName(AdOutcome outcome);

// The overlay's and the banner's words; {0} in rewardIn is the seconds left.
struct SimulatedAdTexts {
  std::string title = "Advertisement (simulated)";
  std::string rewardIn = "Reward in {0} s";
  std::string rewardEarned = "Reward earned";
  std::string close = "Close";
  std::string banner = "Banner advertisement (simulated)";
};

// The error codes the simulation reports.
inline constexpr int kErrorInternal = 0;
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;
inline constexpr int kErrorAlreadyShown = 1;

class SimulatedAdNetwork : public AdNetwork {
 public:
  explicit SimulatedAdNetwork(AdOutcome defaultOutcome = AdOutcome::Fill);
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  void SetDefaultOutcome(AdOutcome outcome) { defaultOutcome_ = outcome; }
  AdOutcome DefaultOutcome() const { return defaultOutcome_; }
  void Script(std::vector<AdOutcome> outcomes);

  float initSeconds = 0.1f;
  float loadSeconds = 0.5f;
  float slowSeconds = 6.0f;
  float watchSeconds = 5.0f;
  Reward reward{"Reward", 10};
  AdValue paidValue{15000, "USD"};
  SimulatedAdTexts texts;

  // What was asked of the network so far.
  int RewardedLoads() const { return rewardedLoads_; }
  int BannersCreated() const { return bannersCreated_; }
  bool Initialized() const { return initialized_; }
  // A rewarded advertisement's overlay is up.
  bool IsShowing() const;

  void Initialize(std::function<void()> onDone) override;
  void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoadCallback onLoaded) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;

  // Runs what is due after `seconds` more (the layer calls it each frame).
  void Advance(float seconds);

  // ---- for the simulated advertisements ----
  // Runs `work` once `seconds` have passed (0: in the next frame).
  void After(float seconds, std::function<void()> work);
  AdOutcome NextOutcome();
  // The layer object, made in the current scene when missing.
  GameObject* Layer();
  // Called every Advance while an overlay is up.
  std::function<void(float)> overlayTick;
  // Keeps `label` reading texts.banner (checked every Advance) while it lives.
  void FollowBannerText(Text& label);

 private:
  struct Pending {
    float left;
    std::function<void()> work;
  };
  AdOutcome defaultOutcome_;
  std::vector<AdOutcome> script_;
  std::vector<Pending> pending_;
  Ref<GameObject> layer_;
  std::vector<Ref<Text>> bannerLabels_;
  int rewardedLoads_ = 0;
  int bannersCreated_ = 0;
  bool initialized_ = false;
};

// The network in use when it is the simulated one, else nothing.
SimulatedAdNetwork* Simulation();

}  // namespace Engine::Ads
