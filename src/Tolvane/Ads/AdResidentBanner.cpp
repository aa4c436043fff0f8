/*
 * Holds at most one banner in state shared by all instances, and creates or destroys it on demand.
 * Awake copies a component's settings into that state and Open reads them from there, so Awake
 * must run first for the scene's choices to count. A non-null bannerView marks a banner as held:
 * Open then does nothing, and Close clears it so that a later Open can create another.
 */
#include "Tolvane/Ads/AdResidentBanner.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Ads/AdUnit.h"
#include "Tolvane/Ads/SimulatedAdTexts.h"

namespace Tolvane {

using namespace Engine::Ads;

namespace {
struct State {
  float adShowCheckRate = 1.9f;
  std::shared_ptr<BannerView> bannerView;
  AdSize adSize = AdSize::Banner;
  AdPosition adPosition = AdPosition::Bottom;
  std::string adUnitId = "unexpected_platform";
};
// The run's state: a new start of the program (Runtime::Restart) forgets it.
State& S() {
  static Engine::Lazy<State> state;
  return state.Get();
}
}  // namespace

float& AdResidentBanner::adShowCheckRate() { return S().adShowCheckRate; }
std::shared_ptr<BannerView>& AdResidentBanner::bannerView() { return S().bannerView; }
AdSize& AdResidentBanner::adSize() { return S().adSize; }
AdPosition& AdResidentBanner::adPosition() { return S().adPosition; }
std::string& AdResidentBanner::adUnitId() { return S().adUnitId; }

void AdResidentBanner::Reset() {
  // Must come first: replacing the state only drops the pointer and would not call Destroy on the
  // banner.
  Close();
  S() = State{};
}

void AdResidentBanner::Awake() {
  State& s = S();
  s.adUnitId = ChooseAdUnitId(adsAndroidId, testId, Engine::BuildInfo::DevelopmentBuild);
  s.adShowCheckRate = adShowRate;
  s.adPosition = adPositionType;
  switch (adSizeType) {
    case AdSizeType::Banner:
      s.adSize = AdSize::Banner;
      break;
    case AdSizeType::MediumRectangle:
      s.adSize = AdSize::MediumRectangle;
      break;
    case AdSizeType::IABBanner:
      s.adSize = AdSize::IABBanner;
      break;
    case AdSizeType::Leaderboard:
      s.adSize = AdSize::Leaderboard;
      break;
    case AdSizeType::SmartBanner:
      s.adSize = AdSize::SmartBanner;
      break;
    default:
      break;  // an unknown size keeps the one there is
  }
}

// The banner lives in the static state, so it would stay after the component if it were not closed
// here.
void AdResidentBanner::OnDestroy() { Close(); }

void AdResidentBanner::Open() {
  State& s = S();
  if (s.bannerView) return;
  // A width of 0 counts as 1, which keeps the division below defined.
  const float width = static_cast<float>(std::max(1, Engine::Application::ScreenWidth()));
  const float ratio = static_cast<float>(Engine::Application::ScreenHeight()) / width;
  const bool edge = s.adPosition == AdPosition::Top || s.adPosition == AdPosition::Bottom;
  // With the default limit of 1.9, a 1080 by 1920 screen has ratio 1.78 and gets the banner, while
  // 1080 by 2400 has 2.22 and does not. Positions other than top and bottom skip this test.
  if (edge && ratio >= s.adShowCheckRate) return;
  UseGameTextsForSimulatedAds();
  s.bannerView = Network().CreateBanner(s.adUnitId, s.adSize, s.adPosition);
  s.bannerView->LoadAd(AdRequest{});
}

void AdResidentBanner::Close() {
  State& s = S();
  if (s.bannerView) s.bannerView->Destroy();
  s.bannerView = nullptr;
}

}  // namespace Tolvane
