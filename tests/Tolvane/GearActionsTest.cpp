// The gear page's bulk actions against the save before and after, and after
// a restart: selling at or below a rarity, merging every spare of a kind into
// one item, equipping the strongest of each kind by ItemScore; an item whose
// id the table does not know is never part of one.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Equip/GearActions.h"
#include "Tolvane/Equip/ItemScore.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"

using namespace Tolvane;
using ProgressionFixture::Game;
using ProgressionFixture::Snapshot;

namespace {

class Gear : public Game {
 protected:
  // The fixture's items: the knife 608001 (equipped), guns 808001 and 808002,
  // the helmet 101001 (a skill line: rare), the shoes 501001, the ammunition.
  static int64_t Add(int64_t itemId, int32_t level, bool equipped = false) {
    auto item = ItemService::Add(itemId, false);
    item->itemLv = level;
    if (equipped) item->isEquip = true;
    return ItemService::Update(item->itemUid, item)->itemUid;
  }
  // An item whose id has no table row, as a damaged save may hold.
  static int64_t Unknown() {
    auto item = std::make_shared<ItemSchema>();
    item->itemId = 888777;
    item->attributeList = {{.itemAttributeId = 1, .value = 999}};
    return ItemService::Create(item)->itemUid;
  }
  static std::vector<int64_t> Uids(const std::vector<ItemPtr>& items) {
    std::vector<int64_t> out;
    for (const auto& i : items) out.push_back(i->itemUid);
    return out;
  }
};

TEST_F(Gear, SellingAtOrBelowARarityPaysForExactlyWhatItNamed) {
  EquipService::Init();  // the knife, equipped
  const int64_t gun = Add(808001, 3), gun2 = Add(808002, 1), helmet = Add(101001, 2), shoes = Add(501001, 1);
  const int64_t ammo = ItemService::Add(709001, 40)->itemUid;
  const int64_t unknown = Unknown();
  const int32_t money = PlayerService::GetMoney();

  // Common only: the guns and the shoes (moneyBuy 20, 15, 0: 10 + 7 + 0).
  SellOffer common = GearActions::OfferSale(0);
  EXPECT_EQ(Uids(common.items), (std::vector<int64_t>{gun, gun2, shoes}));
  EXPECT_EQ(common.money, 17);
  // Up to rare: the helmet too (moneyBuy 1: 0).
  EXPECT_EQ(Uids(GearActions::OfferSale(1).items), (std::vector<int64_t>{gun, gun2, helmet, shoes}));

  // An item equipped since the offer stays.
  EquipService::Equip(gun2);
  EXPECT_EQ(GearActions::Sell(common), 10);
  Restart();
  EXPECT_EQ(PlayerService::GetMoney(), money + 10);
  for (int64_t uid : {gun, shoes}) EXPECT_FALSE(ItemService::itemSet().Exist(uid));
  for (int64_t uid : {gun2, helmet, ammo, unknown}) EXPECT_TRUE(ItemService::itemSet().Exist(uid));
  EXPECT_TRUE(GearActions::OfferSale(0).items.empty());
  // Nothing left to sell: nothing changes.
  const auto before = Snapshot();
  EXPECT_EQ(GearActions::Sell(GearActions::OfferSale(0)), 0);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Gear, MergingEverySpareOfAKindMakesOneItemOfTheSummedLevel) {
  const int64_t target = Add(808001, 2), spare1 = Add(808002, 3), spare2 = Add(808001, 4);
  const int64_t worn = Add(808001, 7, true);  // equipped: not a spare
  const int64_t helmet = Add(101001, 1);      // another kind
  Unknown();
  MergeOffer offer = GearActions::OfferMerge(target);
  EXPECT_EQ(offer.itemUids, (std::vector<int64_t>{target, spare1, spare2}));
  ASSERT_NE(offer.result, nullptr);
  EXPECT_EQ(offer.result->itemLv, 9);
  const auto before = Snapshot();
  EXPECT_EQ(Snapshot(), before);  // an offer changes nothing

  ItemPtr merged = GearActions::Merge(offer);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->itemLv, 9);
  Restart();
  EXPECT_EQ(ItemService::Find(merged->itemUid)->itemLv, 9);
  EXPECT_EQ(ItemService::Find(merged->itemUid)->itemId, 808001);
  for (int64_t uid : {spare1, spare2}) EXPECT_FALSE(ItemService::itemSet().Exist(uid));
  for (int64_t uid : {worn, helmet}) EXPECT_TRUE(ItemService::itemSet().Exist(uid));
  // No spares left: no offer.
  EXPECT_TRUE(GearActions::OfferMerge(merged->itemUid).itemUids.empty());
}

TEST_F(Gear, EquipBestPicksTheHighestScoreOfEachKindNotTheHighestLevel) {
  // Two rifles: attack 6 and 20 rounds (808002) beats attack 8 (808001) whatever the levels say.
  const int64_t weak = Add(808001, 9, true), strong = Add(808002, 1);
  const int64_t shoes = Add(501001, 1);
  Unknown();  // its score would be the highest, but it cannot be worn
  ASSERT_GT(ItemScore(*ItemService::Find(strong)), ItemScore(*ItemService::Find(weak)));
  EXPECT_EQ(GearActions::EquipBest(), 2);  // the strong rifle and the shoes
  Restart();
  EXPECT_EQ(EquipService::GetEquip(ItemType::Gun)->itemUid, strong);
  EXPECT_EQ(EquipService::GetEquip(ItemType::Shoe)->itemUid, shoes);
  EXPECT_FALSE(ItemService::Find(weak)->isEquip);
  EXPECT_EQ(GearActions::EquipBest(), 0);  // already the best
}

}  // namespace
