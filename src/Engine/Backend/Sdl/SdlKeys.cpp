/*
 * Maps an SDL keycode to the engine's key in three steps: letters and digits are cast, the other
 * named keys go through a table, and the function keys are computed from their distance to F1.
 * What none of these catches comes out as Key::None, so callers have to expect that value.
 */
#include "Engine/Backend/Sdl/SdlKeys.h"

namespace Engine::Sdl {

Key KeyFromSdl(SDL_Keycode code) {
  // Printable keys and the few controls below 128 share their ASCII codes.
  if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) return static_cast<Key>(code);
  // Arrows, modifiers and the like have SDL codes built from a scancode with a high bit set, far
  // outside ASCII, so they need a case each and cannot be cast.
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_QUOTE:
      return Key::Quote;
    case SDLK_COMMA:
      return Key::Comma;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_PERIOD:
      return Key::Period;
    case SDLK_SLASH:
      return Key::Slash;
    case SDLK_SEMICOLON:
      return Key::Semicolon;
    case SDLK_EQUALS:
      return Key::Equals;
    case SDLK_LEFTBRACKET:
      return Key::LeftBracket;
    case SDLK_BACKSLASH:
      return Key::Backslash;
    case SDLK_RIGHTBRACKET:
      return Key::RightBracket;
    case SDLK_BACKQUOTE:
      return Key::BackQuote;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_UP:
      return Key::UpArrow;
    case SDLK_DOWN:
      return Key::DownArrow;
    case SDLK_RIGHT:
      return Key::RightArrow;
    case SDLK_LEFT:
      return Key::LeftArrow;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      break;
  }
  // Relies on F1 to F12 being consecutive in Key as they are in SDL: SDLK_F3 is two past SDLK_F1
  // and gives Key::F1 + 2.
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  return Key::None;
}

}  // namespace Engine::Sdl
