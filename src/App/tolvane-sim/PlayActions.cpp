#include "App/tolvane-sim/PlayActions.h"

#include <algorithm>
#include <limits>
#include <map>

#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Shop/ShopService.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/GameConfig.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane::Sim {
namespace {

using ItemPtr = std::shared_ptr<ItemSchema>;

bool IsEquipment(ItemType type) { return type != ItemType::None && type != ItemType::Arms; }

// The stored items of each equipment kind, strongest first.
std::map<ItemType, std::vector<ItemPtr>> ItemsByKind() {
  std::map<ItemType, std::vector<ItemPtr>> kinds;
  for (const ItemPtr& item : ItemService::ToArray())
    if (item && IsEquipment(item->Type())) kinds[item->Type()].push_back(item);
  for (auto& [kind, items] : kinds) std::sort(items.begin(), items.end(), StrongerItem);
  return kinds;
}

// Equips the strongest item of a kind unless it already is; returns the equipped one.
ItemPtr EquipStrongest(const std::vector<ItemPtr>& items, ActionTally& tally) {
  const ItemPtr& best = items.front();
  if (!best->isEquip) {
    EquipService::Equip(best->itemUid);
    ++tally.itemsEquipped;
  }
  return EquipService::GetEquip(best->Type());
}

int32_t AmmoStock() {
  const ItemPtr ammo = ItemService::FindByItemId(ShopService::ARMS_ITEM_ID);
  return ammo ? std::max(ammo->magazine, 0) : 0;
}

bool GunEquipped() { return EquipService::GetEquip(ItemType::Gun) != nullptr; }

// The equipped ammunition item, equipping the stored one first.
void EquipAmmunition(ActionTally& tally) {
  const ItemPtr ammo = ItemService::FindByItemId(ShopService::ARMS_ITEM_ID);
  if (ammo && !ammo->isEquip) {
    EquipService::Equip(ammo->itemUid);
    ++tally.itemsEquipped;
  }
}

}  // namespace

std::string EquippedName(ItemType type) {
  const ItemPtr item = EquipService::GetEquip(type);
  return item ? item->ItemName() : "";
}

void TurnInQuests(ActionTally& tally) {
  for (RunType run : {RunType::DayLoop, RunType::WeekLoop})
    for (const auto& quest : QuestService::GetLoopArray(run))
      if (quest && quest->state != QuestState::TurnedIn && quest->IsCompleted()) {
        QuestService::ReceiveRewards(quest->questUid);
        ++tally.questsTurnedIn;
      }
}

void SortDrops(const PlayPolicy& policy, int64_t& dropCount, ActionTally& tally) {
  EquipAmmunition(tally);
  for (const auto& [kind, items] : ItemsByKind()) {
    const ItemPtr equipped = EquipStrongest(items, tally);
    std::vector<int64_t> merge{equipped->itemUid};
    std::vector<ItemPtr> sell;
    for (const ItemPtr& spare : items) {
      if (spare->itemUid == equipped->itemUid) continue;
      ++dropCount;
      const bool sold = !policy.merge || (policy.sellEvery > 0 && dropCount % policy.sellEvery == 0);
      if (sold) {
        sell.push_back(spare);
      } else {
        merge.push_back(spare->itemUid);
      }
    }
    if (!sell.empty()) {
      int64_t worth = 0;
      for (const ItemPtr& item : sell) worth += TableManager::item().Find(item->itemId).MoneySell();
      const int64_t before = PlayerService::GetMoney();
      EquipService::SellItems(sell);
      if (PlayerService::GetMoney() - before > worth) ++tally.paidTwice;
      tally.itemsSold += static_cast<int32_t>(sell.size());
    }
    if (merge.size() > 1) {
      // The equipped item comes first, so the merge keeps its place in the slot.
      EquipService::MergeItem(merge);
      tally.itemsMerged += static_cast<int32_t>(merge.size() - 1);
    }
  }
}

