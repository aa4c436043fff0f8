#pragma once
// The outline print of a picture: where its shapes have edges, at a small fixed
// size, whatever their colours. Two pictures whose prints are alike (a likeness
// near 1) show the same composition or figure, perhaps recoloured; different
// compositions stay far below. Used to refuse a map whose background or enemy
// figure is another's in new colours.
#include <cstdint>
#include <vector>

namespace Tolvane::DataCheck {

struct OutlinePrint {
  int width = 0, height = 0;  // of the print, in cells
  std::vector<float> cells;   // edge strength of each cell, row by row
};

// RGBA pixels, row by row, 4 bytes a pixel. The picture is brought to 128 pixels
// across (keeping its shape), its brightness weighed by its opacity, and the
// strength of the brightness's change summed over cells of 2 x 2 pixels.
OutlinePrint MakeOutlinePrint(const std::vector<uint8_t>& rgba, int width, int height);

// The correlation of two prints' cells (1 the same outlines, 0 unrelated); prints
// of different sizes, or without any edge, are not alike (0).
double Likeness(const OutlinePrint& a, const OutlinePrint& b);

// Prints at or above this likeness are the same picture recoloured. A recolour
// (channels swapped, hue turned, darkened) measures 0.98 or more; the game's
// distinct figures and backgrounds stay under 0.65.
constexpr double kRecolourLikeness = 0.9;

}  // namespace Tolvane::DataCheck
