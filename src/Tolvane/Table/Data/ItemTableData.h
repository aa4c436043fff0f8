#pragma once
// One kind of item: its kind (itemId / 100000), prices, shop-tier levels and
// attribute lines (one value per attribute id).
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Item/ItemType.h"
#include "Tolvane/Shop/ShopType.h"
#include "Tolvane/Table/Data/ItemAttributeTableData.h"

namespace Tolvane {

struct ItemTableData {
  int64_t itemId = 0;
  ItemType type = ItemType::None;
  int32_t moneyBuy = 0;    // money per item level in the low tier
  int32_t diamondBuy = 0;  // diamonds per item level in the middle and high tiers
  int32_t lowItemLv = 0;   // the level each tier sells; 0: not sold there
  int32_t midItemLv = 0;
  int32_t hiItemLv = 0;
  std::vector<int64_t> itemAttributeIds;
  std::vector<float> itemAttributeIValues;

  std::string Name() const;  // "item_" + id
  int32_t MoneySell() const { return moneyBuy / 2; }
  std::vector<ItemAttribute> ItemAttributeList() const;
  // A copy whose attribute values are scaled by the tier's level (1 for None).
  ItemTableData GetItemInfo(ShopType shopType) const;
  // The attribute totals: ids 1-9 replace their field, skill attributes add
  // the first skill row of that type and level.
  BufferValue ToBufferValue() const;
};
BOOST_DESCRIBE_STRUCT(ItemTableData, (),
                      (itemId, type, moneyBuy, diamondBuy, lowItemLv, midItemLv, hiItemLv, itemAttributeIds,
                       itemAttributeIValues))

}  // namespace Tolvane
