// Escape over panels in the whole game: it closes the top panel as its cancel
// would and leaves the page where it is; only an Escape with nothing shown
// over the page steps back. The developers' overlay closes first of all.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Purchase/SimulatedStore.h"
#include "GameSceneFixture.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"

using namespace Tolvane;
using Engine::Key;

namespace {

class PanelKeys : public GameSceneFixture::GameScreens {
 protected:
  PanelKeys() : GameScreens(false) {
    PlayerService::EditName("Ayla");
    EquipService::Init();
    // A gun in the bag, for the gear page's question.
    for (const auto& row : TableManager::item().Rows())
      if (row->type == ItemType::Gun) {
        ItemService::Add(row->itemId, false);
        break;
      }
    PlayerService::AddMoney(100000);
    Build();
  }
  void Escape() {
    Host().PressKey(Key::Escape);
    Host().Step();
  }
};

struct PanelCase {
  const char* name;
  const char* button;  // on the lobby
  const char* page;    // a widget of the page it opens
  const char* opener;  // clicked on that page: opens the panel (none: a notice is opened)
  const char* panel;
};

}  // namespace

TEST_F(PanelKeys, EscapeClosesTheTopPanelFirstAndOnlyThenStepsBack) {
  const PanelCase cases[] = {
      {"the gear page's question", "LobbyPage/buttonItem", "EquipPage/btnBack",
       "EquipPage/ItemMenu/Viewport/Content/Item0", "Panels/EquipCheckPanel"},
      {"the shop's buy panel", "LobbyPage/buttonStore", "ShopPage/btnAds", "ShopPage/ItemMenu/Viewport/Content/Item0",
       "Panels/BuyPanel"},
      {"a notice", "LobbyPage/buttonStore", "ShopPage/btnAds", nullptr, "Panels/MessagePanel"},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Host().Click(c.button);
    Host().Step();
    ASSERT_TRUE(Host().IsShown(c.page));
    const int32_t coins = PlayerService::GetCoin();
    const int items = ItemService::Count();
    if (c.opener)
      Host().Click(c.opener);
    else
      Vexlo::VxPanel::OpenPanel({.panelName = "MessagePanel", .content = "330 crystals were added."});
    Host().Step();
    ASSERT_TRUE(Host().IsShown(c.panel));

    Escape();
    EXPECT_FALSE(Host().IsShown(c.panel));
    EXPECT_TRUE(Host().IsShown(c.page)) << "the page stays under a closed panel";
    EXPECT_FALSE(Host().IsShown("Panels/EquipBalloon"));
    EXPECT_EQ(PlayerService::GetCoin(), coins) << "cancelled, not confirmed";
    EXPECT_EQ(ItemService::Count(), items);
    EXPECT_EQ(EquipService::GetEquip(ItemType::Gun), nullptr);

    Escape();
    EXPECT_FALSE(Host().IsShown(c.page));
    EXPECT_TRUE(Host().IsShown("LobbyPage/buttonItem"));
  }
}

TEST_F(PanelKeys, TheDevelopersOverlayClosesBeforeAPanelOrPage) {
  if (!Engine::Application::IsDevelopmentBuild()) GTEST_SKIP() << "the overlay is in development builds only";
  Host().Click("LobbyPage/buttonStore");
  Host().Click("ShopPage/ItemMenu/Viewport/Content/Item0");
  Host().Step();
  ASSERT_TRUE(Host().IsShown("Panels/BuyPanel"));
  Host().PressKey(Key::F12);
  ASSERT_TRUE(Host().IsShown("DebugOverlay/PlayerSuper/btnEdit"));

  Escape();
  EXPECT_FALSE(Host().IsShown("DebugOverlay/PlayerSuper/btnEdit"));
  EXPECT_TRUE(Host().IsShown("Panels/BuyPanel"));
  Escape();
  EXPECT_FALSE(Host().IsShown("Panels/BuyPanel"));
  EXPECT_TRUE(Host().IsShown("ShopPage/btnAds"));
}
