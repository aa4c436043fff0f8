// The shop and store screens through the test host: tiers with the prices
// that are charged, refusals for too little money or diamonds, purchases, the
// advertisement button and its wait, and the diamond packages bought through
// the simulated store, each checked against the save after a restart.
#include "Engine/Store/SaveNotice.h"
#include "TestSupport.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Shop/PurchaseCredit.h"
#include "Tolvane/Shop/ShopPage.h"
#include "Tolvane/Shop/ShopService.h"
#include "Tolvane/Shop/StorePage.h"
#include "Tolvane/Table/TableManager.h"
#include "TradeScreensFixture.h"

using namespace Tolvane;

namespace {

constexpr const char* kList = "ShopPage/ItemMenu/Viewport/Content/";
constexpr const char* kBuy = "Panels/BuyPanel/Box/";
constexpr const char* kMessage = "Panels/MessagePanel/Box/";

class ShopScreen : public TradeScreens::Screens {
 protected:
  void SetUp() override {
    PlayerService::UpdateMoney(0);
    PlayerService::UpdateCoin(0);
    Build();
    Open("ShopPage");
  }
  std::string Row(int i) { return std::string(kList) + "Item" + std::to_string(i); }
  std::vector<int64_t> ShownIds() {
    std::vector<int64_t> ids;
    for (auto* item : host.Get<ItemMenu>("ShopPage/ItemMenu").ToArray())
      if (item->gameObject().ActiveInHierarchy()) ids.push_back(item->data()->itemId);
    return ids;
  }
  int RowOf(int64_t itemId) {
    const auto ids = ShownIds();
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == itemId) return static_cast<int>(i);
    ADD_FAILURE() << "no offer of " << itemId;
    return 0;
  }
  void Tier(const char* toggle) {
    host.Click(std::string("ShopPage/ShopTypeToggle/") + toggle);
    host.Step();
  }
  bool Played(const std::string& clip) {
    for (const auto& call : host.AudioCalls())
      if (call.kind == Engine::AudioCall::Kind::Play && call.clip.find(clip) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ShopScreen, OpensOnTheLowTierWithTheAmmunitionLastAndShowsChargedPrices) {
  const auto ids = ShownIds();
  ASSERT_EQ(ids, ShopService::GetItemIds(ShopType::Low));
  EXPECT_EQ(ids.back(), ShopService::ARMS_ITEM_ID);
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto& row = TableManager::item().Find(ids[i]);
    EXPECT_EQ(host.PlainTextOf(Row(static_cast<int>(i)) + "/txtPrice"),
              "$" + std::to_string(row.moneyBuy * row.lowItemLv));
  }
  // Mid tier: the diamond price times the tier level, at least one.
  Tier("ToggleMid");
  EXPECT_TRUE(Played("Sound/Button"));  // every tap on a tab sounds
  EXPECT_EQ(host.PlainTextOf(Row(RowOf(808001)) + "/txtPrice"), "\u25C6 6");
  EXPECT_EQ(host.PlainTextOf(Row(RowOf(808002)) + "/txtPrice"), "\u25C6 1");
}

TEST_F(ShopScreen, BuyPanelShowsWhatIsChargedAndDeliveredWithTheShopMusic) {
  Tier("ToggleHigh");
  host.Click(Row(RowOf(808001)));
  ASSERT_TRUE(Shown("Panels/BuyPanel/Box"));
  const std::string content = host.PlainTextOf(std::string(kBuy) + "txtContent");
  EXPECT_EQ(content.rfind(Text("shop_price_diamond", {9}), 0), 0u) << content;
  // The high tier triples the row's attack of 8.
  EXPECT_NE(content.find("24"), std::string::npos) << content;
  EXPECT_TRUE(Played("Music/Shop"));
  host.Click(std::string(kBuy) + "btnCancel");
  host.Step();
  // Still in the shop: its music goes on.
  EXPECT_TRUE(host.Get<Engine::AudioSource>("AudioCtrl/bgmShop").IsPlaying());
  EXPECT_FALSE(host.Get<Engine::AudioSource>("AudioCtrl/bgmLobby").IsPlaying());
}

TEST_F(ShopScreen, TheAmmunitionsCardShowsTheRoundsItSellsAndOnlyThePriceCharged) {
  host.Click(Row(RowOf(ShopService::ARMS_ITEM_ID)));
  ASSERT_TRUE(Shown("Panels/BuyPanel/Box"));
  const std::string content = host.PlainTextOf(std::string(kBuy) + "txtContent");
  const auto& row = TableManager::item().Find(ShopService::ARMS_ITEM_ID);
  EXPECT_EQ(content.find("+-"), std::string::npos) << content;
  // One price on the card: what is charged.
  const auto price = ShopService::PriceOf(row, ShopType::Low);
  EXPECT_EQ(content.rfind(Text("shop_price_money", {price.amount}), 0), 0u) << content;
  const std::string header = content.substr(content.find('\n') + 1, content.find('\r') - content.find('\n') - 1);
  EXPECT_EQ(header.find('$'), std::string::npos) << header;
  int rounds = 0;
  for (const auto& line : row.ItemAttributeList())
    if (line.itemAttributeId == 2) {
      ++rounds;
      EXPECT_NE(content.find(Engine::Format("+{0}", line.value)), std::string::npos) << content;
    }
  EXPECT_EQ(rounds, 1);
}

TEST_F(ShopScreen, TooLittleMoneyOrDiamondsSaysSoAndChangesNothing) {
  const auto before = ProgressionFixture::Snapshot();
  host.Click(Row(RowOf(808001)));  // $20 with none
  host.Click(std::string(kBuy) + "btnOK");
  host.Step();
  EXPECT_EQ(host.PlainTextOf(std::string(kMessage) + "txtContent"), Text("message_lack_money"));
  EXPECT_EQ(host.PlainTextOf(std::string(kMessage) + "txtTitle"), Text("message_title"));
  host.Click(std::string(kMessage) + "btnOK");
  Tier("ToggleMid");
  host.Click(Row(RowOf(808001)));  // 6 diamonds with none
  host.Click(std::string(kBuy) + "btnOK");
  host.Step();
  EXPECT_EQ(host.PlainTextOf(std::string(kMessage) + "txtContent"), Text("message_lack_diamond"));
  EXPECT_EQ(ProgressionFixture::Snapshot(), before);
  EXPECT_EQ(ShownIds(), ShopService::GetItemIds(ShopType::Mid));
}

TEST_F(ShopScreen, PurchaseRemovesTheOfferAtOnceButTheAmmunitionStays) {
  PlayerService::UpdateMoney(30);
  const size_t offers = ShownIds().size();
  host.Click(Row(RowOf(808001)));
  host.Click(std::string(kBuy) + "btnOK");
  host.Step();
  EXPECT_EQ(ShownIds().size(), offers - 1);
  EXPECT_EQ(PlayerService::GetMoney(), 10);
  EXPECT_TRUE(Played("Sound/Pay"));
  // The reward panel shows the item and where it went.
  ASSERT_TRUE(Shown("Panels/RewardPanel/Box"));
  EXPECT_EQ(host.PlainTextOf("Panels/RewardPanel/Box/tiles/tile0/txtAmount"), TableManager::item().Find(808001).Name());
  EXPECT_EQ(host.PlainTextOf("Panels/RewardPanel/Box/txtContent"), Text("ui_reward_to_gear"));
  EXPECT_FALSE(Shown("Panels/RewardPanel/Box/tiles/tile1"));
  host.Click("Panels/RewardPanel/Box/btnOK");
  host.Click(Row(RowOf(ShopService::ARMS_ITEM_ID)));
  host.Click(std::string(kBuy) + "btnOK");
  host.Step();
  EXPECT_EQ(ShownIds().size(), offers - 1);
  EXPECT_EQ(PlayerService::GetMoney(), 5);
  // Ammunition arrives as rounds into the stock.
  EXPECT_EQ(host.PlainTextOf("Panels/RewardPanel/Box/tiles/tile0/txtAmount"), "+50");
  host.Click("Panels/RewardPanel/Box/btnOK");

  Restart();
  EXPECT_EQ(PlayerService::GetMoney(), 5);
  EXPECT_NE(ItemService::FindByItemId(808001), nullptr);
  EXPECT_EQ(ItemService::FindByItemId(ShopService::ARMS_ITEM_ID)->magazine, 50);
  const auto low = ShopService::GetItemIds(ShopType::Low);
  EXPECT_EQ(std::count(low.begin(), low.end(), 808001), 0);
}

TEST_F(ShopScreen, AdvertisementButtonCreditsOnceThenWaits) {
  host.StepSeconds(1);  // the first advertisement loads
  EXPECT_EQ(host.PlainTextOf("ShopPage/btnAds/txtAds"), "+10");
  host.Click("ShopPage/btnAds");
  host.Step();
  EXPECT_EQ(PlayerService::GetCoin(), 10);
  EXPECT_TRUE(Shown("AdsLayer/RewardedAd"));
  EXPECT_EQ(host.PlainTextOf("ShopPage/btnAds/txtAds"), "59 sec");
  host.StepSeconds(5.5);
  host.Click("AdsLayer/RewardedAd/btnClose");
  host.Step();
  host.Click("ShopPage/btnAds");  // still waiting
  host.Step();
  EXPECT_EQ(PlayerService::GetCoin(), 10);
  EXPECT_FALSE(Shown("AdsLayer/RewardedAd"));
  host.StepSeconds(60);
  EXPECT_EQ(host.PlainTextOf("ShopPage/btnAds/txtAds"), "+10");
  Restart();
  EXPECT_EQ(PlayerService::GetCoin(), 10);
}

TEST_F(ShopScreen, AfterThreeNoFillsAPressCreditsAndTheNextPressShowsAFreshAdvertisement) {
  // The first advertisement has loaded; its replacement fails three times.
  host.StepSeconds(1);
  ads->Script({Engine::Ads::AdOutcome::NoFill, Engine::Ads::AdOutcome::NoFill, Engine::Ads::AdOutcome::NoFill});
  AdRewardBanner::CreateAndLoadRewardedAd();
  host.StepSeconds(5);
  ASSERT_FALSE(AdRewardBanner::IsLoaded());
  host.Click("ShopPage/btnAds");
  host.Step();
  EXPECT_EQ(PlayerService::GetCoin(), 10);  // credited whether or not one was shown
  EXPECT_FALSE(Shown("AdsLayer/RewardedAd"));
  host.StepSeconds(61);
  EXPECT_TRUE(AdRewardBanner::IsLoaded());
  host.Click("ShopPage/btnAds");
  host.Step();
  EXPECT_TRUE(Shown("AdsLayer/RewardedAd"));
  EXPECT_EQ(PlayerService::GetCoin(), 20);
  Restart();
  EXPECT_EQ(PlayerService::GetCoin(), 20);
}

class StoreScreen : public TradeScreens::Screens {
 protected:
  void SetUp() override {
    PlayerService::UpdateCoin(5);
    Build();
    Open("StorePage");
  }
  void Choose(int pack) {
    host.Click("StorePage/StoreMenu/Pack" + std::to_string(pack));
    host.Step();
  }
};

TEST_F(StoreScreen, PackagesShowTheirDiamondsPricesAndBonusBadges) {
  EXPECT_EQ(host.PlainTextOf("StorePage/StoreMenu/Pack0/txtPointCount"), "60");
  EXPECT_EQ(host.PlainTextOf("StorePage/StoreMenu/Pack0/btnPrice/txtNeedUS"), "$0.99");
  EXPECT_FALSE(host.ImageOf("StorePage/StoreMenu/Pack0/imgOverRate").Enabled());
  auto& badge = host.ImageOf("StorePage/StoreMenu/Pack1/imgOverRate");
  EXPECT_TRUE(badge.Enabled());
  EXPECT_EQ(badge.GetSprite().Path(), "Sprites/Percentage/20");
}

TEST_F(StoreScreen, ConfirmedPurchaseCreditsOnceAndSurvivesARestart) {
  Choose(1);
  ASSERT_TRUE(Shown("PurchaseLayer/PurchasePanel"));
  EXPECT_EQ(host.PlainTextOf("PurchaseLayer/PurchasePanel/Box/txtPrice"),
            Text("store_price_simulated", {std::string("$9.99")}));
  auto& confirm = host.Get<Engine::Button>("PurchaseLayer/PurchasePanel/Box/btnConfirm");
  confirm.Press();
  confirm.Press();  // a second click on the closing panel
  host.Step();
  EXPECT_EQ(PlayerService::GetCoin(), 705);
  // The credit shows in the reward panel: the diamonds and the store's line.
  EXPECT_EQ(host.PlainTextOf("Panels/RewardPanel/Box/txtContent"), Text("store_credited", {700}));
  EXPECT_EQ(host.PlainTextOf("Panels/RewardPanel/Box/tiles/tile0/txtAmount"), "+700");
  EXPECT_EQ(host.ImageOf("Panels/RewardPanel/Box/tiles/tile0/icon").GetSprite().Path(), "Sprites/UI/icon_diamond");
  Restart();
  EXPECT_EQ(PlayerService::GetCoin(), 705);
}

TEST_F(StoreScreen, CancelledOrFailedPurchaseCreditsNothingAndSaysSo) {
  const auto before = ProgressionFixture::Snapshot();
  Choose(0);
  host.Click("PurchaseLayer/PurchasePanel/Box/btnCancel");
  host.Step();
  EXPECT_EQ(host.PlainTextOf(std::string(kMessage) + "txtContent"), Text("store_cancelled"));
  host.Click(std::string(kMessage) + "btnOK");
  purchases->Script({Engine::Purchase::PurchaseOutcome::Decline});
  Choose(0);
  host.Click("PurchaseLayer/PurchasePanel/Box/btnConfirm");
  host.Step();
  EXPECT_EQ(host.PlainTextOf(std::string(kMessage) + "txtContent"),
            Text("store_failed", {std::string("Payment declined (simulated).")}));
  EXPECT_EQ(PlayerService::GetCoin(), 5);
  EXPECT_EQ(ProgressionFixture::Snapshot(), before);
}

}  // namespace

