/*
 * Works out and carries out bulk selling, merging and equipping over the inventory. Selling and
 * merging take two steps: an offer lists the items for the question, then Sell or Merge checks
 * that list against the store again before calling EquipService. EquipBest acts at once.
 */
#include "Tolvane/Equip/GearActions.h"

#include <algorithm>
#include <map>

#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Equip/GearOrder.h"
#include "Tolvane/Equip/ItemScore.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

bool IsEquipment(ItemType type) { return type != ItemType::None && type != ItemType::Arms; }

}  // namespace

bool GearActions::Readable(const ItemSchema& item) { return TableManager::item().Exist(item.itemId); }

SellOffer GearActions::OfferSale(int32_t rarityAtMost) {
  SellOffer offer;
  for (const ItemPtr& item : ItemService::ToArray()) {
    if (!item || item->isEquip || !Readable(*item) || !IsEquipment(item->Type())) continue;
    if (GearOrder::Rarity(*item) > rarityAtMost) continue;
    offer.items.push_back(item);
    offer.money += TableManager::item().Find(item->itemId).MoneySell();
  }
  return offer;
}

int32_t GearActions::Sell(const SellOffer& offer) {
  std::vector<ItemPtr> still;
  // Looked up again by uid, since an item may have been sold or put on after the offer was made.
  for (const ItemPtr& item : offer.items)
    if (auto stored = ItemService::itemSet().Find(item->itemUid); stored && !stored->isEquip) still.push_back(stored);
  if (still.empty()) return 0;
  // SellItems returns nothing, so the payment is read as the change in the player's money.
  const int32_t before = PlayerService::GetMoney();
  EquipService::SellItems(still);
  return PlayerService::GetMoney() - before;
}

MergeOffer GearActions::OfferMerge(int64_t targetUid) {
  MergeOffer offer;
  const ItemPtr target = ItemService::itemSet().Find(targetUid);
  if (!target || !Readable(*target) || !IsEquipment(target->Type())) return offer;
  offer.itemUids.push_back(targetUid);
  for (const ItemPtr& item : ItemService::ToArray())
    if (item && item->itemUid != targetUid && !item->isEquip && Readable(*item) && item->Type() == target->Type())
      offer.itemUids.push_back(item->itemUid);
  // A target without spares is no merge; the emptied list and null result say so.
  if (offer.itemUids.size() < 2) {
    offer.itemUids.clear();
    return offer;
  }
  offer.result = EquipService::ShowMergeItem(offer.itemUids);
  return offer;
}

ItemPtr GearActions::Merge(const MergeOffer& offer) {
  std::vector<int64_t> still;
  for (int64_t uid : offer.itemUids)
    if (ItemService::itemSet().Exist(uid)) still.push_back(uid);
  // The target must still lead the list, because the merge is built on the first item. If target A
  // is gone, B and C are not merged in its place.
  if (still.size() < 2 || still.front() != offer.itemUids.front()) return nullptr;
  return EquipService::MergeItem(still);
}

int32_t GearActions::EquipBest() {
  std::map<ItemType, ItemPtr> best;
  for (const ItemPtr& item : ItemService::ToArray()) {
    if (!item || !Readable(*item) || !IsEquipment(item->Type())) continue;
    // Worn items compete too, so a kind whose strongest item is already on is neither changed nor
    // counted below.
    ItemPtr& b = best[item->Type()];
    if (!b || StrongerItem(item, b)) b = item;
  }
  int32_t equipped = 0;
  for (const auto& [kind, item] : best)
    if (!item->isEquip) {
      EquipService::Equip(item->itemUid);
      ++equipped;
    }
  return equipped;
}

}  // namespace Tolvane
