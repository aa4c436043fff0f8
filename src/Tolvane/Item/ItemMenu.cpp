#include "Tolvane/Item/ItemMenu.h"

#include "Engine/Core/Format.h"
#include "Tolvane/Common/SpritesName.h"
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
  if (!itemDict) itemDict = FindItemDict();
  if (!image) image = GetComponent<Engine::Image>();
  if (!item) return;
  if (image) image->SetSprite(ItemSprite(itemDict.Get(), item->itemId));
  if (txtLv) txtLv->SetText(Vexlo::VxLanguageManager::GetLanguageText("ui_level_short", item->itemLv));
}

}  // namespace Tolvane
