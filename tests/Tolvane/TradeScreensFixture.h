#pragma once
// The equipment, shop and store screens in a scene of their own, on the small
// game of ProgressionFixture with the real language texts: the shared
// panels, the audio manager, a home page to go back to, and the three pages.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Purchase/SimulatedStore.h"
#include "Engine/UI/Canvas.h"
#include "ProgressionFixture.h"
#include "Scene/Audio/AudioScene.h"
#include "Scene/Game/GameScene.h"
#include "Scene/Game/Pages/EquipPageBuilder.h"
#include "Scene/Game/Pages/ShopPageBuilder.h"
#include "Scene/Game/SharedPanels.h"
#include "Tolvane/Ads/AdResidentBanner.h"
#include "Tolvane/Ads/AdRewardBanner.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace TradeScreens {

class HomePage : public Vexlo::VxPage {
 protected:
  void OnStart() override { SetHomePageIsThis(); }
};

inline std::string RealLanguageTable() {
  std::ifstream in(std::string(Engine::BuildInfo::SourceDataDir) + "/Json/LanguageTable.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Screens : public ProgressionFixture::Game {
 protected:
  Screens() {
    data.Write("Json/LanguageTable", RealLanguageTable());
    data.Write("Json/StoreItemTableData",
               R"([{"shopItemId":1,"shopName":"pack_1","pointCount":60,"needUS":99},)"
               R"({"shopItemId":2,"shopName":"pack_2","index":1,"pointCount":700,"overRate":0.2,"needUS":999}])");
    auto network = std::make_unique<Engine::Ads::SimulatedAdNetwork>();
    ads = network.get();
    Engine::Ads::SetNetwork(std::move(network));
    auto shopfront = std::make_unique<Engine::Purchase::SimulatedStore>();
    purchases = shopfront.get();
    Engine::Purchase::SetProvider(std::move(shopfront));
    Tolvane::AdRewardBanner::Reset();
    Tolvane::AdResidentBanner::Reset();
  }
  ~Screens() override {
    Tolvane::AdRewardBanner::Reset();
    Tolvane::AdResidentBanner::Reset();
    Engine::Ads::SetNetwork(nullptr);
    Engine::Purchase::SetProvider(nullptr);
  }

  // Builds the scene and runs its first frame; the home page is shown.
  void Build() {
    Engine::Scene& scene = host.GetScene();
    {
      Engine::Scene::Loading loading(scene);
      Tolvane::SceneAudio::BuildAudioCtrl(scene);
      Tolvane::Game::GameBuild build{scene};
      Tolvane::Game::BuildSharedPanels(build);
      Engine::GameObject& home = scene.CreateUIObject("HomePage");
      home.AddComponent<Engine::Canvas>();
      home.AddComponent<HomePage>();
      Tolvane::Game::BuildEquipPage(build);
      Tolvane::Game::BuildShopPage(build);
      Tolvane::Game::BuildStorePage(build);
    }
    // The login page registers the message panel in the game; here the fixture does.
    host.Get<Vexlo::VxPanel>("Panels/MessagePanel").RegisterClosedPanel();
    host.Step();
  }
  void Open(const char* page) {
    Vexlo::VxPage::NextPage(page);
    host.Step(2);
  }
  std::string Text(const std::string& key) { return Vexlo::VxLanguageManager::GetLanguageText(key); }
  std::string Text(const std::string& key, const std::vector<Engine::FormatArg>& args) {
    return Vexlo::VxLanguageManager::GetLanguageTextArgs(key, args);
  }
  bool Shown(const std::string& path) {
    Engine::GameObject* o = host.GetScene().Find(path);
    return o && host.IsShown(path);
  }

  Engine::TestHost host;
  Engine::Ads::SimulatedAdNetwork* ads = nullptr;
  Engine::Purchase::SimulatedStore* purchases = nullptr;
};

}  // namespace TradeScreens
