/*
 * Adds the "new" tag and the lock to the item menu's template tile, both hidden, and records them
 * in its objNew and objLock. Tiles get them by being copied, so both functions must run before the
 * menu makes its tiles.
 */
#include "Scene/Game/Feedback/TileMarks.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Image.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Item/NewItemService.h"

namespace Tolvane::Game {

using namespace Engine;

void MarkNewItems(Scene& scene, ItemMenu& menu) {
  NewItemService::Init();
  if (menu.objCopy) {
    // On the template: every tile copied from it carries its own mark.
    GameObject& tile = menu.objCopy->gameObject();
    GameObject& tag = Box(scene, "newMark", tile, {0, 0, 150, 60});
    Image& back = tag.AddComponent<Image>();
    UseSliced(back, "Sprites/UI/tooltip");
    back.SetColor(Theme::kDanger);
    back.SetRaycastTarget(false);
    KeyLabel(scene, "txtNew", tag, {4, 0, 142, 60}, "ui_item_new", Theme::kTypeMin, TextAnchor::MiddleCenter,
             Theme::kText)
        .SetRaycastTarget(false);
    tag.SetActive(false);
    menu.objCopy->objNew = &tag;
  }
  Ref<ItemMenu> self = &menu;
  // A press only marks the item as seen; the tags are redrawn by the handler below, for the whole
  // list.
  menu.clickEvent += [](const ItemPtr& item) {
    if (item) NewItemService::MarkSeen(item->itemUid);
  };
  NewItemService::changedEvent().Add([self] {
    // The menu may be gone when the event comes.
    if (!self) return;
    for (auto& tile : self->itemList)
      if (tile) ShowNewMark(*tile, tile->data());
  });
}

void MarkLockedPrices(Scene& scene, ItemMenu& menu) {
  if (!menu.objCopy) return;
  GameObject& tile = menu.objCopy->gameObject();
  // The width is read once, so the template must have its final size by now. At 300 wide the lock
  // runs from 240 to 296, 4 short of the right edge.
  const float width = tile.rectTransform()->Size().x;
  GameObject& lock = Box(scene, "lockMark", tile, {width - 60, 4, 56, 56});
  Image& icon = lock.AddComponent<Image>();
  icon.SetSprite(Sprite::Load("Sprites/UI/icon_lock"));
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  lock.SetActive(false);
  menu.objCopy->objLock = &lock;
}

}  // namespace Tolvane::Game
