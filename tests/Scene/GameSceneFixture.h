#pragma once
// The game scene run headless by a test host, as a player meets it, on the
// real data. `Restart()` is a new start of the program on the same save: the
// services reload from the store and a fresh scene is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/TestHost.h"
#include "Scene/Game/GameScene.h"
#include "TestSupport.h"
#include "Tolvane/Ads/AdResidentBanner.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace GameSceneFixture {

// The real data's tables and texts in a test's own data folder, to change a
// table there (pictures and clips stay where they are: missing ones are
// drawn as nothing in the headless host).
inline void CopyRealTables(const TestSupport::DataFolder& data) {
  namespace fs = std::filesystem;
  for (const auto& file : fs::directory_iterator(fs::path(Engine::BuildInfo::SourceDataDir) / "Json"))
    fs::copy_file(file.path(), fs::path(data.Path()) / "Json" / file.path().filename(),
                  fs::copy_options::overwrite_existing);
}

class GameScreens : public ::testing::Test {
 protected:
  GameScreens() {
    Tolvane::AdResidentBanner::Reset();
    Build();
  }
  ~GameScreens() override { Tolvane::AdResidentBanner::Reset(); }
  // Builds nothing yet: the test prepares its data, then calls Build().
  explicit GameScreens(bool build) {
    Tolvane::AdResidentBanner::Reset();
    if (build) Build();
  }
  Engine::TestHost& Host() { return *host_; }
  void Build() {
    host_.reset();
    host_ = std::make_unique<Engine::TestHost>();
    Tolvane::Game::BuildGameScene(host_->GetScene());
    host_->Step(2);
  }
  void Restart() {
    host_.reset();
    Engine::Runtime::Restart();
    Build();
  }
  // A named player ("Ayla") whose root career is at `level`, the game started afresh.
  void RestartNamedAtLevel(int level) {
    Tolvane::PlayerService::EditName("Ayla");
    if (level > 1) Tolvane::CareerService::AddExp(Tolvane::TableManager::playerLvUp().Find(level).expTotal);
    Restart();
  }
  static std::string Text(const std::string& key) { return Vexlo::VxLanguageManager::GetLanguageText(key); }

 private:
  std::unique_ptr<Engine::TestHost> host_;
};

}  // namespace GameSceneFixture
