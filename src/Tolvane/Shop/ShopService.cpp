/*
 * Keeps the shop's stored offers and sells from them. One State, built on first use, loads the
 * date of the last draw and draws again if the UTC day has turned; the public functions work on
 * that State. A draw replaces all offers: a random pick per tier, then the ammunition. BuyItem
 * takes its price from PriceOf, charges PlayerService, delivers through ItemService, removes the
 * offer and raises UpdateShopItemsEvent with the tier's remaining ids.
 */
#include "Tolvane/Shop/ShopService.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Helper/VxTimeHelper.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

using Set = Vexlo::VxStringSet<ShopSchema>;

void Offer(Set& set, ShopType type, int64_t itemId) {
  ShopSchema offer;
  offer.shopType = type;
  offer.itemId = itemId;
  set.Create(offer);
}

// The ammunition is kept out of the draws: it is always on sale once, as the
// low tier's last offer, and its row's low-tier level only prices it.
void RefreshSet(Set& set) {
  set.Clear();
  // A level above 0 puts a row in the tier's pool, so one item can be on offer in several tiers,
  // each with its own record.
  const auto draw = [&](ShopType type, int32_t ItemTableData::*level) {
    std::vector<int64_t> pool;
    for (const auto& row : TableManager::item().Rows())
      if ((*row).*level > 0 && row->itemId != ShopService::ARMS_ITEM_ID) pool.push_back(row->itemId);
    Vexlo::VxRand::RandSTL(pool);
    // A pool of 14 gives 10 offers, one of 6 gives 6, and an empty one none.
    const size_t count = std::min<size_t>(pool.size(), ShopService::ITEM_MAX);
    for (size_t i = 0; i < count; ++i) Offer(set, type, pool[i]);
  };
  draw(ShopType::Low, &ItemTableData::lowItemLv);
  draw(ShopType::Mid, &ItemTableData::midItemLv);
  draw(ShopType::High, &ItemTableData::hiItemLv);
  Offer(set, ShopType::Low, ShopService::ARMS_ITEM_ID);
}

struct State {
  Set shopSet{Vexlo::AStrSetSetting{"", "shopItemId"}};
  ShopLocal shopLocal;
  Engine::Event<const std::vector<int64_t>&> UpdateShopItemsEvent;

  State() {
    if (auto stored = Vexlo::VxLocalFile::Load<ShopLocal>())
      shopLocal = *stored;
    else
      Vexlo::VxLocalFile::Save(shopLocal);
    RefreshForNewDay();
  }

  // The day's draw, once per UTC day.
  bool RefreshForNewDay() {
    // Runs inside State's constructor too, so it works on the members: going through Get() would
    // ask for the State still being built.
    if (!Vexlo::VxTimeHelper::CheckCrossDay(shopLocal.dayNumRefresh)) return false;
    shopLocal.dayNumRefresh = Vexlo::VxTimeHelper::ToNumberDate(Vexlo::DateTime::UtcNow());
    Vexlo::VxLocalFile::Save(shopLocal);
    RefreshSet(shopSet);
    return true;
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

}  // namespace

Set& ShopService::shopSet() { return Get().shopSet; }
const ShopLocal& ShopService::shopLocal() { return Get().shopLocal; }
Engine::Event<const std::vector<int64_t>&>& ShopService::UpdateShopItemsEvent() { return Get().UpdateShopItemsEvent; }

// Leaves dayNumRefresh alone, so the next daily draw still happens, and raises no event.
void ShopService::RefreshShopItems() { RefreshSet(shopSet()); }

bool ShopService::RefreshForNewDay() { return Get().RefreshForNewDay(); }

std::vector<int64_t> ShopService::GetItemIds(ShopType shopType) {
  std::vector<int64_t> ids;
  for (const auto& offer : shopSet().ToArray())
    if (offer && offer->shopType == shopType) ids.push_back(offer->itemId);
  return ids;
}

ShopService::Price ShopService::PriceOf(const ItemTableData& row, ShopType shopType) {
  switch (shopType) {
    case ShopType::High:
      // The floor of 1 keeps a row without a diamond price from being free: level 3 at 2 diamonds
      // costs 6, level 3 at 0 costs 1.
      return {std::max(row.hiItemLv * row.diamondBuy, 1), false};
    case ShopType::Mid:
      return {std::max(row.midItemLv * row.diamondBuy, 1), false};
    case ShopType::Low:
      // There is no floor here: a buying price of 0 gives 0, and BuyItem then leaves the wallet
      // alone.
      return {row.moneyBuy * row.lowItemLv, true};
    default:
      return {0, false};
  }
}

bool ShopService::BuyItem(ItemSchema& item, ShopType shopType) {
  const ItemTableData& row = TableManager::item().Find(item.itemId);
  const bool isArms = item.itemId == ARMS_ITEM_ID;
  const int32_t armsRounds = isArms ? row.ToBufferValue().magazine : 0;  // looked up before paying
  const Price price = PriceOf(row, shopType);
  if (price.amount > 0) {
    if (price.isMoney) {
      // A balance equal to the price is enough: 240 money buys a 240 offer and leaves 0.
      if (PlayerService::GetMoney() < price.amount) return false;
      PlayerService::AddMoney(-price.amount);
    } else {
      if (PlayerService::GetCoin() < price.amount) return false;
      PlayerService::AddCoin(-price.amount);
    }
  }
  // This changes the caller's item in place, so it comes after the payment checks: a refused
  // purchase leaves the item as it was.
  item.UpdateItem(row, shopType);
  if (isArms) {
    ItemService::Add(ARMS_ITEM_ID, armsRounds);
  } else {
    // A copy is stored, so the page's display item can be bought again as a new item.
    ItemService::Create(std::make_shared<ItemSchema>(item));
    const auto& offers = shopSet().ToArray();
    auto it = std::find_if(offers.begin(), offers.end(), [&](const std::shared_ptr<ShopSchema>& offer) {
      // Both tier and item must match, because the same item may also be on offer in another tier
      // and has to stay there.
      return offer && offer->shopType == shopType && offer->itemId == item.itemId;
    });
    if (it != offers.end()) shopSet().Remove((*it)->shopItemId);
  }
  // Raised after the removal, so the handler's list no longer holds the sold offer.
  UpdateShopItemsEvent().Raise(GetItemIds(shopType));
  return true;
}

}  // namespace Tolvane
