// Pages and the navigation history, driven as a player would: pages shown on
// canvases, NextPage and BackPage from the screens, the Escape key.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;
using VexloTest::MakePage;

namespace {

// Counts its hooks; the home page makes itself the start of the history.
class CountingPage : public VxPage {
 public:
  int inits = 0, starts = 0, opens = 0, closes = 0, updates = 0;
  // Read in OnStart, so a test must set it before the first host step; Game and the button test do
  // so while the scene is still loading.
  bool home = false;

 protected:
  void OnInit() override { ++inits; }
  // Runs for hidden pages too: the lobby is created inactive, yet after one step it is already the
  // single entry of the history.
  void OnStart() override {
    ++starts;
    if (home) SetHomePageIsThis();
  }
  void OnOpen() override { ++opens; }
  void OnClose() override { ++closes; }
  void OnUpdate() override { ++updates; }
};

std::vector<std::string> Names(const std::vector<VxPage*>& pages) {
  std::vector<std::string> out;
  for (VxPage* p : pages) out.push_back(p->gameObject().Name());
  return out;
}

// Login shown at the start, the lobby the home page, map and fight hidden.
struct Game {
  Engine::TestHost host;
  CountingPage* login;
  CountingPage* lobby;
  CountingPage* map;
  CountingPage* fight;
  std::vector<std::string> events;

  // The loading scope closes before the first step, so all four pages and the home flag are in
  // place when the start hooks run. Both event handlers capture this, so a Game has to stay where
  // it was built.
  Game() {
    {
      Engine::Scene::Loading loading(host.GetScene());
      login = &MakePage<CountingPage>(host.GetScene(), "LoginPage", true);
      lobby = &MakePage<CountingPage>(host.GetScene(), "LobbyPage", false);
      lobby->home = true;
      map = &MakePage<CountingPage>(host.GetScene(), "MapPage", false);
      fight = &MakePage<CountingPage>(host.GetScene(), "FightPage", false);
    }
    // Subscribed before the first step so that an event raised by the start itself would be
    // recorded; the registration test relies on this when it expects an empty list.
    VxPage::openPageEvent() += [this](const std::string& n) { events.push_back("open:" + n); };
    VxPage::closePageEvent() += [this](const std::string& n) { events.push_back("close:" + n); };
    host.Step();
  }
  std::vector<std::string> History() const { return Names(VxPage::pageUseList()); }
};

}  // namespace

TEST(VxPage, RegistersAtCreationAndRunsTheStartHooks) {
  Game g;
  EXPECT_EQ(Names(VxPage::pageList()), (std::vector<std::string>{"LoginPage", "LobbyPage", "MapPage", "FightPage"}));
  EXPECT_EQ(g.History(), std::vector<std::string>{"LobbyPage"});
  EXPECT_EQ(VxPage::PageNameCurrent(), "LobbyPage");
  // Only the page shown at the start opens then, without touching the history.
  EXPECT_EQ(g.login->opens, 1);
  EXPECT_EQ(g.lobby->opens, 0);
  EXPECT_TRUE(g.events.empty());
  // Every page updates, shown or not.
  g.host.Step();
  EXPECT_GE(g.map->updates, 2);
  EXPECT_EQ(g.map->inits, 1);
}

TEST(VxPage, LoginToLobbyOpensTheHomeWithoutPushing) {
  Game g;
  // The lobby is already the top of the history although the login page is what is shown. NextPage
  // therefore closes the login page and opens the lobby without adding a second LobbyPage entry,
  // and the only event is the close.
  VxPage::NextPage("LobbyPage");
  EXPECT_FALSE(g.login->IsOpen());
  EXPECT_TRUE(g.lobby->IsOpen());
  EXPECT_EQ(g.History(), std::vector<std::string>{"LobbyPage"});
  EXPECT_EQ(g.events, std::vector<std::string>{"close:LoginPage"});
}