namespace {

// A purchase answered after the page that asked is gone (its scene ended)
// is still credited, and nothing is said on a screen that did not ask.
TEST_F(StoreScreen, APurchaseAnsweredAfterItsPageIsGoneIsCreditedSilently) {
  Choose(0);
  Engine::Destroy(host.GetScene().Find("StorePage"));
  host.Step();
  purchases->Confirm();
  host.Step();
  EXPECT_EQ(PlayerService::GetCoin(), 65);
  EXPECT_FALSE(Shown("Panels/MessagePanel"));
  Restart();
  EXPECT_EQ(PlayerService::GetCoin(), 65);
}

}  // namespace

TEST_F(ShopScreen, OffersTheWalletCannotPayAreLockedAndDimmedYetStillExplain) {
  PlayerService::UpdateMoney(10);
  host.Step();
  const auto ids = ShownIds();
  int locked = -1, payable = -1;
  for (size_t i = 0; i < ids.size(); ++i) {
    const int32_t price = ShopService::PriceOf(TableManager::item().Find(ids[i]), ShopType::Low).amount;
    const bool lockShown = host.IsShown(Row(static_cast<int>(i)) + "/lockMark");
    EXPECT_EQ(lockShown, price > 10) << ids[i] << " costs " << price;
    // Not colour alone: the lock is a shape, and the picture is dimmed with it.
    EXPECT_EQ(host.ImageOf(Row(static_cast<int>(i)) + "/imgIcon").GetColor().a < 1, price > 10) << ids[i];
    (price > 10 ? locked : payable) = static_cast<int>(i);
  }
  ASSERT_GE(locked, 0);
  ASSERT_GE(payable, 0);
  // A locked offer can still be pressed: buying it says why it cannot be had.
  host.Click(Row(locked));
  host.Click(std::string(kBuy) + "btnOK");
  host.Step();
  EXPECT_EQ(host.PlainTextOf(std::string(kMessage) + "txtContent"), Text("message_lack_money"));
  host.Click(std::string(kMessage) + "btnOK");
  // The locks follow the wallet.
  PlayerService::UpdateMoney(1000000);
  host.Step();
  EXPECT_FALSE(host.IsShown(Row(locked) + "/lockMark"));
}

