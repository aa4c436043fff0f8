/*
 * Puts an error text into SDL's modal message box with no parent window, unless a non-empty
 * TOLVANE_NO_DIALOGS turns it off.
 */
#include "Engine/Backend/Sdl/StartErrorBox.h"

#include <SDL.h>

#include <cstdlib>

#include "Engine/Core/Application.h"

namespace Engine::Sdl {

void ShowStartErrorBox(const std::string& text) {
  const char* off = std::getenv("TOLVANE_NO_DIALOGS");
  if (off && *off) return;
  const std::string title = Application::ProductName();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace Engine::Sdl
