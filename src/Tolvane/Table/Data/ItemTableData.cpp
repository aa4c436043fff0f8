#include "Tolvane/Table/Data/ItemTableData.h"

#include "Tolvane/Table/TableManager.h"

namespace Tolvane {

std::vector<ItemAttribute> ItemTableData::ItemAttributeList() const {
  std::vector<ItemAttribute> list;
  list.reserve(itemAttributeIds.size());
  for (size_t i = 0; i < itemAttributeIds.size(); ++i) {
    ItemAttribute line;
    line.itemAttributeId = itemAttributeIds[i];
    line.value = i < itemAttributeIValues.size() ? itemAttributeIValues[i] : 0.0f;
    list.push_back(line);
  }
  return list;
}

ItemTableData ItemTableData::GetItemInfo(ShopType shopType) const {
  int32_t level = 1;
  switch (shopType) {
    case ShopType::High: level = hiItemLv; break;
    case ShopType::Mid: level = midItemLv; break;
    case ShopType::Low: level = lowItemLv; break;
    default: break;
  }
  ItemTableData copy(*this);  // its own copy of the values
  for (float& v : copy.itemAttributeIValues) v *= static_cast<float>(level);
  return copy;
}

BufferValue ItemTableData::ToBufferValue() const {
  BufferValue total;
  for (size_t i = 0; i < itemAttributeIds.size(); ++i) {
    const ItemAttributeTableData& attribute = TableManager::itemAttribute().Find(itemAttributeIds[i]);
    const float v = i < itemAttributeIValues.size() ? itemAttributeIValues[i] : 0.0f;
    switch (itemAttributeIds[i]) {
      case 1: total.physicsAtk = static_cast<int32_t>(v); break;
      case 2: total.magazine = static_cast<int32_t>(v); break;
      case 3: total.roundsPerMinute = v; break;
      case 4: total.reload = v; break;
      case 5: total.critRate = v; break;
      case 6: total.hitRate = v; break;
      case 7: total.missRate = v; break;
      case 8: total.physicsDef = static_cast<int32_t>(v); break;
      case 9: total.atkSpeed = v; break;
      default: {
        const SkillTableData* skill = TableManager::skill().Find([&](const SkillTableData& row) {
          return row.skillType == attribute.skillType && static_cast<float>(row.skillLv) == attribute.value;
        });
        if (!skill)
          throw Engine::Error(Engine::Format("Can not find skill, skillType = {0}, skillLv = {1}, itemAttributeId = {2}",
                                             static_cast<int32_t>(attribute.skillType), attribute.value,
                                             attribute.itemAttributeId));
        total.Add(static_cast<const BufferValue*>(skill));
      }
    }
  }
  return total;
}

}  // namespace Tolvane
