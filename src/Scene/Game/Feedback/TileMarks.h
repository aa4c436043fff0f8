#pragma once
// Marks on item tiles, placed on a menu's template so that every tile copied
// from it carries them.
//
// MarkNewItems: the "new" tag at the top left of the equipment page's tiles,
// shown while the item is new (NewItemService); pressing a tile to look at
// its item makes it seen, and every tile looks again when the new items change.
//
// MarkLockedPrices: the lock at the top right of the shop's tiles, shown (with
// the tile dimmed) while its price is more than the wallet (ShopPage::ShowPayable).
#include "Engine/Core/Scene.h"
#include "Tolvane/Item/ItemMenu.h"

namespace Tolvane::Game {

void MarkNewItems(Engine::Scene& scene, ItemMenu& menu);
void MarkLockedPrices(Engine::Scene& scene, ItemMenu& menu);

}  // namespace Tolvane::Game
