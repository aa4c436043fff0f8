#pragma once
// An error that stops the game before its window opens, shown in a message box as
// well: a player who started the game from a menu has no terminal to read.
#include <string>

namespace Engine::Sdl {

// Shows `text` in a modal error box titled with the product's name and returns once
// it is closed. Does nothing when TOLVANE_NO_DIALOGS is set (scripts and tests, which
// must never wait for a click), and nothing more than a failed attempt when no
// display can show one.
void ShowStartErrorBox(const std::string& text);

}  // namespace Engine::Sdl