TEST(VxPage, HistoryCases) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // page names to go to; "<" a back step
    std::vector<std::string> history;
    std::string shown;
  };
  // The history is a stack that may hold a page twice. In the fourth case it grows from Lobby to
  // Lobby, Map, Fight, Lobby, and one back step removes just the last entry, leaving Lobby, Map,
  // Fight with the fight shown.
  const std::vector<Case> cases = {
      {"home only, back does nothing", {"LobbyPage", "<"}, {"LobbyPage"}, "LobbyPage"},
      {"lobby, map, back", {"LobbyPage", "MapPage", "<"}, {"LobbyPage"}, "LobbyPage"},
      {"a visit pushes again",
       {"LobbyPage", "MapPage", "FightPage", "LobbyPage"},
       {"LobbyPage", "MapPage", "FightPage", "LobbyPage"},
       "LobbyPage"},
      {"back from a second visit returns to the fight",
       {"LobbyPage", "MapPage", "FightPage", "LobbyPage", "<"},
       {"LobbyPage", "MapPage", "FightPage"},
       "FightPage"},
      {"back twice", {"LobbyPage", "MapPage", "FightPage", "<", "<"}, {"LobbyPage"}, "LobbyPage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The history and the page list are reached through static functions, so each case needs its
    // own Game to begin again from the lobby alone.
    Game g;
    for (const std::string& s : c.steps)
      if (s == "<")
        VxPage::BackPage();
      else
        VxPage::NextPage(s);
    EXPECT_EQ(g.History(), c.history);
    std::vector<std::string> shown;
    for (VxPage* p : VxPage::pageList())
      if (p->isPageActive()) shown.push_back(p->gameObject().Name());
    EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    EXPECT_EQ(VxPage::PageNameCurrent(), c.shown);
  }
}

TEST(VxPage, BackFromTheMapRaisesOneOpenAndOneClose) {
  Game g;
  VxPage::NextPage("LobbyPage");
  VxPage::NextPage("MapPage");
  g.events.clear();
  Engine::LogCapture log;
  VxPage::BackPage();
  EXPECT_EQ(g.events, (std::vector<std::string>{"close:MapPage", "open:LobbyPage"}));
  EXPECT_TRUE(log.Contains("back page, name = LobbyPage"));
  // With the lobby as the sole entry there is nothing to return to: the call logs and leaves the
  // home page open.
  VxPage::BackPage();
  EXPECT_TRUE(log.Contains("Can not back page."));
  EXPECT_TRUE(g.lobby->IsOpen());
}

TEST(VxPage, NextToTheCurrentPageDoesNothing) {
  Game g;
  VxPage::NextPage("LobbyPage");
  const int closes = g.lobby->closes, opens = g.lobby->opens;
  Engine::LogCapture log;
  VxPage::NextPage("LobbyPage");
  EXPECT_EQ(g.lobby->closes, closes);
  EXPECT_EQ(g.lobby->opens, opens);
  EXPECT_FALSE(log.Contains("go to page"));
}

TEST(VxPage, OpenOnTheTopEnablesWithoutAnEvent) {
  Game g;
  VxPage::NextPage("LobbyPage");
  // Closing does not pop the history, so the lobby is still the top when Open is called. Open then
  // runs OnOpen but raises no open event.
  g.lobby->Close();
  g.events.clear();
  const int opens = g.lobby->opens;
  g.lobby->Open();
  EXPECT_TRUE(g.lobby->IsOpen());
  EXPECT_EQ(g.lobby->opens, opens + 1);
  EXPECT_TRUE(g.events.empty());
}

TEST(VxPage, NextToTheHiddenTopOfTheHistoryOpensThatPage) {
  {
    // The map was shown over the lobby and closed by its own button: it is
    // still the top of the history, the lobby is what is shown.
    Game g;
    VxPage::NextPage("LobbyPage");
    // False keeps the lobby open underneath. After the map closes itself, the top of the history
    // and the page shown differ, so NextPage cannot treat a matching top name as already there: it
    // opens the map, closes the lobby and pushes nothing.
    VxPage::NextPage("MapPage", false);
    g.map->Close();
    VxPage::NextPage("MapPage");
    EXPECT_TRUE(g.map->IsOpen());
    EXPECT_FALSE(g.lobby->IsOpen());
    EXPECT_EQ(g.History(), (std::vector<std::string>{"LobbyPage", "MapPage"}));
  }
  {
    // Nothing shown at all: the map opens, nothing is closed.
    Game g;
    VxPage::NextPage("LobbyPage");
    VxPage::NextPage("MapPage");
    g.map->Close();
    VxPage::NextPage("MapPage");
    EXPECT_TRUE(g.map->IsOpen());
    EXPECT_EQ(g.History(), (std::vector<std::string>{"LobbyPage", "MapPage"}));
  }
}

