#pragma once
// The shop: each UTC day (looked at when the service is first used in a run)
// it draws 10 offers per tier from the item table, plus the ammunition, always
// on sale in the low tier. Low-tier offers cost money, mid and high ones
// diamonds; the tier also scales the bought item's attributes. A bought offer
// is gone until the next refresh; the ammunition can be bought again and again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Tolvane/Shop/ShopSchema.h"
#include "Tolvane/Table/Data/ItemTableData.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

namespace Tolvane {

class ShopService {
 public:
  static constexpr int32_t ITEM_MAX = 10;          // offers drawn per tier
  static constexpr int64_t ARMS_ITEM_ID = 709001;  // the ammunition

  static Vexlo::VxStringSet<ShopSchema>& shopSet();
  static const ShopLocal& shopLocal();
  // The item ids of one tier's offers after a purchase; a single handler,
  // assigned (Set) by the shop page.
  static Engine::Event<const std::vector<int64_t>&>& UpdateShopItemsEvent();

  // Replaces every offer with a new draw (a tier with fewer than 10 items
  // offers its whole pool).
  static void RefreshShopItems();
  // The daily draw that the first use in a run makes, made again when the UTC
  // day has turned since (a game left running past midnight). True when it drew.
  static bool RefreshForNewDay();
  static std::vector<int64_t> GetItemIds(ShopType shopType);
  // What an offer of `row` in `shopType` costs: money in the low tier (the
  // buying price times the tier level), at least one diamond in the mid and
  // high tiers (the diamond price times the tier level), nothing otherwise.
  struct Price {
    int32_t amount = 0;
    bool isMoney = false;
  };
  static Price PriceOf(const ItemTableData& row, ShopType shopType);
  // Pays, delivers a copy of the item with the tier's attributes (the
  // ammunition as rounds into the stock) and removes the offer. False, with
  // nothing changed, when the player cannot pay.
  static bool BuyItem(ItemSchema& item, ShopType shopType);
};

}  // namespace Tolvane