void BuyAmmunition(const PlayPolicy& policy, ActionTally& tally) {
  if (!GunEquipped() || policy.ammoTarget <= 0) return;
  const int32_t price =
      ShopService::PriceOf(TableManager::item().Find(ShopService::ARMS_ITEM_ID), ShopType::Low).amount;
  while (AmmoStock() < policy.ammoTarget && PlayerService::GetMoney() >= price) {
    ItemSchema offer;
    offer.itemId = ShopService::ARMS_ITEM_ID;
    if (!ShopService::BuyItem(offer, ShopType::Low)) break;
    ++tally.ammoBought;
  }
  EquipAmmunition(tally);
}

void BuyUpgrades(const PlayPolicy& policy, ActionTally& tally) {
  if (!policy.shopUpgrades) return;
  for (ShopType tier : {ShopType::High, ShopType::Mid, ShopType::Low}) {
    for (int64_t itemId : ShopService::GetItemIds(tier)) {
      if (itemId == ShopService::ARMS_ITEM_ID || !IsEquipment(ItemTypeOf(itemId))) continue;
      const ItemTableData& row = TableManager::item().Find(itemId);
      ItemSchema offer;
      offer.itemId = itemId;
      offer.UpdateItem(row, tier);  // what the bought copy will hold
      const ItemPtr equipped = EquipService::GetEquip(offer.Type());
      const double have = equipped ? ItemScore(*equipped) : 0;
      if (ItemScore(offer) < have * policy.upgradeFactor || ItemScore(offer) <= have) continue;
      const ShopService::Price price = ShopService::PriceOf(row, tier);
      const int32_t balance = price.isMoney ? PlayerService::GetMoney() : PlayerService::GetCoin();
      const int32_t reserve = price.isMoney ? policy.moneyReserve : policy.diamondReserve;
      if (balance - price.amount < reserve) continue;
      const auto offers = [&] {
        const auto ids = ShopService::GetItemIds(tier);
        return std::count(ids.begin(), ids.end(), itemId);
      };
      const auto offered = offers();
      ItemSchema bought;
      bought.itemId = itemId;
      if (!ShopService::BuyItem(bought, tier)) continue;
      ++tally.itemsBought;
      if (offers() >= offered) ++tally.paidTwice;  // a bought offer must leave the shop
      // The new item is the strongest of its kind: it goes on, the old one is sorted with the drops.
      const ItemPtr stored =
          ItemService::Find([itemId](const ItemSchema& i) { return i.itemId == itemId && !i.isEquip; });
      if (stored) {
        EquipService::Equip(stored->itemUid);
        ++tally.itemsEquipped;
      }
    }
  }
}

void BuyToMerge(const PlayPolicy& policy, ActionTally& tally) {
  if (!policy.merge || policy.shopMergeShare <= 0) return;
  for (int64_t itemId : ShopService::GetItemIds(ShopType::Low)) {
    if (itemId == ShopService::ARMS_ITEM_ID || !IsEquipment(ItemTypeOf(itemId))) continue;
    const ItemTableData& row = TableManager::item().Find(itemId);
    const ItemPtr equipped = EquipService::GetEquip(ItemTypeOf(itemId));
    if (!equipped) continue;  // nothing to merge into: an upgrade's business
    ItemSchema offer;
    offer.itemId = itemId;
    offer.UpdateItem(row, ShopType::Low);
    if (ItemScore(offer) < ItemScore(*equipped) * policy.shopMergeShare) continue;
    const ShopService::Price price = ShopService::PriceOf(row, ShopType::Low);
    if (PlayerService::GetMoney() - price.amount < policy.moneyReserve) continue;
    int64_t before = 0;  // the new item is the one stored after the purchase
    for (const ItemPtr& item : ItemService::ToArray()) before = std::max(before, item->itemUid);
    ItemSchema bought;
    bought.itemId = itemId;
    if (!ShopService::BuyItem(bought, ShopType::Low)) continue;
    ++tally.itemsBought;
    const ItemPtr stored = ItemService::Find(
        [itemId, before](const ItemSchema& i) { return i.itemId == itemId && !i.isEquip && i.itemUid > before; });
    if (!stored) continue;
    EquipService::MergeItem({equipped->itemUid, stored->itemUid});
    ++tally.itemsMerged;
  }
}

