#pragma once
// The inventory: the item store of ItemSchema records (set "ItemSchema", key
// field "itemUid") with the game's ways of adding items. Every change raises
// the store's updateItemsEvent once.
#include <cstdint>
#include <memory>
#include <vector>

#include "Tolvane/Item/ItemSchema.h"
#include "Vexlo/Service/Item/VxItemService.h"

namespace Tolvane {

class ItemService : public Vexlo::VxItemService<ItemSchema> {
 public:
  using VxItemService::Create;
  using VxItemService::Update;

  // A new item from its table row: level 1, the row's lines unscaled, the
  // magazine filled from the row (0 without a magazine line).
  static Ptr Add(int64_t itemId, bool isFighting);
  // The same item, not yet stored (for Create, several at once).
  static Ptr Make(int64_t itemId, bool isFighting);
  // Rounds into the stock of an item kind (the ammunition): added to the
  // stored item of that id, or a new item holding them. Returns the stored item.
  static Ptr Add(int64_t itemId, int32_t magazine);
  // Replaces an item's attribute lines.
  static Ptr Update(int64_t itemUid, const std::vector<ItemAttribute>& attributeList);

  // The items dropped in the fight now running.
  static Records GetFightingItems();
  // The same items, made ordinary inventory (isFighting cleared and stored).
  static Records ExitFighting();
};

}  // namespace Tolvane
