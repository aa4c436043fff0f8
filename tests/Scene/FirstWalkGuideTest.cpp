// The first-walk guide as a new player meets it: the pointer at Walk, Start
// Walking and the result, each still pressable through it; shown once across
// restarts; dismissed for good; taken up again after a restart mid-way.
#include <string>

#include "GameSceneFixture.h"
#include "Scene/Fight/FightingPage.h"
#include "Tolvane/Lobby/FirstWalkGuide.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

using namespace Tolvane;

namespace {

class Guide : public GameSceneFixture::GameScreens {
 protected:
  Guide() : GameScreens(false) { Vexlo::VxRand::Seed(20270102); }
  bool PointerShown() { return Host().IsShown("Guide/pointer"); }
  std::string Hint() { return Host().PlainTextOf("Guide/pointer/bubble/txtHint"); }
  static std::string Shown() { return Vexlo::VxPage::PageNameCurrent(); }
  void NameAndEnter() {
    Host().Type("LoginPage/inName", "Ayla");
    Host().Click("LoginPage/btnLogin");
    Host().Step();
  }
  bool WatchToEnd() {
    auto& page = Host().Get<Fight::FightingPage>("FightingPage");
    for (int i = 0; i < 1200 && !page.EndMessageShown(); ++i) Host().StepSeconds(0.5);
    return page.EndMessageShown();
  }
};

}  // namespace

TEST_F(Guide, PointsAtWalkStartAndTheResultWithoutBlockingThemAndNeverReturns) {
  Build();
  EXPECT_FALSE(PointerShown());  // not before the name
  NameAndEnter();
  ASSERT_EQ(Shown(), "LobbyPage");
  ASSERT_TRUE(PointerShown());
  EXPECT_EQ(Hint(), Text("ui_guide_walk"));
  // The tap reaches the button under the guide (Click checks what the pointer hits).
  Host().Click("LobbyPage/buttonStart");
  ASSERT_EQ(Shown(), "MapPage");
  EXPECT_EQ(Hint(), Text("ui_guide_start"));
  Host().Get<Vexlo::VxScrollbar>("MapPage/scrollbarMoveEnd").SetScrollPoint(1);
  Host().Click("MapPage/btnStart");
  ASSERT_EQ(Shown(), "FightingPage");
  EXPECT_FALSE(PointerShown());  // nothing to point at while the walk runs
  ASSERT_TRUE(WatchToEnd());
  Host().Step();
  ASSERT_TRUE(PointerShown());
  EXPECT_EQ(Hint(), Text("ui_guide_result"));
  Host().Click("Panels/WalkResultPanel/Box/btnOK");
  EXPECT_EQ(Shown(), "LobbyPage");
  EXPECT_FALSE(PointerShown());
  EXPECT_TRUE(FirstWalkGuide::IsDone());
  Restart();
  EXPECT_FALSE(PointerShown());
  EXPECT_EQ(FirstWalkGuide::Step(), GuideStep::None);
}

TEST_F(Guide, ARestartMidWayStartsItAgainAndDismissingEndsItForGood) {
  Build();
  NameAndEnter();
  Host().Click("LobbyPage/buttonStart");
  ASSERT_EQ(FirstWalkGuide::Step(), GuideStep::StartWalking);
  Restart();  // the game starts in the lobby: the guide takes up its first step
  ASSERT_TRUE(PointerShown());
  EXPECT_EQ(Hint(), Text("ui_guide_walk"));
  Host().Click("Guide/pointer/bubble/btnDismiss");
  Host().Step();
  EXPECT_FALSE(PointerShown());
  Host().Click("LobbyPage/buttonStart");
  EXPECT_FALSE(PointerShown());
  Restart();
  EXPECT_FALSE(PointerShown());
}

TEST_F(Guide, APlayerNamedBeforeNeverSeesIt) {
  Tolvane::PlayerService::EditName("Ayla");  // a named save that never stored the guide
  Build();
  EXPECT_FALSE(PointerShown());
  Host().Click("LobbyPage/buttonStart");
  EXPECT_FALSE(PointerShown());
}
