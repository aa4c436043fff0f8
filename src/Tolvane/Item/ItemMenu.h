#pragma once
// The shared list of inventory items: a virtual grid (only the rows in view
// exist) of ItemMenuItem tiles, each showing the item's picture (from the
// sprite dictionary "ItemDict" by item id) and, when the tile has a level
// text, "Lv{0}". The equipment, shop and fight screens use it; tiles are
// selectable when they carry a toggle.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenuItem.h"
#include "Vexlo/Stageworks/2D/Menu/VxVirtualGrid.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"

namespace Tolvane {

using ItemPtr = std::shared_ptr<ItemSchema>;

// The picture of an item id: from the dictionary when it holds the id, else
// loaded from Sprites/Item/<id> (an empty sprite when there is no file).
Engine::Sprite ItemSprite(const Vexlo::VxSpriteDict* dict, int64_t itemId);
// The scene's "ItemDict", or nothing before it is created.
Vexlo::VxSpriteDict* FindItemDict();

class ItemMenuItem : public Vexlo::VxMenuItem<ItemPtr> {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> txtLv;     // optional
  Engine::Ref<Engine::Text> txtPrice;  // optional, written by the list's owner (the shop's prices)
  Engine::Ref<Vexlo::VxSpriteDict> itemDict;

 protected:
  void OnSet(const ItemPtr& item) override;
};

class ItemMenu : public Vexlo::VxVirtualGrid<ItemMenuItem, ItemPtr> {};

}  // namespace Tolvane
