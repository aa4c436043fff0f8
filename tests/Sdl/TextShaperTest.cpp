// Shaping runs into glyph positions, with a made-up font so that positions are
// plain numbers: Latin letters 0.5 em, CJK characters 1 em, "AV" kerned -0.1.
#include <gtest/gtest.h>

#include "Engine/Backend/Sdl/TextShaper.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

class GridFont final : public GlyphSource {
 public:
  int PrimaryFace(SystemLanguage) const override { return 0; }
  int FaceFor(char32_t cp, SystemLanguage) const override {
    if (cp == U'\U000F0000') return kNoFace;
    return cp >= 0x2E80 ? 1 : 0;
  }
  float Advance(int, char32_t cp) const override { return cp >= 0x2E80 ? 1.0f : 0.5f; }
  float Kerning(int, char32_t left, char32_t right) const override {
    return left == U'A' && right == U'V' ? -0.1f : 0.0f;
  }
  FaceMetrics Metrics(int) const override { return {0.8f, 0.2f, 1.2f}; }
};

const GridFont kFont;

}  // namespace

TEST(TextShaper, PlacesGlyphsByAdvanceAndKerning) {
  const ShapedRun run = ShapeRun("AV a語b", SystemLanguage::English, kFont);
  // Spaces take room but are not listed.
  ASSERT_EQ(run.glyphs.size(), 5u);
  const float xs[] = {0, 0.4f, 1.4f, 1.9f, 2.9f};
  const int faces[] = {0, 0, 0, 1, 0};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(run.glyphs[i].x, xs[i]) << i;
    EXPECT_EQ(run.glyphs[i].face, faces[i]) << i;
  }
  EXPECT_FLOAT_EQ(run.advance, 3.4f);
  EXPECT_FLOAT_EQ(RunAdvance("AV a語b", SystemLanguage::English, kFont), run.advance);
  // Trailing spaces count: the layout decides what to trim.
  EXPECT_FLOAT_EQ(RunAdvance("a  ", SystemLanguage::English, kFont), 1.5f);
}

TEST(TextShaper, LeavesOutWhatNoFaceDrawsAndInvisibleCharacters) {
  const ShapedRun run = ShapeRun("a\U000F0000b\U000F0000\u200Bc\x01", SystemLanguage::English, kFont);
  ASSERT_EQ(run.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(run.glyphs[1].x, 0.5f);
  EXPECT_FLOAT_EQ(run.glyphs[2].x, 1.0f);
  EXPECT_EQ(run.missing, std::vector<char32_t>{U'\U000F0000'});
  EXPECT_TRUE(ShapeRun("", SystemLanguage::English, kFont).glyphs.empty());
}
