// Switching the language while playing: every text of every page, the pages
// already visited and those not yet opened, and the banner, reads as after a
// fresh start in that language.
#include <gtest/gtest.h>

#include <map>

#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/UI/DrawList.h"
#include "GameSceneFixture.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Player/PlayerService.h"

using namespace Tolvane;

namespace {

using Texts = std::map<std::string, std::string>;

class LanguageFollow : public GameSceneFixture::GameScreens {
 protected:
  LanguageFollow() : GameScreens(false) {
    Engine::Ads::SetNetwork(std::make_unique<Engine::Ads::SimulatedAdNetwork>());
    PlayerService::EditName("Ayla");
    EquipService::Init();
    PlayerService::AddMoney(5000);
  }
  ~LanguageFollow() override { Engine::Ads::SetNetwork(nullptr); }

  // Every text drawn in the last frame, by object path.
  Texts Shown() {
    Texts out;
    for (const Engine::DrawCommand& command : Host().LastFrame().commands)
      if (const auto* text = std::get_if<Engine::DrawText>(&command))
        out[text->object] = Engine::DrawList::PlainText(*text);
    return out;
  }
  // The lobby with its banner, then each page it opens, then the settings.
  std::map<std::string, Texts> Tour() {
    std::map<std::string, Texts> pages;
    Host().StepSeconds(1);  // the banner has loaded
    pages["lobby"] = Shown();
    for (const char* button : {"buttonStart", "buttonJob", "buttonSkill", "buttonStore", "buttonQuest", "buttonItem",
                               "TopBar/btnGotoStroePage"}) {
      Host().Click(std::string("LobbyPage/") + button);
      Host().Step(2);
      pages[button] = Shown();
      Host().PressKey(Engine::Key::Escape);
      Host().StepSeconds(1);
    }
    Host().Click("LobbyPage/buttonSetting");
    Host().Step();
    pages["settings"] = Shown();
    Host().PressKey(Engine::Key::Escape);
    Host().Step();
    return pages;
  }
  // Clicks the settings' language button until `language` is chosen.
  void SwitchTo(Engine::SystemLanguage language) {
    Host().Click("LobbyPage/buttonSetting");
    for (int i = 0; i < 8 && Vexlo::VxLanguageManager::schema().languageType != language; ++i)
      Host().Click("Panels/SettingPanel/Box/btnLanguage");
    ASSERT_EQ(Vexlo::VxLanguageManager::schema().languageType, language);
    Host().PressKey(Engine::Key::Escape);
    Host().Step();
  }
};

}  // namespace

TEST_F(LanguageFollow, EveryPageReadsAsAFreshStartInTheChosenLanguage) {
  const auto languages = Vexlo::VxLanguageManager::useLanguageHashSet().Items();
  ASSERT_EQ(languages.size(), 7u);
  for (size_t i = 0; i < languages.size(); ++i) {
    const Engine::SystemLanguage target = languages[i], before = languages[(i + 1) % languages.size()];
    SCOPED_TRACE(Engine::SystemLanguageName(target));
    Vexlo::VxLanguageManager::SelectLanguage(target);
    Restart();
    const auto fresh = Tour();

    Vexlo::VxLanguageManager::SelectLanguage(before);
    Restart();
    Tour();  // every page built and seen in the other language
    SwitchTo(target);
    const auto switched = Tour();

    for (const auto& [page, texts] : fresh) {
      const Texts& now = switched.at(page);
      for (const auto& [path, text] : texts) {
        const auto it = now.find(path);
        EXPECT_TRUE(it != now.end() && it->second == text)
            << page << ": " << path << " reads \"" << (it == now.end() ? "(not shown)" : it->second)
            << "\", a fresh start reads \"" << text << "\"";
      }
    }
  }
}
