#pragma once
// What text layout needs to know of the fonts: which face draws a code point
// in a language, and each face's advances and vertical metrics per unit of
// font size (an advance of 0.6 at font size 30 is 18 canvas units). The font
// stack answers with real fonts; tests may answer with a made-up one.
#include "Engine/Core/Application.h"

namespace Engine::Sdl {

struct FaceMetrics {
  float ascent = 0.8f;    // above the baseline
  float descent = 0.2f;   // below the baseline, positive
  float lineSkip = 1.0f;  // baseline to baseline
};

constexpr int kNoFace = -1;

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The face whose metrics set a line's height in this language.
  virtual int PrimaryFace(SystemLanguage language) const = 0;
  // The face that draws `codePoint` in `language`; kNoFace when none does.
  virtual int FaceFor(char32_t codePoint, SystemLanguage language) const = 0;
  virtual float Advance(int face, char32_t codePoint) const = 0;
  virtual float Kerning(int face, char32_t left, char32_t right) const = 0;
  virtual FaceMetrics Metrics(int face) const = 0;
};

}  // namespace Engine::Sdl
