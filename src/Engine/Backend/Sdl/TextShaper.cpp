/*
 * Walks a run's code points once, adding kerning and advances to a pen. ShapeRun passes a visitor
 * that collects glyphs, RunAdvance one that does nothing, and both return the same pen total.
 */
#include "Engine/Backend/Sdl/TextShaper.h"

#include <algorithm>

#include "Engine/UI/Utf8.h"

namespace Engine::Sdl {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }
// Controls and zero-width marks draw nothing and take no room.
bool IsInvisible(char32_t c) { return c < 0x20 || c == 0x7F || c == 0x200B || c == 0x200D || c == 0xFEFF; }

template <class Visit>
float Walk(std::string_view utf8, SystemLanguage language, const GlyphSource& fonts, Visit visit) {
  float pen = 0;
  int prevFace = kNoFace;
  char32_t prev = 0;
  for (size_t at = 0; at < utf8.size();) {
    char32_t cp = Utf8::Next(utf8, at);
    // Must come before the invisible test, which would drop a tab as a control below 0x20.
    if (cp == U'\t') cp = U' ';
    if (IsInvisible(cp)) continue;
    const int face = fonts.FaceFor(cp, language);
    if (face == kNoFace) {
      visit(cp, kNoFace, pen);
      // Stops kerning across the gap. The pen stays put, so an undrawable code point takes no
      // width.
      prevFace = kNoFace;
      continue;
    }
    // With advances of 0.5 and a kerning of -0.1, the second glyph sits at 0.4 and the run ends at
    // 0.9.
    if (face == prevFace) pen += fonts.Kerning(face, prev, cp);
    visit(cp, face, pen);
    pen += fonts.Advance(face, cp);
    prevFace = face;
    prev = cp;
  }
  return pen;
}

}  // namespace

ShapedRun ShapeRun(std::string_view utf8, SystemLanguage language, const GlyphSource& fonts) {
  ShapedRun run;
  run.advance = Walk(utf8, language, fonts, [&](char32_t cp, int face, float x) {
    if (face == kNoFace) {
      if (std::find(run.missing.begin(), run.missing.end(), cp) == run.missing.end()) run.missing.push_back(cp);
    } else if (!IsBlank(cp)) {
      run.glyphs.push_back({cp, face, x});
    }
  });
  return run;
}

float RunAdvance(std::string_view utf8, SystemLanguage language, const GlyphSource& fonts) {
  return Walk(utf8, language, fonts, [](char32_t, int, float) {});
}

}  // namespace Engine::Sdl
