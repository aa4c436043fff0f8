#pragma once
// Equipping, selling and merging items, and the weapon in use during a fight:
// which weapon fires, the rounds left in the gun's magazine, reloading from
// the equipped ammunition's stock, and the equipped items' attribute totals.
//
// The fight calls UseWeapon, SubArms, LoadAmmunition, StartUseSpecialWeapon,
// UpdateArmsCount and GetTotalEquipValues; the fight screen listens to
// updateUsingWeaponEvent, updateArmsCountEvent and reloadShellEvent.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Tolvane/Item/ItemType.h"

namespace Tolvane {

class EquipService {
 public:
  using Ptr = std::shared_ptr<ItemSchema>;

  // The starting equipment: a cold weapon.
  static const std::vector<int64_t>& InitItems();

  static Engine::Event<>& reloadShellEvent();  // a reload took rounds from the stock
  // The weapon now in use (an empty item named "空手" when there is none).
  static Engine::Event<const Ptr&>& updateUsingWeaponEvent();
  static Engine::Event<int32_t>& updateArmsCountEvent();  // the rounds left in stock
  static UseWeaponType useWeaponType();

  // With an empty inventory: adds and equips the starting equipment.
  static void Init();
  // Equips the item in place of the equipped item of its kind; the two swap
  // places in the inventory's order.
  static void Equip(int64_t itemUid);
  static Ptr Unequipped(ItemType type);  // nothing when none of that kind is equipped
  // Removes the items and pays half their buying prices (by table row); an
  // item named twice or no longer stored is not paid for.
  static void SellItems(const std::vector<Ptr>& items);
  // The merge of the items into a copy of the first, not stored. A uid named
  // twice raises ArgumentError (an item cannot be merged into itself).
  static Ptr ShowMergeItem(const std::vector<int64_t>& itemUids);
  // Stores the merge as a new item, removes the sources, reports to the quests.
  static Ptr MergeItem(const std::vector<int64_t>& itemUids);

  static Ptr GetEquip(ItemType type);
  static Ptr GetEquip(UseWeaponType type) { return GetEquip(static_cast<ItemType>(type)); }
  static bool IsThermalWeapon(ItemType type) { return type == ItemType::Gun || type == ItemType::Special; }
  static bool IsThermalWeapon(UseWeaponType type) { return IsThermalWeapon(static_cast<ItemType>(type)); }

  // Chooses the weapon in use, falling through Special -> Gun -> ColdWeapon ->
  // None past empty magazines and unequipped kinds.
  static UseWeaponType UseWeapon(UseWeaponType type);
  // Reloads the gun from the equipped ammunition; returns the reload's seconds
  // (0 when nothing was reloaded).
  static float LoadAmmunition();
  // Fires `count` rounds from the weapon in use; `count` becomes the rounds
  // actually fired when fewer were left. Returns the weapon in use afterwards.
  static UseWeaponType SubArms(int32_t& count);
  // Fills the equipped special weapon's magazine (on meeting a boss).
  static void StartUseSpecialWeapon();
  static void UpdateArmsCount();
  // The equipped items' attributes with the weapon chosen for `type` (shared:
  // add it at once, do not keep it).
  static const BufferValue& GetTotalEquipValues(UseWeaponType type);
};

}  // namespace Tolvane
