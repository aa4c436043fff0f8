#pragma once
// What the gear page does to many items at once, each through the equipment
// service's own operations (selling, merging and equipping stay its rules):
//   SellOffer   every unequipped item at or below a rarity (GearOrder::Rarity),
//               the ammunition aside, and the money they bring
//   MergeOffer  every unequipped spare of the target's kind, merged into the
//               target by the one merge operation, and the item that makes
//   EquipBest   the strongest item of each equipment kind (StrongerItem) put on
// An item whose id the item table does not know is never offered: it cannot
// be priced, merged or compared.
#include <cstdint>
#include <vector>

#include "Tolvane/Item/ItemMenu.h"

namespace Tolvane {

struct SellOffer {
  std::vector<ItemPtr> items;
  int32_t money = 0;
};

struct MergeOffer {
  std::vector<int64_t> itemUids;  // the target first, then the spares
  ItemPtr result;                 // what the merge would store (nothing without spares)
};

class GearActions {
 public:
  static SellOffer OfferSale(int32_t rarityAtMost);
  // Sells what the offer holds now (items sold or equipped since are left);
  // returns the money paid.
  static int32_t Sell(const SellOffer& offer);
  // Throws the merge's own error when the lines refuse a merge.
  static MergeOffer OfferMerge(int64_t targetUid);
  static ItemPtr Merge(const MergeOffer& offer);
  // Returns how many items were put on.
  static int32_t EquipBest();
  // An item the game can use: its id has a row in the item table.
  static bool Readable(const ItemSchema& item);
};

}  // namespace Tolvane
