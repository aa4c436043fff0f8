#pragma once
// SDL's key codes as the engine's keys.
#include <SDL.h>

#include "Engine/Input/Key.h"

namespace Engine::Sdl {

// Key::None for a key the engine does not name.
Key KeyFromSdl(SDL_Keycode code);

}  // namespace Engine::Sdl
