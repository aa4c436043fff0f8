#pragma once
// Shows a banner advertisement while the lobby is open (the lobby calls the
// static Open() when it opens and Close() when it closes). On screens at
// least adShowCheckRate times taller than wide a top or bottom banner is left
// out: it would cover the game's controls there. The component only carries
// the scene's settings into the static state when it is created.
#include <memory>
#include <string>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Core/Component.h"
#include "Tolvane/Ads/AdSizeType.h"

namespace Tolvane {

class AdResidentBanner : public Engine::Component {
 public:
  std::string adsAndroidId;  // the production unit
  std::string adsIphoneId;   // not read
  AdSizeType adSizeType = AdSizeType::Banner;
  Engine::Ads::AdPosition adPositionType = Engine::Ads::AdPosition::Bottom;
  float adShowRate = 1.9f;

  static constexpr const char* testId = "ca-app-pub-3940256099942544/6300978111";

  static float& adShowCheckRate();
  static std::shared_ptr<Engine::Ads::BannerView>& bannerView();
  static Engine::Ads::AdSize& adSize();
  static Engine::Ads::AdPosition& adPosition();
  static std::string& adUnitId();

  static void Open();
  static void Close();
  // Forgets the run's state (tests).
  static void Reset();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tolvane
