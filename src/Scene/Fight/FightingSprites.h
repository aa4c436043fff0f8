#pragma once
// The pictures of the map and fight screens that no named set holds, at the
// agreed paths under Sprites/: map pictures, fight backgrounds and widget
// pictures. (Enemies, careers and elements come from the scene's sets.)
#include <cstdint>

#include "Engine/Core/Sprite.h"

namespace Tolvane::Fight::FightingSprites {

// 0 is the empty picture.
Engine::Sprite Map(int64_t mapId);
Engine::Sprite MapBackground(int64_t mapId);
// A widget picture of Sprites/UI.
Engine::Sprite Ui(const char* name);

}  // namespace Tolvane::Fight::FightingSprites
