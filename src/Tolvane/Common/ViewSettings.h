#pragma once
// The player's settings for how the screens read and move: the text size
// (100, 125 or 150 %), the palette (the usual one, or one that keeps its
// meaningful pairs apart for red-green or for blue-yellow colour blindness)
// and less motion (no shake, flashes or travelling numbers).
//
// Each is remembered in the store under a key of its own:
//   "TextSizeSchema"   {"percent":125}
//   "PaletteSchema"    {"palette":1}      0 usual, 1 red-green, 2 blue-yellow
//   "LessMotionSchema" {"on":true}
// Reading changes nothing in the store. A stored text that cannot be read,
// or a value that is not one of the choices, is reported in the log and read
// as the default; the stored text stays as it is until the player picks.
#include <boost/describe.hpp>
#include <cstdint>

#include "Engine/Core/Event.h"

namespace Tolvane {

struct TextSizeSchema {
  int32_t percent = 100;
};
BOOST_DESCRIBE_STRUCT(TextSizeSchema, (), (percent))

enum class Palette : int32_t { Usual = 0, RedGreen = 1, BlueYellow = 2 };

struct PaletteSchema {
  int32_t palette = 0;
};
BOOST_DESCRIBE_STRUCT(PaletteSchema, (), (palette))

struct LessMotionSchema {
  bool on = false;
};
BOOST_DESCRIBE_STRUCT(LessMotionSchema, (), (on))

class ViewSettings {
 public:
  static constexpr int32_t TEXT_SIZES[3] = {100, 125, 150};
  static constexpr Palette PALETTES[3] = {Palette::Usual, Palette::RedGreen, Palette::BlueYellow};

  static int32_t TextSize();
  // Anything but 100, 125 or 150 is refused (false).
  static bool SetTextSize(int32_t percent);
  // 100 -> 125 -> 150 -> 100, stored.
  static int32_t NextTextSize();

  static Palette GetPalette();
  static void SetPalette(Palette palette);
  // Usual -> red-green -> blue-yellow -> usual, stored.
  static Palette NextPalette();

  static bool LessMotion();
  static void SetLessMotion(bool on);

  // Raised after each change of any of them.
  static Engine::Event<>& changedEvent();
};

}  // namespace Tolvane
