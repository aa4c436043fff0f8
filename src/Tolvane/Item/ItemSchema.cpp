/*
 * Turns an item's attribute lines into totals, names and a rich-text card, and changes those lines
 * on an upgrade or a merge. The attribute list is the shared state: UpdateItem replaces it,
 * AddItem adds to it, and ToBufferValue and ToString read it as it stands. An id without a table
 * row gives an "undefined" text in the name and the card instead of an error.
 */
#include "Tolvane/Item/ItemSchema.h"

#include <cmath>
#include <unordered_map>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Table/Data/AttributeTotals.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxHelper.h"

namespace Tolvane {

const Engine::Color ItemSchema::colorName{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color ItemSchema::colorAtk{1.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color ItemSchema::colorAttr{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color ItemSchema::colorSkill{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const Engine::Color ItemSchema::colorNull{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};

namespace {

std::string AttributeName(int64_t id) {
  if (!TableManager::itemAttribute().Exist(id)) return "undefined";
  return TableManager::GetItemAttributeName(id);
}

}  // namespace

std::string ItemSchema::ItemName() const {
  if (itemId == 0) return "空手";
  if (!TableManager::item().Exist(itemId)) return Engine::Format("undefined, itemId = {0}", itemId);
  return Engine::Format("{0} Lv{1}", TableManager::item().Find(itemId).Name(), itemLv);
}

BufferValue ItemSchema::ToBufferValue() const {
  BufferValue total;
  for (const ItemAttribute& line : attributeList)
    AddAttributeLine(total, line.itemAttributeId, line.value, SkillLevelOf::LineValue);
  return total;
}

void ItemSchema::UpdateItem(const ItemTableData& tableData, ShopType shopType) {
  // The whole list is replaced, so lines gained through AddItem are gone afterwards.
  attributeList = tableData.GetItemInfo(shopType).ItemAttributeList();
}

void ItemSchema::AddItem(const ItemSchema& itemAdd) {
  // Maps each attribute id to its position in attributeList. Positions stay valid when push_back
  // below reallocates the list, where pointers or iterators would not.
  std::unordered_map<int64_t, size_t> index;
  for (size_t i = 0; i < attributeList.size(); ++i) {
    // emplace reports false for an id seen before. The loop checks the full list before the level
    // or a value changes, so a throw leaves the item as it was.
    if (!index.emplace(attributeList[i].itemAttributeId, i).second)
      throw Engine::Error(
          Engine::Format("ItemSchema::AddItem() attribute ids repeat, itemUid = {0}, itemAttributeId = {1}", itemUid,
                         attributeList[i].itemAttributeId));
  }
  const size_t distinctBefore = index.size();
  itemLv += itemAdd.itemLv;
  for (const ItemAttribute& line : itemAdd.attributeList) {
    if (auto it = index.find(line.itemAttributeId); it != index.end()) {
      // For example, a level 2 item with value 4 on id 3, merged with a level 3 item with value 6
      // on id 3, becomes level 5 with value 10 on that one line.
      attributeList[it->second].value += line.value;
    } else if (distinctBefore > static_cast<size_t>(ATTRIBUTE_MAX)) {
      break;
    } else {
      attributeList.push_back(line);
    }
  }
}

std::string ItemSchema::ToString(bool isShowMoney, int32_t armsCount) const {
  if (!TableManager::item().Exist(itemId)) return Engine::Format("undefined, itemId = {0}", itemId);
  const ItemTableData& row = TableManager::item().Find(itemId);
  std::string text =
      Engine::Format("<color=#{0}>{1}  Lv{2}  {3}</color>\r\n", Vexlo::VxHelper::ToString(colorName), row.Name(),
                     itemLv, isShowMoney ? "$" + Engine::LocalInteger(row.moneyBuy, Engine::Text::Language()) : "");
  int lines = 0;
  for (const ItemAttribute& line : attributeList) {
    const int64_t id = line.itemAttributeId;
    const Engine::Color color = id == 1 ? colorAtk : (id >= 2 && id <= 9 ? colorAttr : colorSkill);
    std::string value;
    // On a card without the price, the id 2 line of an Arms item shows the caller's armsCount in
    // place of the stored value. The sign is written by hand in all cases: zero takes a plus, and
    // fabs keeps a negative value from showing two minus signs.
    if (Type() == ItemType::Arms && !isShowMoney && id == 2)
      value = Engine::Format("+{0}", armsCount);
    else if (line.value >= 0)
      value = Engine::Format("+{0}", line.value);
    else
      value = Engine::Format("-{0}", std::fabs(line.value));
    text += "<color=#" + Vexlo::VxHelper::ToString(color) + ">" + AttributeName(id) + " " + value + "</color>\r\n";
    ++lines;
  }
  // An item with 3 lines gets 7 grey ones, the last without a line break. With ten lines or more
  // nothing is filled in, and the lines beyond ten are still shown.
  for (int i = lines; i < ATTRIBUTE_MAX; ++i) {
    text += "<color=#" + Vexlo::VxHelper::ToString(colorNull) + ">+</color>";
    if (i + 1 < ATTRIBUTE_MAX) text += "\r\n";
  }
  return text;
}

}  // namespace Tolvane
