// The keyboard through the whole game: Tab and the arrows move a visible ring
// through the controls of what is on top, Enter presses the one in focus or
// confirms the top panel, the distance slider moves with Left and Right, and
// a press of the pointer hides the ring.
#include <gtest/gtest.h>

#include "Engine/UI/DrawList.h"
#include "GameSceneFixture.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Stageworks/2D/Focus/VxKeyboardFocus.h"

using namespace Tolvane;
using Engine::Key;

namespace {

class Keyboard : public GameSceneFixture::GameScreens {
 protected:
  Keyboard() : GameScreens(false) {
    PlayerService::EditName("Ayla");
    EquipService::Init();
    // Enough of both currencies for any offer the day's draw puts first (the
    // late bundles cost far more than a first walk earns), so Enter buys.
    PlayerService::AddMoney(1000000000);
    PlayerService::AddCoin(1000000);
    Build();
  }
  Vexlo::VxKeyboardFocus& Focus() { return Host().Get<Vexlo::VxKeyboardFocus>("KeyboardFocus"); }
  std::string Focused() {
    Engine::GameObject* f = Focus().Focused();
    return f ? f->Path() : "";
  }
  void Tab(bool back = false) {
    if (back) Host().HoldKey(Key::LeftShift);
    Host().PressKey(Key::Tab);
    if (back) Host().ReleaseKey(Key::LeftShift);
    Host().Step();
  }
  void Key(Engine::Key key) {
    Host().PressKey(key);
    Host().Step();
  }
  // Tabs until `path` is in focus; false when it never comes.
  bool TabTo(const std::string& path) {
    for (int i = 0; i < 40 && Focused() != path; ++i) Tab();
    return Focused() == path;
  }
};

}  // namespace

TEST_F(Keyboard, TabWalksTheLobbyInReadingOrderWithTheRingAroundTheFocus) {
  EXPECT_FALSE(Host().IsShown("KeyboardFocus/Ring"));
  Tab();
  const std::string first = Focused();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first.starts_with("LobbyPage/TopBar")) << first;  // the top bar comes first
  // The ring frames the control in focus.
  ASSERT_TRUE(Host().IsShown("KeyboardFocus/Ring"));
  const Engine::Rect ring = Host().Find("KeyboardFocus/Ring").rectTransform()->WorldRect();
  const Engine::Rect control = Focus().Focused()->rectTransform()->WorldRect();
  EXPECT_LT(ring.x, control.x);
  EXPECT_GT(ring.x + ring.width, control.x + control.width);
  EXPECT_NE(Host().LastFrame().FindImage("KeyboardFocus/Ring/Top"), nullptr);

  ASSERT_TRUE(TabTo("LobbyPage/buttonStart"));
  Tab();
  EXPECT_EQ(Focused(), "LobbyPage/buttonJob");  // Walk, then the row below from its left
  Tab();
  EXPECT_EQ(Focused(), "LobbyPage/buttonSkill");
  Tab(true);
  EXPECT_EQ(Focused(), "LobbyPage/buttonJob");

  // The arrows go to the nearest control that way.
  Key(Key::RightArrow);
  EXPECT_EQ(Focused(), "LobbyPage/buttonSkill");
  Key(Key::DownArrow);
  EXPECT_EQ(Focused(), "LobbyPage/buttonQuest");
  Key(Key::LeftArrow);
  EXPECT_EQ(Focused(), "LobbyPage/buttonItem");
  Key(Key::UpArrow);
  EXPECT_EQ(Focused(), "LobbyPage/buttonJob");

  // Enter presses it; the new page's controls take over.
  Key(Key::Return);
  ASSERT_TRUE(Host().IsShown("CareerPage/nowMenu"));
  EXPECT_EQ(Focused(), "");
  Tab();
  EXPECT_TRUE(Focused().starts_with("CareerPage/")) << Focused();

  // A press of the pointer puts the ring away.
  Host().ClickAt({5, 5});
  Host().Step();
  EXPECT_FALSE(Host().IsShown("KeyboardFocus/Ring"));
}

TEST_F(Keyboard, APanelKeepsTheFocusAndEnterConfirmsItsDefaultButton) {
  Host().Click("LobbyPage/buttonSetting");
  Host().Step();
  ASSERT_TRUE(Host().IsShown("Panels/SettingPanel/Box/btnLanguage"));
  for (int i = 0; i < 12; ++i) {
    Tab();
    EXPECT_TRUE(Focused().starts_with("Panels/SettingPanel/")) << Focused();
  }
  Host().PressKey(Key::Escape);
  Host().Step();
  EXPECT_FALSE(Host().IsShown("Panels/SettingPanel"));

  // The shop's buy panel: Enter with nothing in focus buys (whichever offer
  // the day's draw put first, so the player can pay for any).
  PlayerService::AddMoney(10000000);
  PlayerService::AddCoin(100000);
  Host().Click("LobbyPage/buttonStore");
  Host().Click("ShopPage/ItemMenu/Viewport/Content/Item0");
  Host().Step();
  ASSERT_TRUE(Host().IsShown("Panels/BuyPanel"));
  const int items = ItemService::Count();
  const int32_t money = PlayerService::GetMoney(), coins = PlayerService::GetCoin();
  Key(Key::KeypadEnter);
  EXPECT_FALSE(Host().IsShown("Panels/BuyPanel"));
  EXPECT_TRUE(ItemService::Count() > items || PlayerService::GetMoney() < money || PlayerService::GetCoin() < coins);
  EXPECT_TRUE(Host().IsShown("ShopPage/btnAds"));
}

TEST_F(Keyboard, TheDistanceSliderMovesWithLeftAndRight) {
  Host().Click("LobbyPage/buttonStart");
  ASSERT_TRUE(Host().IsShown("MapPage/btnStart"));
  ASSERT_TRUE(TabTo("MapPage/scrollbarMoveEnd"));
  const std::string before = Host().PlainTextOf("MapPage/txtScrollbarValue");
  ASSERT_EQ(before, "1~10km");
  Key(Key::RightArrow);
  EXPECT_EQ(Host().PlainTextOf("MapPage/txtScrollbarValue"), "1~11km");
  EXPECT_EQ(Focused(), "MapPage/scrollbarMoveEnd");  // the slider keeps the focus
  Key(Key::LeftArrow);
  Key(Key::LeftArrow);
  EXPECT_EQ(Host().PlainTextOf("MapPage/txtScrollbarValue"), "1~9km");
}
