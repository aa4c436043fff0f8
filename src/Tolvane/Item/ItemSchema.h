#pragma once
// One equipment item of the inventory: its kind comes from its id (id /
// 100000), its strength from its attribute lines. Ids 1 to 9 are fixed kinds
// that set one attribute each; any other id is a skill attribute adding a
// skill row's values. `magazine` is the rounds in a gun's or special weapon's
// magazine, the stock of the ammunition item, or -1 (not counted).
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Item/ItemType.h"
#include "Tolvane/Shop/ShopType.h"
#include "Tolvane/Table/Data/ItemAttributeTableData.h"
#include "Tolvane/Table/Data/ItemTableData.h"
#include "Vexlo/Service/Item/VxItem.h"

namespace Tolvane {

struct ItemSchema : Vexlo::VxItemSchema {
  static constexpr int32_t ATTRIBUTE_MAX = 10;  // the lines an item's card shows

  // Card colours (RGBA).
  static const Engine::Color colorName;   // white
  static const Engine::Color colorAtk;    // red: attribute 1
  static const Engine::Color colorAttr;   // green: attributes 2 to 9
  static const Engine::Color colorSkill;  // yellow: skill attributes
  static const Engine::Color colorNull;   // grey: empty lines

  int32_t itemLv = 1;       // merging adds the levels
  bool isFighting = false;  // dropped in the fight now running
  bool isEquip = false;
  int32_t magazine = -1;
  std::vector<ItemAttribute> attributeList;

  ItemType Type() const { return ItemTypeOf(itemId); }
  bool IsCanShoot() const { return magazine != 0; }
  // "空手" for id 0, "{name} Lv{itemLv}", or "undefined, itemId = {0}" without a row.
  std::string ItemName() const;

  // The attribute values: fixed kinds set their field (a later line of the
  // same id wins), skill attributes add the skill row of their type and level.
  BufferValue ToBufferValue() const;
  // The row's attribute lines scaled by the tier's level (1 for None); the
  // row is not changed, nor is itemLv.
  void UpdateItem(const ItemTableData& tableData, ShopType shopType);
  // Merges `itemAdd` into this item: levels add, lines of the same id add,
  // other lines are appended. This item's ids must be distinct (Error otherwise,
  // before anything changes).
  void AddItem(const ItemSchema& itemAdd);

  // The rich-text card: a header line, one line per attribute, grey "+" lines
  // up to ten.
  std::string ToString(bool isShowMoney, int32_t armsCount) const;
  std::string ToString() const { return ToString(false, -1); }
};
BOOST_DESCRIBE_STRUCT(ItemSchema, (Vexlo::VxItemSchema), (itemLv, isFighting, isEquip, magazine, attributeList))

}  // namespace Tolvane
