#pragma once
// The kinds of items and of the weapon in use; an item's kind is its id
// divided by 100000 (608001 is a cold weapon, 709001 ammunition).
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tolvane {

enum class ItemType : int32_t {
  None = 0,
  Head = 1,
  Face = 2,
  Clothing = 3,
  Pants = 4,
  Shoe = 5,
  ColdWeapon = 6,
  Arms = 7,
  Gun = 8,
  Special = 9,
  ReloadShell = 10,
};
BOOST_DESCRIBE_ENUM(ItemType, None, Head, Face, Clothing, Pants, Shoe, ColdWeapon, Arms, Gun, Special, ReloadShell)

// The weapon in use; ReloadShell: the gun's magazine is empty and must be reloaded.
enum class UseWeaponType : int32_t { None = 0, ColdWeapon = 6, Gun = 8, Special = 9, ReloadShell = 10 };
BOOST_DESCRIBE_ENUM(UseWeaponType, None, ColdWeapon, Gun, Special, ReloadShell)

inline ItemType ItemTypeOf(int64_t itemId) { return static_cast<ItemType>(itemId / 100000); }

}  // namespace Tolvane
