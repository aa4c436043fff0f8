// The shop: the daily draw of 31 offers, prices by tier, delivery and the
// ammunition that can be bought again and again.
#include <gtest/gtest.h>

#include <map>

#include "ProgressionFixture.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Shop/ShopService.h"

using namespace Tolvane;
using ProgressionFixture::ErrorOf;
using ProgressionFixture::Game;
using ProgressionFixture::Snapshot;
using TestSupport::store;

namespace {
// Twelve helmets sold in every tier besides the fixture's items.
std::string ManyItems() {
  std::string rows = std::string(ProgressionFixture::kItems);
  rows.pop_back();  // the closing bracket
  for (int i = 10; i < 22; ++i)
    rows += R"(,{"itemId":1010)" + std::to_string(i) +
            R"(,"type":1,"moneyBuy":2,"diamondBuy":1,"lowItemLv":1,"midItemLv":2,"hiItemLv":3,)"
            R"("itemAttributeIds":[8],"itemAttributeIValues":[1]})";
  return rows + "]";
}

class Shop : public Game {
 protected:
  static std::map<ShopType, size_t> Tiers() {
    std::map<ShopType, size_t> out;
    for (const auto& offer : ShopService::shopSet().ToArray()) ++out[offer->shopType];
    return out;
  }
  // The display item the shop page passes: the row's lines unscaled, magazine -1.
  static ItemSchema Shown(int64_t itemId) {
    ItemSchema item;
    item.itemId = itemId;
    item.attributeList = TableManager::item().Find(itemId).ItemAttributeList();
    return item;
  }
  static size_t Offers(ShopType type, int64_t itemId) {
    const auto ids = ShopService::GetItemIds(type);
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), itemId));
  }
};
}  // namespace

TEST_F(Shop, TheFirstUseDrawsThirtyOneOffers) {
  data.Write("Json/ItemTableData", ManyItems());
  const auto& offers = ShopService::shopSet().ToArray();
  ASSERT_EQ(offers.size(), 31u);
  EXPECT_EQ(Tiers(), (std::map<ShopType, size_t>{{ShopType::Low, 11}, {ShopType::Mid, 10}, {ShopType::High, 10}}));
  // Ten low, ten mid, ten high, then the ammunition in the low tier.
  EXPECT_EQ(offers.back()->itemId, ShopService::ARMS_ITEM_ID);
  EXPECT_EQ(offers.back()->shopType, ShopType::Low);
  for (size_t i = 0; i < 30; ++i) {
    const ItemTableData& row = TableManager::item().Find(offers[i]->itemId);
    const ShopType tier = i < 10 ? ShopType::Low : (i < 20 ? ShopType::Mid : ShopType::High);
    EXPECT_EQ(offers[i]->shopType, tier) << i;
    EXPECT_GT(tier == ShopType::Low ? row.lowItemLv : (tier == ShopType::Mid ? row.midItemLv : row.hiItemLv), 0) << i;
  }
  EXPECT_EQ(ShopService::shopLocal().dayNumRefresh, 20240515);
  EXPECT_EQ(store().Get("ShopLocal"), R"({"dayNumRefresh":20240515})");
  EXPECT_EQ(store().Get("ShopSchema:pk"), R"({"name":"shopItemId","numberNext":32})");
}

TEST_F(Shop, AShortPoolIsOfferedWhole) {
  // The fixture sells 5 items low (the ammunition among them), 2 mid and 2 high.
  EXPECT_EQ(Tiers(), (std::map<ShopType, size_t>{{ShopType::Low, 5}, {ShopType::Mid, 2}, {ShopType::High, 2}}));
  EXPECT_EQ(Offers(ShopType::Mid, 808001) + Offers(ShopType::Mid, 808002), 2u);
  // The ammunition is on sale once, at the end, never drawn a second time.
  EXPECT_EQ(Offers(ShopType::Low, ShopService::ARMS_ITEM_ID), 1u);
  EXPECT_EQ(ShopService::GetItemIds(ShopType::Low).back(), ShopService::ARMS_ITEM_ID);
}

TEST_F(Shop, TheOffersLastUntilALaterDay) {
  data.Write("Json/ItemTableData", ManyItems());
  PlayerService::UpdateMoney(100);
  // Ammunition stays on sale when bought: buy the first offer of another item.
  int64_t first = 0;
  for (int64_t id : ShopService::GetItemIds(ShopType::Low))
    if (id != ShopService::ARMS_ITEM_ID) {
      first = id;
      break;
    }
  ItemSchema item = Shown(first);
  ASSERT_TRUE(ShopService::BuyItem(item, ShopType::Low));
  const auto offers = ShopService::GetItemIds(ShopType::Low);
  EXPECT_EQ(offers.size(), 10u);
  Engine::Clock::Set(Engine::Clock::FromUtc(2024, 5, 15, 23, 59, 59));
  Restart();  // the same day: no redraw, the bought offer stays gone
  EXPECT_EQ(ShopService::GetItemIds(ShopType::Low), offers);
  Engine::Clock::Advance(std::chrono::seconds(1));
  EXPECT_EQ(ShopService::GetItemIds(ShopType::Low), offers);  // a run across midnight keeps them
  Restart();
  EXPECT_EQ(ShopService::shopSet().Count(), 31);
  EXPECT_EQ(ShopService::shopLocal().dayNumRefresh, 20240516);
  EXPECT_EQ(store().Get("ShopSchema:pk"), R"({"name":"shopItemId","numberNext":63})");  // numbers go on
}

