#pragma once
// One run of text (one style, no line breaks) turned into glyph positions:
// each code point gets the face that draws it in the language and the pen
// advances by the face's advance, with the face's kerning between neighbours
// of the same face. Positions are per unit of font size, so one result serves
// every size. Measuring and drawing both go through here, which is why a
// measured width is exactly the drawn width.
#include <string_view>
#include <vector>

#include "Engine/Backend/Sdl/GlyphSource.h"

namespace Engine::Sdl {

struct ShapedGlyph {
  char32_t codePoint;
  int face;
  float x;  // pen position, per unit of font size
};

struct ShapedRun {
  std::vector<ShapedGlyph> glyphs;  // blanks (spaces) take room but are not listed
  float advance = 0;                // per unit of font size, trailing spaces included
  std::vector<char32_t> missing;    // code points no face draws, each once
};

ShapedRun ShapeRun(std::string_view utf8, SystemLanguage language, const GlyphSource& fonts);

// The advance of a run per unit of font size, without building the glyph list.
float RunAdvance(std::string_view utf8, SystemLanguage language, const GlyphSource& fonts);

}  // namespace Engine::Sdl