TEST(VxPage, NextWithoutClosingLeavesThePreviousPageShown) {
  Game g;
  VxPage::NextPage("LobbyPage");
  VxPage::NextPage("MapPage", false);
  EXPECT_TRUE(g.lobby->IsOpen());
  EXPECT_TRUE(g.map->IsOpen());
}

TEST(VxPage, EscapeWithTwoPagesShownStepsBackOnce) {
  Game g;
  VxPage::NextPage("LobbyPage");
  VxPage::NextPage("MapPage");
  VxPage::NextPage("FightPage", false);  // map and fight shown
  ASSERT_EQ(g.History(), (std::vector<std::string>{"LobbyPage", "MapPage", "FightPage"}));
  // Baselines for one key press. The lobby stays hidden throughout, so its count shows how many
  // updates a page gets that did not handle the key, and the fight page is compared with it
  // instead of with a fixed number.
  const int mapUpdates = g.map->updates, fightUpdates = g.fight->updates, lobbyUpdates = g.lobby->updates;
  Engine::LogCapture log;
  g.host.PressKey(Engine::Key::Escape);
  EXPECT_EQ(g.History(), (std::vector<std::string>{"LobbyPage", "MapPage"}));
  // The warning names the page returned to, not the one being closed.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning), std::vector<std::string>{"BackPage() name = MapPage"});
  // The map (first shown page in the frame) made the step and skipped its
  // update; the fight page was hidden by the step before its turn came, so
  // it updated, like the hidden lobby.
  EXPECT_EQ(g.map->updates, mapUpdates);
  EXPECT_GE(g.lobby->updates - lobbyUpdates, 1);
  EXPECT_EQ(g.fight->updates - fightUpdates, g.lobby->updates - lobbyUpdates);
  EXPECT_TRUE(g.map->IsOpen());
}

TEST(VxPage, OneEscapeStepsBackOnceWhenThePageItReopensUpdatesLaterInTheFrame) {
  Game g;
  VxPage::NextPage("LobbyPage");
  VxPage::NextPage("FightPage");
  VxPage::NextPage("MapPage");  // the map updates before the fight in every frame
  ASSERT_EQ(g.History(), (std::vector<std::string>{"LobbyPage", "FightPage", "MapPage"}));
  // The map handles the key first and reopens the fight page, whose own update follows in the same
  // frame. Were the key acted on twice, the history would shrink to LobbyPage alone instead of
  // LobbyPage, FightPage.
  g.host.PressKey(Engine::Key::Escape);
  EXPECT_EQ(g.History(), (std::vector<std::string>{"LobbyPage", "FightPage"}));
  EXPECT_TRUE(g.fight->IsOpen());
  EXPECT_FALSE(g.map->IsOpen());
}

TEST(VxPage, ErrorsOfUnknownNamesAndAMissingHome) {
  Engine::TestHost host;
  CountingPage* lone;
  {
    Engine::Scene::Loading loading(host.GetScene());
    // Home stays false, so no page starts the history, and Open throws before OnOpen is reached.
    lone = &MakePage<CountingPage>(host.GetScene(), "LonePage", false);
  }
  host.Step();
  try {
    lone->Open();
    FAIL() << "opened without a home page";
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Please set SetHomePageIsThis() to the start page on OnStart()");
  }
  EXPECT_EQ(lone->opens, 0);
  try {
    VxPage::NextPage("NoPage");
    FAIL();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(),
                 "Can not find page object,Confirmation page cannot use Awake(), Please use OnInit() instead of "
                 "Awake(), objectName = NoPage");
  }
}