TEST_F(Shop, PricesByTier) {
  struct Case {
    int64_t itemId;
    ShopType tier;
    int32_t money, diamonds;  // what it costs
  };
  const Case cases[] = {
      {808001, ShopType::Low, 20, 0},  // 20 x level 1
      {808001, ShopType::Mid, 0, 6},   // 3 x level 2
      {808001, ShopType::High, 0, 9},  // 3 x level 3
      {808002, ShopType::Mid, 0, 1},   // 0 diamonds a level: at least 1
      {501001, ShopType::Low, 0, 0},   // 0 money a level: free
      {608001, ShopType::None, 0, 0},  // no tier: no payment
  };
  for (const Case& c : cases) {
    PlayerService::UpdateMoney(c.money);
    PlayerService::UpdateCoin(c.diamonds);
    ItemSchema item = Shown(c.itemId);
    EXPECT_TRUE(ShopService::BuyItem(item, c.tier)) << c.itemId;
    EXPECT_EQ(PlayerService::GetMoney(), 0) << c.itemId;  // exactly the price: nothing left
    EXPECT_EQ(PlayerService::GetCoin(), 0) << c.itemId;
    if (c.money + c.diamonds == 0) continue;
    // One short: refused, nothing changes.
    PlayerService::UpdateMoney(c.money > 0 ? c.money - 1 : 0);
    PlayerService::UpdateCoin(c.diamonds > 0 ? c.diamonds - 1 : 0);
    const auto before = Snapshot();
    ItemSchema again = Shown(c.itemId);
    EXPECT_FALSE(ShopService::BuyItem(again, c.tier)) << c.itemId;
    EXPECT_EQ(Snapshot(), before) << c.itemId;
  }
}

TEST_F(Shop, ABoughtItemCarriesTheTiersAttributes) {
  PlayerService::UpdateCoin(100);
  std::vector<std::vector<int64_t>> announced;
  ShopService::UpdateShopItemsEvent().Set([&](const std::vector<int64_t>& ids) { announced.push_back(ids); });
  ItemSchema first = Shown(808001);
  ItemSchema second = Shown(808001);
  ASSERT_TRUE(ShopService::BuyItem(first, ShopType::Mid));
  ASSERT_TRUE(ShopService::BuyItem(second, ShopType::Mid));
  ASSERT_EQ(ItemService::Count(), 2);
  const auto a = ItemService::ToArray()[0];
  const auto b = ItemService::ToArray()[1];
  EXPECT_NE(a->itemUid, b->itemUid);
  ASSERT_EQ(a->attributeList.size(), 3u);
  EXPECT_FLOAT_EQ(a->attributeList[1].value, 60);  // 30 x level 2
  EXPECT_FLOAT_EQ(b->attributeList[1].value, 60);
  EXPECT_EQ(a->itemLv, 1);
  EXPECT_EQ(a->magazine, -1);  // loaded at its first reload
  EXPECT_EQ(TableManager::item().Find(808001).itemAttributeIValues, (std::vector<float>{8, 30, 1.5f}));
  EXPECT_EQ(Offers(ShopType::Mid, 808001), 0u);  // the offer went with the first purchase
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced.back(), ShopService::GetItemIds(ShopType::Mid));
}

TEST_F(Shop, AmmunitionCanBeBoughtAgainAndAgain) {
  PlayerService::UpdateMoney(10);
  for (int i = 0; i < 2; ++i) {
    ItemSchema rounds = Shown(ShopService::ARMS_ITEM_ID);
    ASSERT_TRUE(ShopService::BuyItem(rounds, ShopType::Low));
  }
  ASSERT_EQ(ItemService::Count(), 1);
  EXPECT_EQ(ItemService::ToArray()[0]->magazine, 100);
  EXPECT_EQ(PlayerService::GetMoney(), 0);
  EXPECT_EQ(Offers(ShopType::Low, ShopService::ARMS_ITEM_ID), 1u);  // still on sale
}

TEST_F(Shop, BuyingRemovesOneOfTwoEqualOffers) {
  ShopSchema extra;
  extra.shopType = ShopType::High;
  extra.itemId = 908001;
  ShopService::shopSet().Create(extra);
  EXPECT_EQ(Offers(ShopType::High, 908001), 2u);
  PlayerService::UpdateCoin(10);
  ItemSchema item = Shown(908001);
  ASSERT_TRUE(ShopService::BuyItem(item, ShopType::High));
  EXPECT_EQ(Offers(ShopType::High, 908001), 1u);
}

TEST_F(Shop, AnItemWithoutARowChangesNothing) {
  PlayerService::UpdateMoney(100);
  ShopService::RefreshShopItems();
  const auto before = Snapshot();
  ItemSchema item;
  item.itemId = 777777;
  EXPECT_EQ(ErrorOf([&] { ShopService::BuyItem(item, ShopType::Low); }),
            "Can not find item, tableName = ItemTableData, itemId = 777777");
  EXPECT_EQ(Snapshot(), before);
}
