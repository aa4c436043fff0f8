/*
 * Previews a merge of two items and carries it out on Yes. Open fills the three cards and
 * remembers both ids; the buttons clear the ids, hide the panel and raise UpdateItemListEvent so
 * that the owner can rebuild its list.
 */
#include "Tolvane/Equip/AlloyPanel.h"

#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Tolvane/Item/ItemService.h"

namespace Tolvane {

void AlloyPanel::Awake() {
  Engine::Ref<AlloyPanel> self(this);
  if (btnYes)
    btnYes->onClick += [self] {
      if (self) self->OnBtnYes();
    };
  if (btnNo)
    btnNo->onClick += [self] {
      if (self) self->OnBtnNo();
    };
}

bool AlloyPanel::IsOpen() const { return panel && panel->ActiveSelf(); }

// The ids are stored and the panel shown only after ShowMergeItem has returned, so a merge it
// refuses by throwing leaves a closed panel closed.
void AlloyPanel::Open(int64_t a, int64_t b) {
  if (!itemImgDict) itemImgDict = FindItemDict();
  const auto left = ItemService::Find(a);
  const auto right = ItemService::Find(b);
  const auto mid = EquipService::ShowMergeItem({a, b});  // refuses a == b before anything shows
  itemAUid = a;
  itemBUid = b;
  auto show = [this](Engine::Ref<Engine::Image>& image, Engine::Ref<Engine::Text>& text, const ItemSchema& item) {
    if (image) image->SetSprite(ItemSprite(itemImgDict.Get(), item.itemId));
    if (text) text->SetText(item.ToString(false, item.magazine));
  };
  show(imgItemLeft, txtItemInfoLeft, *left);
  show(imgItemRight, txtItemInfoRight, *right);
  show(imgItemMid, txtItemInfoMid, *mid);
  if (panel) panel->SetActive(true);
}

void AlloyPanel::OnBtnYes() {
  if (!IsOpen()) return;  // a second press while it closes
  // The ids are copied out before being cleared, and the panel is hidden before the merge, so that
  // another press finds IsOpen false and cannot merge twice.
  const int64_t a = itemAUid, b = itemBUid;
  itemAUid = itemBUid = 0;
  Hide();
  EquipService::MergeItem({a, b});
  AudioCtrl::PlaySound(SoundType::Alloy);
  UpdateItemListEvent.Raise();
}

void AlloyPanel::OnBtnNo() {
  itemAUid = itemBUid = 0;
  Hide();
  UpdateItemListEvent.Raise();
}

void AlloyPanel::Hide() {
  if (panel) panel->SetActive(false);
}

}  // namespace Tolvane