void ProgressCareers(const PlayPolicy& policy, ActionTally& tally) {
  if (policy.careerLine == CareerLine::Stay) return;
  const auto current = CareerService::CareerNow();
  if (!current) return;
  const auto take = [&](int64_t careerId) {
    const bool opening = !CareerService::Find(careerId)->isOpen;
    if (opening && CareerService::SkillPoints() < CareerService::OPEN_CAREER_POINTS) return false;
    CareerService::SetUseCareer(careerId);
    if (CareerService::CareerUseId() != careerId) return false;
    tally.careersOpened += opening;
    return true;
  };
  // Once the career in use has opened its successors, the first of them in
  // table order that is not yet open is taken up.
  for (const auto& next : CareerService::GetNextJobList())
    if (next && !next->isOpen && CareerService::IsUnlockCareer(next->careerId)) {
      take(next->careerId);
      return;
    }
  // A career at the highest level earns nothing more: the player moves on to
  // the lowest career that is stored (opened or waiting to be).
  const int64_t top = GameConfig::LevelMax;
  if (current->CareerLv() < top) return;
  CareerService::Ptr lowest;
  for (const auto& c : CareerService::careerSet().ToArray())
    if (c && c->careerId != current->careerId && c->CareerLv() < top && (!lowest || c->CareerLv() < lowest->CareerLv()))
      lowest = c;
  if (lowest) take(lowest->careerId);
}

void SpendSkillPoints(const PlayPolicy& policy, ActionTally& tally) {
  // Points are kept for an opening: while the career in use has opened a
  // successor not yet taken up or is within three levels of opening them, and
  // near the highest level (as many levels as the reserve) while a stored
  // career waits to be opened.
  bool upcoming = false;
  if (const auto current = CareerService::CareerNow(); current && policy.careerLine == CareerLine::Tree) {
    const CareerTableData& row = TableManager::career().Find(current->careerId);
    for (const auto& r : TableManager::career().Rows()) {
      if (!r || r->lastCareerId != row.careerId) continue;
      const auto record = CareerService::IsUnlockCareer(r->careerId) ? CareerService::Find(r->careerId) : nullptr;
      if (record ? !record->isOpen : current->CareerLv() >= row.lastCareerLv - 3) upcoming = true;
    }
    if (current->CareerLv() >= GameConfig::LevelMax - policy.skillReserve)
      for (const auto& c : CareerService::careerSet().ToArray()) upcoming |= c && !c->isOpen;
  }
  const int32_t reserve = upcoming ? policy.skillReserve : 0;
  for (;;) {
    const int32_t free = CareerService::SkillPoints() - reserve;
    SkillService::Ptr pick;
    int32_t pickCost = 0;
    bool pickActive = false;
    for (const auto& skill : SkillService::skillSet().ToArray()) {
      if (!skill || skill->skillLv >= SkillSchema::LEVEL_MAX) continue;
      const SkillTableData& row = TableManager::skill().Find(skill->skillId);
      if (row.skillPoint > free) continue;
      const bool active = row.triggerCount != -1;
      const bool better =
          !pick ||
          (policy.skillOrder == SkillOrder::Active && active != pickActive ? active : row.skillPoint < pickCost);
      if (better) {
        pick = skill;
        pickCost = row.skillPoint;
        pickActive = active;
      }
    }
    if (!pick || !SkillService::UpgradeSkill(pick->careerId, pick->skillId)) return;
    ++tally.skillLevels;
  }
}

}  // namespace Tolvane::Sim
