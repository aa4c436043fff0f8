#include "Tolvane/Ads/SimulatedAdTexts.h"

#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Core/Runtime.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

namespace {

void PutTexts();

// The words follow a change of language; the manager's callbacks live for the
// run, so this registers once per run.
struct FollowLanguage {
  FollowLanguage() {
    Vexlo::VxLanguageManager::RegisterChangeLanguage([] { PutTexts(); });
  }
};

void PutTexts() {
  Engine::Ads::SimulatedAdNetwork* simulated = Engine::Ads::Simulation();
  if (!simulated) return;
  using Vexlo::VxLanguageManager;
  Engine::Ads::SimulatedAdTexts& t = simulated->texts;
  t.title = VxLanguageManager::GetLanguageText("ui_ads_title");
  // The seconds are put in by the network: the placeholder is kept.
  t.rewardIn = VxLanguageManager::GetLanguageTextArgs("ads_reward_in", {std::string("{0}")});
  t.rewardEarned = VxLanguageManager::GetLanguageText("ui_ads_earned");
  t.close = VxLanguageManager::GetLanguageText("ui_ads_close");
  t.banner = VxLanguageManager::GetLanguageText("ui_ads_banner");
}

}  // namespace

void UseGameTextsForSimulatedAds() {
  static Engine::Lazy<FollowLanguage> follow;
  follow.Get();
  PutTexts();
}

}  // namespace Tolvane
