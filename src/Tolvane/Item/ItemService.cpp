/*
 * Builds items from their table rows and puts them in the store. ItemRow throws for an unknown id
 * before anything is stored, and FromRow makes the level 1 record that Make and the ammunition Add
 * complete. Ammunition stacks on one record: 20 rounds added to a stored 30 leave one item with
 * 50.
 */
#include "Tolvane/Item/ItemService.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

const ItemTableData& ItemRow(int64_t itemId) {
  if (!TableManager::item().Exist(itemId))
    throw Engine::Error(Engine::Format("Can not find table item, itemId = {0}", itemId));
  return TableManager::item().Find(itemId);
}

std::shared_ptr<ItemSchema> FromRow(const ItemTableData& row) {
  auto item = std::make_shared<ItemSchema>();
  item->itemId = row.itemId;
  item->itemLv = 1;
  item->attributeList = row.ItemAttributeList();
  return item;
}

}  // namespace

ItemService::Ptr ItemService::Add(int64_t itemId, bool isFighting) { return Create(Make(itemId, isFighting)); }

ItemService::Ptr ItemService::Make(int64_t itemId, bool isFighting) {
  const ItemTableData& row = ItemRow(itemId);
  Ptr item = FromRow(row);
  item->magazine = row.ToBufferValue().magazine;
  item->isFighting = isFighting;
  return item;
}

ItemService::Ptr ItemService::Add(int64_t itemId, int32_t magazine) {
  // The row is looked up first, so an unknown id throws even when an item of that id is stored.
  const ItemTableData& row = ItemRow(itemId);
  if (Ptr stored = FindByItemId(itemId)) {
    itemSet().AddValue(stored->itemUid, "magazine", magazine);
    // This branch goes through neither Create nor Update, so it raises the event itself.
    updateItemsEvent().Raise(ToArray());
    return stored;
  }
  Ptr item = FromRow(row);
  item->magazine = magazine;
  return Create(item);
}

ItemService::Ptr ItemService::Update(int64_t itemUid, const std::vector<ItemAttribute>& attributeList) {
  Ptr item = Find(itemUid);
  item->attributeList = attributeList;
  return Update(itemUid, item);
}

ItemService::Records ItemService::GetFightingItems() {
  return FindAll([](const ItemSchema& item) { return item.isFighting; });
}

ItemService::Records ItemService::ExitFighting() {
  Records items = GetFightingItems();
  // The items are collected before the flags are cleared, because the filter would not find them
  // afterwards.
  for (const Ptr& item : items) itemSet().SetValue(item->itemUid, "isFighting", false);
  return items;
}

}  // namespace Tolvane
