/*
 * Draws the worn items in their slots and turns slot presses into calls to EquipService. A slot
 * index is the item kind less one, and ShowSlot and HideSlot do the drawing for the other methods.
 * Start must find the sprite dictionary before it draws, since ShowSlot takes its sprites from
 * there.
 */
#include "Tolvane/Equip/EquipUi.h"

#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Tolvane/Item/ItemService.h"

namespace Tolvane {

void EquipUi::Awake() {
  Engine::Ref<EquipUi> self(this);
  for (size_t i = 0; i < btnEquips.size(); ++i) {
    if (!btnEquips[i]) continue;
    btnEquips[i]->onClick += [self, i] {
      if (self) self->UnequippedItem(static_cast<int32_t>(i));
    };
  }
}

void EquipUi::Start() {
  if (!itemSrpiteDict) itemSrpiteDict = FindItemDict();
  ShowEquipped();
}

void EquipUi::ShowEquipped() {
  for (int32_t i = 0; i < static_cast<int32_t>(imgItems.size()); ++i) HideSlot(i);
  for (const auto& item : ItemService::ToArray())
    if (item->isEquip) ShowSlot(static_cast<int32_t>(item->Type()) - 1, item->itemId);
}

void EquipUi::UnequippedItem(int32_t index) {
  EquipService::Unequipped(static_cast<ItemType>(index + 1));
  HideSlot(index);
}

void EquipUi::EquipItem(const ItemSchema& item) {
  ShowSlot(static_cast<int32_t>(item.Type()) - 1, item.itemId);
  EquipService::Equip(item.itemUid);
}

void EquipUi::ShowSlot(int32_t index, int64_t itemId) {
  // Indices without a slot or image are skipped: kind 0 gives -1, and a kind past the last image
  // draws nothing.
  if (index < 0 || index >= static_cast<int32_t>(imgItems.size()) || !imgItems[index]) return;
  imgItems[index]->SetSprite(ItemSprite(itemSrpiteDict.Get(), itemId));
  imgItems[index]->gameObject().SetActive(true);
}

void EquipUi::HideSlot(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(imgItems.size()) || !imgItems[index]) return;
  imgItems[index]->gameObject().SetActive(false);
}

}  // namespace Tolvane
