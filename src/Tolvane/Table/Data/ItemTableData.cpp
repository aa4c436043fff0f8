/*
 * Reads an item's two parallel lists, attribute ids and values, as plain lines, as a copy scaled
 * for a shop tier, or as summed totals.
 */
#include "Tolvane/Table/Data/ItemTableData.h"

#include "Tolvane/Table/Data/AttributeTotals.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {

std::vector<ItemAttribute> ItemTableData::ItemAttributeList() const {
  std::vector<ItemAttribute> list;
  list.reserve(itemAttributeIds.size());
  for (size_t i = 0; i < itemAttributeIds.size(); ++i) {
    ItemAttribute line;
    line.itemAttributeId = itemAttributeIds[i];
    // The value list may be shorter than the id list; ids beyond its end count as 0.
    line.value = i < itemAttributeIValues.size() ? itemAttributeIValues[i] : 0.0f;
    list.push_back(line);
  }
  return list;
}

ItemTableData ItemTableData::GetItemInfo(ShopType shopType) const {
  int32_t level = 1;
  switch (shopType) {
    case ShopType::High:
      level = hiItemLv;
      break;
    case ShopType::Mid:
      level = midItemLv;
      break;
    case ShopType::Low:
      level = lowItemLv;
      break;
    default:
      break;
  }
  ItemTableData copy(*this);  // its own copy of the values
  // Only the copy is scaled, so the shared table row stays as loaded: a value of 4 at level 3
  // becomes 12. Other shop types keep level 1.
  for (float& v : copy.itemAttributeIValues) v *= static_cast<float>(level);
  return copy;
}

BufferValue ItemTableData::ToBufferValue() const {
  BufferValue total;
  for (size_t i = 0; i < itemAttributeIds.size(); ++i) {
    const float v = i < itemAttributeIValues.size() ? itemAttributeIValues[i] : 0.0f;
    AddAttributeLine(total, itemAttributeIds[i], v, SkillLevelOf::AttributeRow);
  }
  return total;
}

}  // namespace Tolvane
