/*
 * Fills one inventory tile from its item. OnSet finds the scene's dictionary and the tile's own
 * image when first needed, then sets the picture, the level and the new mark. The lock mark is
 * apart from this: OnSet does not touch it, so a list that locks tiles calls ShowLockMark itself.
 */
#include "Tolvane/Item/ItemMenu.h"

#include "Engine/Core/Format.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Item/NewItemService.h"
#include "Vexlo/Stageworks/Common/VxSceneRegistry.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

Vexlo::VxSpriteDict* FindItemDict() {
  return Vexlo::VxSceneRegistry<Vexlo::VxSpriteDict>::Current().Find(SpritesName::ItemDict);
}

Engine::Sprite ItemSprite(const Vexlo::VxSpriteDict* dict, int64_t itemId) {
  if (dict && dict->Contains(itemId)) return dict->Get(itemId);
  return Engine::Sprite::Load("Sprites/Item/" + std::to_string(itemId));
}

void ItemMenuItem::OnSet(const ItemPtr& item) {
  // A lookup that found nothing is tried again on the next OnSet, as the dictionary may be created
  // after the tile.
  if (!itemDict) itemDict = FindItemDict();
  if (!image) image = GetComponent<Engine::Image>();
  if (!item) return;
  if (image) image->SetSprite(ItemSprite(itemDict.Get(), item->itemId));
  if (txtLv) txtLv->SetText(Vexlo::VxLanguageManager::GetLanguageText("ui_level_short", item->itemLv));
  ShowNewMark(*this, item);
}

void ShowLockMark(ItemMenuItem& tile, bool locked) {
  if (tile.objLock) tile.objLock->SetActive(locked);
  const float alpha = locked ? 0.45f : 1.0f;
  if (tile.image) {
    // Only the alpha is replaced, so a tint set elsewhere survives locking and unlocking.
    Engine::Color c = tile.image->GetColor();
    c.a = alpha;
    tile.image->SetColor(c);
  }
  if (tile.txtPrice) {
    Engine::Color c = tile.txtPrice->GetColor();
    c.a = alpha;
    tile.txtPrice->SetColor(c);
  }
}

void ShowNewMark(ItemMenuItem& tile, const ItemPtr& item) {
  if (!tile.objNew) return;
  tile.objNew->SetActive(item && item->itemUid != 0 && NewItemService::IsNew(item->itemUid));
}

}  // namespace Tolvane