TEST(VxPage, ASceneBuiltAgainStartsWithFreshNavigation) {
  {
    Game first;
    VxPage::NextPage("LobbyPage");
    VxPage::NextPage("MapPage");
  }
  Game second;  // the same names register again; nothing of the first remains
  // Four and not eight: the pages of the first Game left the static list when its block ended, and
  // its history of LobbyPage, MapPage went too.
  EXPECT_EQ(VxPage::pageList().size(), 4u);
  EXPECT_EQ(second.History(), std::vector<std::string>{"LobbyPage"});
  VxPage::NextPage("MapPage");
  EXPECT_TRUE(second.map->IsOpen());
}

TEST(VxPage, APageWithoutACanvasIsRefusedAndNeverRegistered) {
  // With throwOnErrors off, the error is collected in the scene, so the refusal can be read from
  // Errors() after the step.
  Engine::TestHost host({.throwOnErrors = false});
  {
    Engine::Scene::Loading loading(host.GetScene());
    host.GetScene().CreateUIObject("BarePage").AddComponent<CountingPage>();
  }
  host.Step();
  ASSERT_EQ(host.GetScene().Errors().size(), 1u);
  EXPECT_NE(host.GetScene().Errors()[0].find("A page needs a Canvas on its own object, objectName = BarePage"),
            std::string::npos);
  EXPECT_TRUE(VxPage::pageList().empty());
  EXPECT_THROW(VxPage::NextPage("BarePage"), Engine::Error);
}

TEST(VxPage, AButtonToAnUnknownPageIsLoggedWithItsPathAndTheFrameGoesOn) {
  Engine::TestHost host({.throwOnErrors = false});
  CountingPage* lobby;
  {
    Engine::Scene::Loading loading(host.GetScene());
    lobby = &MakePage<CountingPage>(host.GetScene(), "LobbyPage", true);
    lobby->home = true;
    Engine::GameObject& b = VexloTest::MakeHitBox(host.GetScene(), "btnShop", lobby->gameObject(), 100, 100);
    // NextPage throws inside the click handler. The exception is caught before it reaches the test
    // and recorded with the path of the clicked object, so the click below returns normally.
    b.AddComponent<Engine::Button>().onClick += [] { VxPage::NextPage("ShopPage"); };
  }
  host.Step();
  host.Click("LobbyPage/btnShop");
  ASSERT_EQ(host.GetScene().Errors().size(), 1u);
  const std::string& error = host.GetScene().Errors()[0];
  EXPECT_NE(error.find("LobbyPage/btnShop"), std::string::npos) << error;
  EXPECT_NE(error.find("objectName = ShopPage"), std::string::npos) << error;
  // Read after the failed click, so the exact increase by one shows that the next frame ran the
  // page's update as usual.
  const int updates = lobby->updates;
  host.Step();
  EXPECT_EQ(lobby->updates, updates + 1);
  EXPECT_EQ(Names(VxPage::pageUseList()), std::vector<std::string>{"LobbyPage"});
}

TEST(VxPage, APageMayTakeTheBackKeyItself) {
  // The fight page asks before leaving: the back key opens its question instead of stepping back.
  class AskingPage : public CountingPage {
   public:
    int asked = 0;

   protected:
    // Returning true claims the key, so the page's default step back is skipped and the history
    // keeps both entries.
    bool OnBackKey() override {
      ++asked;
      return true;
    }
  };
  Engine::TestHost host;
  CountingPage* lobby;
  AskingPage* fight;
  {
    Engine::Scene::Loading loading(host.GetScene());
    lobby = &MakePage<CountingPage>(host.GetScene(), "LobbyPage", true);
    lobby->home = true;
    fight = &MakePage<AskingPage>(host.GetScene(), "FightPage", false);
  }
  host.Step();
  VxPage::NextPage("FightPage");
  host.PressKey(Engine::Key::Escape);
  EXPECT_EQ(fight->asked, 1);
  EXPECT_TRUE(fight->IsOpen());
  EXPECT_EQ(Names(VxPage::pageUseList()), (std::vector<std::string>{"LobbyPage", "FightPage"}));
}