namespace {

// A provider that reports one bought purchase as often as asked, as a store
// that re-delivers a transaction may.
class RepeatingProvider : public Engine::Purchase::PurchaseProvider {
 public:
  void Buy(const Engine::Purchase::Product& product, Engine::Purchase::PurchaseCallback done) override {
    const Engine::Purchase::PurchaseResult bought{Engine::Purchase::PurchaseState::Purchased, product.productId, "tx-1",
                                                  ""};
    done(bought);
    done(bought);
  }
  bool InProgress() const override { return false; }
  std::vector<Engine::Purchase::PurchaseResult> Unfinished() const override { return unfinished; }
  void Finish(const std::string& id) override {
    finished.push_back(id);
    std::erase_if(unfinished, [&](const auto& p) { return p.transactionId == id; });
  }
  std::vector<Engine::Purchase::PurchaseResult> unfinished;
  std::vector<std::string> finished;
};

TEST_F(StoreScreen, APurchaseTheProviderReportsTwiceIsCreditedOnceAndFinished) {
  auto owned = std::make_unique<RepeatingProvider>();
  RepeatingProvider* provider = owned.get();
  Engine::Purchase::SetProvider(std::move(owned));
  Choose(0);
  EXPECT_EQ(PlayerService::GetCoin(), 65);
  EXPECT_EQ(provider->finished, (std::vector<std::string>{"tx-1", "tx-1"}));
  // Delivered again at a start after it was credited: finished, not paid twice.
  provider->unfinished = {{Engine::Purchase::PurchaseState::Purchased, "pack_1", "tx-1", ""}};
  Restart();
  EXPECT_EQ(PurchaseCredit::CreditUnfinished(), 0);
  EXPECT_EQ(PlayerService::GetCoin(), 65);
  EXPECT_TRUE(provider->unfinished.empty());
  Engine::Purchase::SetProvider(nullptr);
}

TEST_F(StoreScreen, APurchaseConfirmedBeforeTheGameClosedIsCreditedAtTheNextStartWithANotice) {
  TestSupport::TempDir dir;
  purchases->UseJournal(dir.File("purchase-journal.json"));
  // The process dies between the store's confirmation and the game's credit:
  // the answer is never heard.
  Engine::Purchase::Provider().Buy({"pack_2", "700", "US$9.99"}, [](const Engine::Purchase::PurchaseResult&) {});
  host.Step();
  purchases->Confirm();
  EXPECT_EQ(PlayerService::GetCoin(), 5);

  auto restarted = std::make_unique<Engine::Purchase::SimulatedStore>();
  restarted->UseJournal(dir.File("purchase-journal.json"));
  Engine::Purchase::SetProvider(std::move(restarted));
  Restart();
  Engine::ForgetSaveNotices();
  EXPECT_EQ(PurchaseCredit::CreditUnfinished(), 700);
  EXPECT_EQ(PlayerService::GetCoin(), 705);
  ASSERT_EQ(Engine::SaveNoticeHistory().size(), 1u);
  EXPECT_EQ(Engine::SaveNoticeHistory()[0].text, Text("store_credited", {700}));
  // Credited once: neither the next start nor a third finds it again.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(PurchaseCredit::CreditUnfinished(), 0);
  }
  EXPECT_EQ(PlayerService::GetCoin(), 705);
  EXPECT_TRUE(Engine::Purchase::Provider().Unfinished().empty());
  Engine::ForgetSaveNotices();
}

}  // namespace
