/*
 * Turns a key into display text: letters, digits and function keys are computed from their offset
 * within a range, other named keys come from a switch, and anything else becomes its decimal code.
 * The ranges rely on their enumerators being consecutive in Key.
 */
#include "Engine/Input/Key.h"

namespace Engine {

std::string KeyName(Key key) {
  const int code = static_cast<int>(key);
  if (code >= static_cast<int>(Key::A) && code <= static_cast<int>(Key::Z))
    return std::string(1, static_cast<char>('A' + code - static_cast<int>(Key::A)));
  if (code >= static_cast<int>(Key::Alpha0) && code <= static_cast<int>(Key::Alpha9))
    return "Alpha" + std::to_string(code - static_cast<int>(Key::Alpha0));
  // F1 has offset 0, hence the + 1: F5 has offset 4 and gives "F5".
  if (code >= static_cast<int>(Key::F1) && code <= static_cast<int>(Key::F12))
    return "F" + std::to_string(code - static_cast<int>(Key::F1) + 1);
  switch (key) {
    case Key::None:
      return "None";
    case Key::Backspace:
      return "Backspace";
    case Key::Tab:
      return "Tab";
    case Key::Return:
      return "Return";
    case Key::Escape:
      return "Escape";
    case Key::Space:
      return "Space";
    case Key::Delete:
      return "Delete";
    case Key::UpArrow:
      return "UpArrow";
    case Key::DownArrow:
      return "DownArrow";
    case Key::RightArrow:
      return "RightArrow";
    case Key::LeftArrow:
      return "LeftArrow";
    case Key::KeypadEnter:
      return "KeypadEnter";
    case Key::Back:
      return "Back";
    default:
      return std::to_string(code);
  }
}

}  // namespace Engine
