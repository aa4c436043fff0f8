// The equipment, shop and store screens in the whole game scene on the real
// data: reached from the lobby, a purchase in the shop becomes an item on the
// equipment page, the advertisement pays, a package is bought, and all of it
// is there after a restart.
#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Core/Clock.h"
#include "Engine/Purchase/SimulatedStore.h"
#include "GameSceneFixture.h"
#include "TestSupport.h"
#include "Tolvane/Ads/AdRewardBanner.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"

using namespace Tolvane;

namespace {

class TradeInTheGame : public GameSceneFixture::GameScreens {
 protected:
  TradeInTheGame() : GameScreens(false) {
    Engine::Ads::SetNetwork(std::make_unique<Engine::Ads::SimulatedAdNetwork>());
    Engine::Purchase::SetProvider(std::make_unique<Engine::Purchase::SimulatedStore>());
    AdRewardBanner::Reset();
    PlayerService::EditName("Ayla");
    EquipService::Init();
    PlayerService::AddMoney(100000000);  // enough for any offer, the late roads' bundles too
    Build();
  }
  ~TradeInTheGame() override {
    AdRewardBanner::Reset();
    Engine::Ads::SetNetwork(nullptr);
    Engine::Purchase::SetProvider(nullptr);
  }
  int Rows(const char* menu) {
    int n = 0;
    for (auto* item : Host().Get<ItemMenu>(menu).ToArray()) n += item->gameObject().ActiveInHierarchy();
    return n;
  }
};

TEST_F(TradeInTheGame, BoughtInTheShopShownInTheGearAndKeptOverARestart) {
  Host().Click("LobbyPage/buttonItem");
  ASSERT_TRUE(Host().IsShown("EquipPage/btnBack"));
  EXPECT_EQ(Rows("EquipPage/ItemMenu"), 0);  // the starting weapon is equipped
  EXPECT_TRUE(Host().IsShown("EquipPage/txtEmpty"));
  Host().Click("EquipPage/btnBack");
  Host().Step();
  ASSERT_TRUE(Host().IsShown("LobbyPage/buttonStore"));

  Host().Click("LobbyPage/buttonStore");
  ASSERT_TRUE(Host().IsShown("ShopPage/btnAds"));
  EXPECT_EQ(Rows("ShopPage/ItemMenu"), 11);  // ten drawn offers and the ammunition
  // The first offer that is not the ammunition (which stays on sale).
  std::string offer;
  int64_t bought = 0;
  for (int i = 0; i < 11 && !bought; ++i) {
    offer = "ShopPage/ItemMenu/Viewport/Content/Item" + std::to_string(i);
    if (const int64_t id = Host().Get<ItemMenuItem>(offer).data()->itemId; id != 709001) bought = id;
  }
  Host().Click(offer);
  Host().Click("Panels/BuyPanel/Box/btnOK");
  Host().Step();
  EXPECT_EQ(Rows("ShopPage/ItemMenu"), 10);

  Host().StepSeconds(1);  // the first advertisement has loaded
  const int32_t coins = PlayerService::GetCoin();
  Host().Click("ShopPage/btnAds");
  Host().Step();
  EXPECT_TRUE(Host().IsShown("AdsLayer/RewardedAd"));
  EXPECT_EQ(PlayerService::GetCoin(), coins + 10);
  Host().StepSeconds(5.5);
  Host().Click("AdsLayer/RewardedAd/btnClose");
  Host().Click("ShopPage/btnBack");
  Host().Step();

  Host().Click("LobbyPage/TopBar/btnGotoStroePage");
  ASSERT_TRUE(Host().IsShown("StorePage/StoreMenu/Pack0"));
  Host().Click("StorePage/StoreMenu/Pack0");
  Host().Click("PurchaseLayer/PurchasePanel/Box/btnConfirm");
  Host().Step();
  EXPECT_EQ(PlayerService::GetCoin(), coins + 10 + 60);

  Restart();
  EXPECT_EQ(PlayerService::GetCoin(), coins + 70);
  EXPECT_NE(ItemService::FindByItemId(bought), nullptr);
  Host().Click("LobbyPage/buttonItem");
  EXPECT_EQ(Rows("EquipPage/ItemMenu"), 1);
}

}  // namespace

namespace {

TEST_F(TradeInTheGame, TheAdvertisementWaitGoesOnOverARestart) {
  const Engine::TimePoint start = Engine::Clock::FromUtc(2027, 1, 2, 12, 0, 0);
  Engine::Clock::Set(start);
  Host().Click("LobbyPage/buttonStore");
  Host().StepSeconds(1);
  const int32_t coins = PlayerService::GetCoin();
  Host().Click("ShopPage/btnAds");
  Host().StepSeconds(5.5);
  Host().Click("AdsLayer/RewardedAd/btnClose");
  EXPECT_EQ(PlayerService::GetCoin(), coins + 10);

  Engine::Clock::Set(start + std::chrono::seconds(20));
  Restart();
  Host().Click("LobbyPage/buttonStore");
  EXPECT_EQ(Host().PlainTextOf("ShopPage/btnAds/txtAds"), "39 sec");  // 40 s left, less the frames since
  Host().Click("ShopPage/btnAds");
  Host().Step();
  EXPECT_EQ(PlayerService::GetCoin(), coins + 10);

  Engine::Clock::Set(start + std::chrono::seconds(61));
  Restart();
  Host().Click("LobbyPage/buttonStore");
  EXPECT_EQ(Host().PlainTextOf("ShopPage/btnAds/txtAds"), "+10");

  // An unreadable stored wait is no wait, and the button works.
  TestSupport::store().Set("AdsWaitLocal", "{broken");
  Restart();
  Host().Click("LobbyPage/buttonStore");
  EXPECT_EQ(Host().PlainTextOf("ShopPage/btnAds/txtAds"), "+10");
  Host().Click("ShopPage/btnAds");
  Host().Step();
  EXPECT_EQ(PlayerService::GetCoin(), coins + 20);
}

}  // namespace
