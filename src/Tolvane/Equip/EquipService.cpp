/*
 * Holds what is worn and which weapon is in use, and carries out equipping, selling, merging and
 * the fight's handling of rounds. One State object carries a cache of the worn items by kind, the
 * weapon in use and the events the fight screen hears. Items are looked up and written through
 * ItemService, whose ChangeCount tells GetEquip when the cache is stale. In a fight, UseWeapon
 * picks the weapon, SubArms spends its rounds and turns an emptied one to ReloadShell, and
 * LoadAmmunition moves rounds from the stock to the gun.
 */
#include "Tolvane/Equip/EquipService.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

struct State {
  // The equipped item of each kind, valid while the inventory has not changed
  // since it was found (ItemService::ChangeCount); a fight asks for it on
  // every buffer tick.
  std::array<std::weak_ptr<ItemSchema>, 11> equipped;
  // Tells a kind that was searched and found unworn from one not searched yet; an empty weak_ptr
  // alone could mean either.
  std::array<bool, 11> equippedKnown{};
  uint64_t equippedAt = ~uint64_t{0};
  Engine::Event<> reloadShellEvent;
  UseWeaponType useWeaponType = UseWeaponType::None;
  BufferValue weaponValue;
  Engine::Event<const EquipService::Ptr&> updateUsingWeaponEvent;
  Engine::Event<int32_t> updateArmsCountEvent;
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

void Store(const EquipService::Ptr& item) { ItemService::Update(item->itemUid, item); }

// Stores a change of an item's rounds only, which leaves what is equipped as it was.
void StoreRounds(const EquipService::Ptr& item) {
  // The cache is judged before the write, because the write may move ChangeCount.
  State& s = Get();
  const bool current = s.equippedAt == ItemService::ChangeCount();
  // A shot a frame or more: written once, at the commit, and only the rounds anew.
  ItemService::UpdateAtCommit(item->itemUid, item, &ItemSchema::magazine);
  // Restamped only if it was current before: stamping a stale cache would make GetEquip trust
  // outdated entries.
  if (current) s.equippedAt = ItemService::ChangeCount();
}

// The cast relies on the weapon kinds having the same numbers in ItemType and UseWeaponType;
// GetEquip(UseWeaponType) casts the other way. The event is raised even when the weapon is the one
// already in use.
UseWeaponType Choose(const EquipService::Ptr& weapon) {
  State& s = Get();
  s.useWeaponType = static_cast<UseWeaponType>(weapon->Type());
  s.updateUsingWeaponEvent.Raise(weapon);
  return s.useWeaponType;
}

}  // namespace

const std::vector<int64_t>& EquipService::InitItems() {
  static const std::vector<int64_t> ids = {608001};
  return ids;
}

Engine::Event<>& EquipService::reloadShellEvent() { return Get().reloadShellEvent; }
Engine::Event<const EquipService::Ptr&>& EquipService::updateUsingWeaponEvent() { return Get().updateUsingWeaponEvent; }
Engine::Event<int32_t>& EquipService::updateArmsCountEvent() { return Get().updateArmsCountEvent; }
UseWeaponType EquipService::useWeaponType() { return Get().useWeaponType; }

void EquipService::Init() {
  if (ItemService::Count() != 0) return;
  for (int64_t id : InitItems()) Equip(ItemService::Add(id, false)->itemUid);
}

void EquipService::Equip(int64_t itemUid) {
  Ptr item = ItemService::Find(itemUid);
  Ptr previous = Unequipped(item->Type());
  // Set after Unequipped has run, so that equipping an item already worn still leaves it worn.
  item->isEquip = true;
  // The swap is made last and the item written in place, so the order the
  // screens see keeps the new item where the old one stood (until the next
  // change of the inventory's membership restores stored order).
  if (previous) ItemService::ChangeArrayIndex(item, previous);
  ItemService::itemSet().Save(itemUid);
  ItemService::updateItemsEvent().Raise(ItemService::ToArray());
}

EquipService::Ptr EquipService::Unequipped(ItemType type) {
  Ptr item = GetEquip(type);
  if (!item) return nullptr;
  item->isEquip = false;
  Store(item);
  return item;
}

void EquipService::SellItems(const std::vector<Ptr>& items) {
  // Only stored items are paid for, each once: a list naming an item twice,
  // or one already sold, cannot pay twice. Every row is looked up before
  // anything changes.
  int32_t sum = 0;
  std::vector<int64_t> uids;
  std::unordered_set<int64_t> seen;
  for (const Ptr& item : items) {
    // The uid enters `seen` last, after the null and stored checks. For the list A, A, B with A
    // selling at 50 and B at 30, the second A is skipped and the sum is 80.
    if (!item || !ItemService::itemSet().Exist(item->itemUid) || !seen.insert(item->itemUid).second) continue;
    sum += TableManager::item().Find(item->itemId).MoneySell();
    uids.push_back(item->itemUid);
  }
  ItemService::RemoveAt(uids);
  PlayerService::AddMoney(sum);
}

