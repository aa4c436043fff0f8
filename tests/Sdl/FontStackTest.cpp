// The font stack: the regional CJK face follows the language, every script of
// the seven languages has a face, and what no face has is left out.
#include <gtest/gtest.h>

#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/SdlFontMetrics.h"
#include "Engine/Core/Log.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {
FontStack& Fonts() {
  static FontStack fonts;
  return fonts;
}
}  // namespace

TEST(FontStack, PicksTheRegionalFaceByFamilyName) {
  ASSERT_TRUE(Fonts().Loaded(Face::Latin));
  EXPECT_EQ(Fonts().FamilyName(Face::Latin), "DejaVu Sans");
  const struct {
    Face face;
    const char* family;
  } cases[] = {{Face::Japanese, "Noto Sans CJK JP"},
               {Face::Korean, "Noto Sans CJK KR"},
               {Face::SimplifiedChinese, "Noto Sans CJK SC"},
               {Face::TraditionalChinese, "Noto Sans CJK TC"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Fonts().Loaded(c.face)) << c.family;
    EXPECT_EQ(Fonts().FamilyName(c.face), c.family);
  }
}

TEST(FontStack, FaceOrderFollowsTheLanguage) {
  const int latin = static_cast<int>(Face::Latin);
  const struct {
    SystemLanguage language;
    char32_t codePoint;
    Face face;
  } cases[] = {
      {SystemLanguage::English, U'A', Face::Latin},
      {SystemLanguage::Portuguese, U'ç', Face::Latin},
      {SystemLanguage::Indonesian, U'e', Face::Latin},
      {SystemLanguage::English, U'語', Face::TraditionalChinese},  // CJK in a Latin language: the fallback face
      {SystemLanguage::Japanese, U'語', Face::Japanese},
      {SystemLanguage::Japanese, U'A', Face::Japanese},  // the CJK face's own Latin in a CJK language
      {SystemLanguage::Korean, U'한', Face::Korean},
      {SystemLanguage::ChineseSimplified, U'语', Face::SimplifiedChinese},
      {SystemLanguage::ChineseTraditional, U'語', Face::TraditionalChinese},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Fonts().FaceFor(c.codePoint, c.language), static_cast<int>(c.face))
        << SystemLanguageName(c.language) << " U+" << std::hex << static_cast<unsigned>(c.codePoint);
  // A glyph the CJK face lacks falls back to DejaVu even in a CJK language.
  EXPECT_FALSE(Fonts().Provides(static_cast<int>(Face::Japanese), U'\u2654'));
  EXPECT_EQ(Fonts().FaceFor(U'\u2654', SystemLanguage::Japanese), latin);
  // Nothing draws a private-use code point.
  EXPECT_EQ(Fonts().FaceFor(U'\U000F0000', SystemLanguage::English), kNoFace);
}

// A start in a Latin language opens DejaVu only; a CJK face opens the first
// time a text needs it, and then only that region's face.
TEST(FontStack, CjkFacesOpenWhenFirstNeeded) {
  FontStack fonts;
  const Face cjk[] = {Face::Japanese, Face::Korean, Face::SimplifiedChinese, Face::TraditionalChinese};
  EXPECT_TRUE(fonts.Opened(Face::Latin));
  EXPECT_EQ(fonts.FaceFor(U'A', SystemLanguage::Portuguese), static_cast<int>(Face::Latin));
  (void)fonts.Metrics(fonts.PrimaryFace(SystemLanguage::English));
  for (Face face : cjk) EXPECT_FALSE(fonts.Opened(face));
  EXPECT_EQ(fonts.FaceFor(U'語', SystemLanguage::English), static_cast<int>(Face::TraditionalChinese));
  EXPECT_TRUE(fonts.Opened(Face::TraditionalChinese));
  EXPECT_FALSE(fonts.Opened(Face::Japanese));
  EXPECT_EQ(fonts.PrimaryFace(SystemLanguage::Korean), static_cast<int>(Face::Korean));
  EXPECT_TRUE(fonts.Opened(Face::Korean));
  EXPECT_FALSE(fonts.Opened(Face::Japanese));
  EXPECT_FALSE(fonts.Opened(Face::SimplifiedChinese));
}

TEST(FontStack, MissingFontFilesAreLoggedNotFatal) {
  LogCapture log;
  FontStack fonts(FontFiles{"/nonexistent/latin.ttf", "/nonexistent/cjk.ttc"});
  EXPECT_FALSE(fonts.Loaded(Face::Latin));
  EXPECT_FALSE(fonts.Loaded(Face::Japanese));
  EXPECT_TRUE(log.Contains("/nonexistent/latin.ttf"));
  EXPECT_TRUE(log.Contains("/nonexistent/cjk.ttc"));
  EXPECT_EQ(fonts.FaceFor(U'A', SystemLanguage::English), kNoFace);
  EXPECT_EQ(fonts.RenderFont(0, 20), nullptr);
}

TEST(FontStack, MetricsScaleWithTheFontSize) {
  SdlFontMetrics metrics(std::shared_ptr<const FontStack>(&Fonts(), [](const FontStack*) {}));
  const float w20 = metrics.LineWidth("Hello, world", 20, SystemLanguage::English);
  const float w40 = metrics.LineWidth("Hello, world", 40, SystemLanguage::English);
  EXPECT_GT(w20, 50);
  EXPECT_NEAR(w40, 2 * w20, 0.01f);
  EXPECT_EQ(metrics.LineWidth("", 20, SystemLanguage::English), 0);
  // Ideographs are one em wide.
  EXPECT_NEAR(metrics.LineWidth("語語語", 30, SystemLanguage::ChineseTraditional), 90, 0.5f);
  EXPECT_GT(metrics.LineHeight(30, SystemLanguage::Japanese), metrics.LineHeight(30, SystemLanguage::English));
  EXPECT_NEAR(metrics.LineHeight(30, SystemLanguage::English), 30 * 1.164f, 0.2f);
}
