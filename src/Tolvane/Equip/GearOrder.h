#pragma once
// The order and the slot filter of the gear page's list, kept in the save
// under its own key "GearOrderSchema" ({"sort":1,"slot":0}).
//
// Orders (each keeps the store's order among equals):
//   Level   highest level first
//   Slot    by slot, Head to ReloadShell, then highest level first
//   Rarity  rare first (an item with a glyph line is rare), then the higher
//           material tier (the map a material comes from; Wayguild above
//           every map), then highest level first
//   Newest  the latest item first (the highest itemUid)
// The filter shows one slot (an ItemType from Head to ReloadShell) or, with
// 0, every slot. A stored choice that cannot be read, or names no order or
// slot, is logged once and read as Level over every slot.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "Tolvane/Item/ItemMenu.h"

namespace Tolvane {

enum class GearSort : int32_t { Level = 0, Slot = 1, Rarity = 2, Newest = 3 };
inline constexpr int32_t kGearSortCount = 4;

struct GearOrderSchema {
  int32_t sort = 0;  // a GearSort
  int32_t slot = 0;  // an ItemType, 0 for every slot
};
BOOST_DESCRIBE_STRUCT(GearOrderSchema, (), (sort, slot))

class GearOrder {
 public:
  // The choice in use (read from the store at the first use).
  static GearOrderSchema Current();
  // Stores a choice; one naming no order or slot is refused (false).
  static bool Set(GearOrderSchema choice);
  // The next order, or the next slot (every slot, Head, ..., ReloadShell,
  // every slot again), stored; returns the choice now in use.
  static GearOrderSchema NextSort();
  static GearOrderSchema NextSlot();

  // `items` filtered and ordered by `choice`.
  static std::vector<ItemPtr> Apply(std::vector<ItemPtr> items, const GearOrderSchema& choice);

  // 1 for an item with a glyph (skill attribute) line, else 0.
  static int32_t Rarity(const ItemSchema& item);
  // The material of an item id: the map it drops on (1 to 8), 9 for the
  // Wayguild line, 0 for the starting blade and the ammunition.
  static int32_t MaterialTier(int64_t itemId);
  // The language key of an order's name, and of a slot's ("ui_gear_slot_all" for 0).
  static std::string SortKey(int32_t sort);
  static std::string SlotKey(int32_t slot);
};

}  // namespace Tolvane