// Works on a copy of the first item, so the stored one is not altered and the result can serve as
// a preview. The order of the uids matters: the first is the base the others are added to. An
// empty list gives a blank item here, whereas MergeItem throws.
EquipService::Ptr EquipService::ShowMergeItem(const std::vector<int64_t>& itemUids) {
  if (itemUids.empty()) return std::make_shared<ItemSchema>();
  std::unordered_set<int64_t> seen;
  for (int64_t uid : itemUids)
    if (!seen.insert(uid).second)
      throw Engine::ArgumentError(Engine::Format("EquipService::MergeItem() itemUid repeats, itemUid = {0}", uid));
  auto merged = std::make_shared<ItemSchema>(*ItemService::Find(itemUids[0]));
  for (size_t i = 1; i < itemUids.size(); ++i) merged->AddItem(*ItemService::Find(itemUids[i]));
  return merged;
}

EquipService::Ptr EquipService::MergeItem(const std::vector<int64_t>& itemUids) {
  if (itemUids.empty()) throw Engine::ArgumentError("EquipService::MergeItem() has no item to merge");
  // The merge is built in full before anything is stored or removed, so an error thrown by
  // ShowMergeItem leaves the sources in place.
  Ptr merged = ItemService::Create(ShowMergeItem(itemUids));
  for (int64_t uid : itemUids) ItemService::RemoveAt(uid);

  // The quests are given the merged item's whole values, not the gain over its first source.
  const BufferValue v = merged->ToBufferValue();
  using T = BasicValueType;
  QuestService::AddEquitValue(T::magazine, v.magazine);
  QuestService::AddEquitValue(T::roundsPerMinute, v.roundsPerMinute);
  QuestService::AddEquitValue(T::reload, v.reload);
  QuestService::AddEquitValue(T::critRate, v.critRate);
  QuestService::AddEquitValue(T::hitRate, v.hitRate);
  QuestService::AddEquitValue(T::missRate, v.missRate);
  QuestService::AddEquitValue(T::physicsDef, v.physicsDef);
  QuestService::AddEquitValue(T::atkSpeed, v.atkSpeed);
  QuestService::AddEquitValue(T::hpMax, v.hpMax);
  QuestService::AddEquitValue(T::armor, v.armor);
  return merged;
}

EquipService::Ptr EquipService::GetEquip(ItemType type) {
  State& s = Get();
  const auto kind = static_cast<size_t>(type);
  const auto find = [type] {
    return ItemService::Find([type](const ItemSchema& item) { return item.isEquip && item.Type() == type; });
  };
  // A kind outside the cache array is searched for afresh at each call; a negative one becomes a
  // huge size_t and lands here too.
  if (kind >= s.equipped.size()) return find();
  if (s.equippedAt != ItemService::ChangeCount()) {
    s.equippedKnown.fill(false);
    s.equippedAt = ItemService::ChangeCount();
  }
  if (!s.equippedKnown[kind]) {
    s.equipped[kind] = find();
    s.equippedKnown[kind] = true;
  }
  // Null when none of the kind is worn, or when the cached item has since been released, as the
  // cache does not own it.
  return s.equipped[kind].lock();
}

// Each case falls to the next when its weapon is missing or has 0 rounds. With the special at 0
// and the gun at 12, asking for Special chooses the gun. A magazine of -1 is not 0, so such a
// weapon is still chosen. ReloadShell is set without raising an event.
UseWeaponType EquipService::UseWeapon(UseWeaponType type) {
  State& s = Get();
  switch (type) {
    case UseWeaponType::ReloadShell:
      s.useWeaponType = UseWeaponType::ReloadShell;
      return s.useWeaponType;
    case UseWeaponType::Special:
      if (Ptr special = GetEquip(ItemType::Special); special && special->magazine != 0) return Choose(special);
      [[fallthrough]];
    case UseWeaponType::Gun:
      if (Ptr gun = GetEquip(ItemType::Gun); gun && gun->magazine != 0) return Choose(gun);
      [[fallthrough]];
    case UseWeaponType::ColdWeapon:
      if (Ptr cold = GetEquip(ItemType::ColdWeapon)) return Choose(cold);
      [[fallthrough]];
    default: {
      s.useWeaponType = UseWeaponType::None;
      // A blank item rather than null, so listeners can read the weapon without a check.
      const Ptr bareHands = std::make_shared<ItemSchema>();
      s.updateUsingWeaponEvent.Raise(bareHands);
      return s.useWeaponType;
    }
  }
}

