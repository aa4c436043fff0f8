// One-time prompts: registration, the queue of prompts, the do-not-remind
// switch stored in the save, and language support.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "TestSupport.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelPrompt.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

// The numeric value becomes the prompt id: FirstWalk opens prompt 5.
enum class Hint { None = 0, FirstWalk = 5 };

struct PromptScreen {
  Engine::TestHost host;
  VxPanelPrompt* prompt;

  PromptScreen() {
    Engine::Scene& scene = host.GetScene();
    {
      // The panel's parts are wired while the scene loads, so they are set before the step below
      // runs the first frame.
      Engine::Scene::Loading loading(scene);
      Engine::GameObject& page = EngineTest::MakeCanvas(scene, "LobbyPage");
      Engine::GameObject& root = EngineTest::MakeBox(scene, "PromptPanel", page, 0, 0, 1080, 1920);
      prompt = &root.AddComponent<VxPanelPrompt>();
      prompt->isStartClosePanel = true;
      prompt->txtTitle = &EngineTest::MakeLabel(scene, "txtTitle", root, 100, 1200, 880, 100, "");
      prompt->txtContent = &EngineTest::MakeLabel(scene, "txtContent", root, 100, 900, 880, 300, "");
      Engine::GameObject& ok = VexloTest::MakeHitBox(scene, "btnOK", root, 600, 500, 300, 120);
      prompt->btnOK = &ok.AddComponent<Engine::Button>();
      Engine::GameObject& sw = VexloTest::MakeHitBox(scene, "toggleNotRemind", root, 100, 700, 120, 120);
      prompt->toggle = &sw.AddComponent<VxToggleColor>();
      prompt->txtNotRemind = &EngineTest::MakeLabel(scene, "txtNotRemind", root, 240, 700, 500, 120, "not_remind");
    }
    host.Step();
  }
  std::string Title() { return host.TextOf("LobbyPage/PromptPanel/txtTitle"); }
  bool Showing() { return VxPanel::CheckOpenPanel("PromptPanel"); }
};

}  // namespace

TEST(VxPanelPrompt, PromptsQueueAndTheSwitchSilencesTheShownOne) {
  PromptScreen s;
  VxPanelPrompt::SetPrompt(std::vector<PromptTableData>{{1, "Welcome", "Tap start."}, {2, "Map", "Pick a road."}});
  s.prompt->Open(1);
  // The second prompt waits: the first stays on screen with its id current until OK is pressed,
  // and that press brings up the next one.
  s.prompt->Open(2);
  EXPECT_EQ(s.Title(), "Welcome");
  EXPECT_EQ(s.prompt->promptNowId(), 1);
  s.host.Click("LobbyPage/PromptPanel/btnOK");
  EXPECT_EQ(s.Title(), "Map");
  EXPECT_EQ(s.prompt->promptNowId(), 2);
  EXPECT_FALSE(s.prompt->toggle->IsOn());  // off at every opening
  // Prompt 2 is the one on screen, so only it is silenced. It is stored with isClose true under
  // the schema name and its id, while prompt 1 keeps isClose false and can open again.
  s.host.Click("LobbyPage/PromptPanel/toggleNotRemind");
  s.host.Click("LobbyPage/PromptPanel/btnOK");
  EXPECT_FALSE(s.Showing());
  EXPECT_EQ(TestSupport::store().Get("VxPanelPromptSchema:2"),
            R"({"promptId":2,"title":"Map","content":"Pick a road.","isClose":true})");
  EXPECT_FALSE(VxPanelPrompt::promptSet().Find(1)->isClose);
  s.prompt->Open(2);
  EXPECT_FALSE(s.Showing());
  s.prompt->Open(1);
  EXPECT_TRUE(s.Showing());
  EXPECT_FALSE(s.prompt->toggle->IsOn());
}

