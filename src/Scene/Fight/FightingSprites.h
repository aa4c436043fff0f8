#pragma once
// The pictures of the map and fight screens by id, at the agreed paths under
// Sprites/: enemies, career portraits, element icons, items, map pictures and
// fight backgrounds. Index 0 of the element and map sets is the empty picture.
#include <cstdint>

#include "Engine/Core/Sprite.h"

namespace Tolvane::Fight::FightingSprites {

Engine::Sprite Enemy(int64_t enemyId);
Engine::Sprite Career(int64_t careerId);
// 0 empty, 1..5 the five elements, 6 crit, 7 health; anything else raises.
Engine::Sprite Element(int32_t index);
// The icon of an immobilising skill's element (1..6 as a hit record names it;
// 6, the soil coffin, shows the soil icon); 0 is none.
Engine::Sprite Bind(int32_t updateElement);
Engine::Sprite Item(int64_t itemId);
// 0 is the empty picture.
Engine::Sprite Map(int64_t mapId);
Engine::Sprite MapBackground(int64_t mapId);
// A widget picture of Sprites/UI.
Engine::Sprite Ui(const char* name);

}  // namespace Tolvane::Fight::FightingSprites