float EquipService::LoadAmmunition() {
  State& s = Get();
  Ptr gun = GetEquip(ItemType::Gun);
  if (!gun) return 0;
  Ptr ammunition = GetEquip(ItemType::Arms);
  if (!ammunition || ammunition->magazine <= 0) {
    // With no stock, the gun stays in use while its magazine is not 0; otherwise the cold weapon
    // or None takes over.
    UseWeapon(UseWeaponType::Gun);
    return 0;
  }
  // Capacity and reload time come from the gun's table row, not from the values of the item
  // itself.
  const BufferValue row = TableManager::item().Find(gun->itemId).ToBufferValue();
  // A gun never loaded (-1) counts as empty, and a magazine already full takes
  // nothing: the stock only ever loses the rounds the gun gains.
  const int32_t loaded = std::max(gun->magazine, 0);
  const int32_t need = std::max(row.magazine - loaded, 0);
  const int32_t stock = ammunition->magazine;

  // With a capacity of 30 and 12 loaded, need is 18: a stock of 100 drops to 82 and the gun holds
  // 30, while a stock of 10 drops to 0 and the gun holds 22.
  ammunition->magazine = stock < need ? 0 : stock - need;
  s.updateArmsCountEvent.Raise(ammunition->magazine);
  StoreRounds(ammunition);
  // Raised before the gun is filled, so a listener reading the gun here still finds its old
  // rounds.
  s.reloadShellEvent.Raise();

  gun->magazine = loaded + std::min(stock, need);
  StoreRounds(gun);
  return row.reload;
}

UseWeaponType EquipService::SubArms(int32_t& count) {
  State& s = Get();
  if (count <= 0) return s.useWeaponType;
  // A shot after ReloadShell goes back to the gun, or to the cold weapon if the gun is still
  // empty.
  if (s.useWeaponType == UseWeaponType::ReloadShell) UseWeapon(UseWeaponType::Gun);
  Ptr weapon = GetEquip(s.useWeaponType);
  if (!weapon) return s.useWeaponType;  // nothing in hand uses no rounds
  // An empty special hands over to the next weapon without firing; `count` stays as it was.
  if (s.useWeaponType == UseWeaponType::Special && weapon->magazine == 0) return UseWeapon(s.useWeaponType);
  // Cold weapons and magazines below 0 spend no rounds.
  if (weapon->magazine >= 0 && IsThermalWeapon(weapon->Type())) {
    if (weapon->magazine == 0) return UseWeapon(UseWeaponType::ReloadShell);
    // With 3 rounds left and a count of 5, count becomes 3, the magazine 0 and the weapon in use
    // ReloadShell.
    if (weapon->magazine < count) {
      count = weapon->magazine;
      weapon->magazine = 0;
    } else {
      weapon->magazine -= count;
    }
    StoreRounds(weapon);
    s.updateUsingWeaponEvent.Raise(weapon);
    if (weapon->magazine == 0) s.useWeaponType = UseWeaponType::ReloadShell;
  }
  return s.useWeaponType;
}

void EquipService::StartUseSpecialWeapon() {
  Ptr special = GetEquip(ItemType::Special);
  if (!special) return;
  special->magazine = TableManager::item().Find(special->itemId).ToBufferValue().magazine;
  StoreRounds(special);
  Get().updateUsingWeaponEvent.Raise(special);
}

void EquipService::UpdateArmsCount() {
  Ptr ammunition = GetEquip(ItemType::Arms);
  Get().updateArmsCountEvent.Raise(ammunition ? ammunition->magazine : 0);
}

// Unlike UseWeapon, the fallback here looks at whether a weapon is worn and ignores its rounds.
// The call also changes the weapon in use, without raising an event; for None or ReloadShell it
// adds armour alone and leaves that weapon as it is.
const BufferValue& EquipService::GetTotalEquipValues(UseWeaponType type) {
  State& s = Get();
  s.weaponValue.Clear();
  Ptr weapon;
  switch (type) {
    case UseWeaponType::Special:
      weapon = GetEquip(ItemType::Special);
      if (!weapon) weapon = GetEquip(ItemType::Gun);
      if (!weapon) weapon = GetEquip(ItemType::ColdWeapon);
      break;
    case UseWeaponType::Gun:
      weapon = GetEquip(ItemType::Gun);
      if (!weapon) weapon = GetEquip(ItemType::ColdWeapon);
      break;
    case UseWeaponType::ColdWeapon:
      weapon = GetEquip(ItemType::ColdWeapon);
      break;
    default:
      break;
  }
  if (weapon) {
    s.weaponValue.Add(weapon->ToBufferValue());
    s.useWeaponType = static_cast<UseWeaponType>(weapon->Type());
  }
  for (ItemType kind : {ItemType::Head, ItemType::Face, ItemType::Clothing, ItemType::Pants, ItemType::Shoe})
    if (Ptr armour = GetEquip(kind)) s.weaponValue.Add(armour->ToBufferValue());
  return s.weaponValue;
}

}  // namespace Tolvane