TEST(VxPanelPrompt, SwitchingBackOffBeforeClosingKeepsThePrompt) {
  PromptScreen s;
  VxPanelPrompt::SetPrompt({1, "Welcome", "Tap start."});
  s.prompt->Open(1);
  s.host.Click("LobbyPage/PromptPanel/toggleNotRemind");
  // The second click returns the switch to off, so the state at closing counts, not that it was
  // touched.
  s.host.Click("LobbyPage/PromptPanel/toggleNotRemind");
  s.host.Click("LobbyPage/PromptPanel/btnOK");
  s.prompt->Open(1);
  EXPECT_TRUE(s.Showing());
}

TEST(VxPanelPrompt, RegisteringAgainKeepsTheSilenceAndSurvivesARestart) {
  {
    PromptScreen s;
    VxPanelPrompt::SetPrompt({3, "Old", "Old text"});
    s.prompt->Open(3);
    s.host.Click("LobbyPage/PromptPanel/toggleNotRemind");
    // OK has not been pressed, yet the silence set by the click is already in force. Registering
    // id 3 again replaces the texts and carries isClose over.
    VxPanelPrompt::SetPrompt({3, "New", "New text"});
    EXPECT_TRUE(VxPanelPrompt::promptSet().Find(3)->isClose);
    EXPECT_EQ(VxPanelPrompt::promptSet().Find(3)->title, "New");
  }
  // The first screen is destroyed at the end of its block, but the saved records remain, so prompt
  // 3 is still silenced.
  PromptScreen again;  // loads the stored prompts
  again.prompt->Open(3);
  EXPECT_FALSE(again.Showing());
  // Passing false lifts the silence from prompt 3; the title then shows that the second
  // registration was the one saved.
  VxPanelPrompt::SetAllSwitch(false);
  again.prompt->Open(3);
  EXPECT_TRUE(again.Showing());
  EXPECT_EQ(again.Title(), "New");
}

TEST(VxPanelPrompt, OpenByEnumerationAndUnknownIds) {
  PromptScreen s;
  VxPanelPrompt::SetPrompt(Hint::FirstWalk, "Walk", "Choose a distance.");
  VxPanelPrompt::OpenPanel("PromptPanel", Hint::FirstWalk);
  EXPECT_EQ(s.prompt->promptNowId(), 5);
  EXPECT_EQ(s.Title(), "Walk");
  s.host.Click("LobbyPage/PromptPanel/btnOK");
  Engine::LogCapture log;
  // The panel was closed just before, so nothing shown means the unknown id opened nothing. It is
  // only logged, whereas an unknown panel name throws.
  s.prompt->Open(42);
  EXPECT_FALSE(s.Showing());
  EXPECT_TRUE(log.Contains("Can not find prompt, promptId = 42"));
  EXPECT_THROW(VxPanelPrompt::OpenPanel("NoPanel", Hint::FirstWalk), Engine::Error);
}

TEST(VxPanelPrompt, LanguageSupportLooksTextsUp) {
  // Declared ahead of the screen, so the table is written before the screen is built and the
  // folder outlives it.
  TestSupport::DataFolder data;
  data.Write("Json/LanguageTable",
             R"([{"textKey":"not_remind","en_us":"Do not remind me","ja_jp":"今後表示しない"},
                 {"textKey":"hint_title","en_us":"Hint","ja_jp":"ヒント"},
                 {"textKey":"hint_body","en_us":"Tap to walk.","ja_jp":"タップして歩く。"}])");
  PromptScreen s;
  s.prompt->SetSupportLanguages();
  EXPECT_EQ(s.host.TextOf("LobbyPage/PromptPanel/txtNotRemind"), "Do not remind me");
  // With language support on, title and content are keys: hint_title shows as Hint.
  VxPanelPrompt::SetPrompt({1, "hint_title", "hint_body"});
  s.prompt->Open(1);
  EXPECT_EQ(s.Title(), "Hint");
  // Changing the language rewrites a label that is already set, with no new call on the panel.
  VxLanguageManager::SelectLanguage(Engine::SystemLanguage::Japanese);
  EXPECT_EQ(s.host.TextOf("LobbyPage/PromptPanel/txtNotRemind"), "今後表示しない");
}
