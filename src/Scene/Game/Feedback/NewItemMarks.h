#pragma once
// The "new" mark on the equipment page's item tiles: a small tag at the top
// left of each tile, shown while the item is new (NewItemService); pressing a
// tile to look at its item makes it seen, and every tile looks again when the
// new items change.
#include "Engine/Core/Scene.h"
#include "Tolvane/Item/ItemMenu.h"

namespace Tolvane::Game {

void MarkNewItems(Engine::Scene& scene, ItemMenu& menu);

}  // namespace Tolvane::Game
