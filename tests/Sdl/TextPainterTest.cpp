// Drawing text on an offscreen picture: runs land where the layout measured
// them, regional glyph forms follow the language, and text drawn again costs
// no shaping and no glyph rendering.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/SdlFontMetrics.h"
#include "Engine/Backend/Sdl/TextPainter.h"
#include "Engine/Core/Log.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// One font stack is shared by every painter and metrics object here, so drawing and measuring
// consult the same faces. It is made on the first call and kept until the program ends.
std::shared_ptr<FontStack> Fonts() {
  static auto fonts = std::make_shared<FontStack>();
  return fonts;
}

struct Ink {
  // The extents start inside out, so that the first inked pixel sets all four through min and max.
  // A picture without ink keeps these values, so check count before relying on the edges.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  int count = 0;
};

// Only the red channel is looked at, and values up to 64 are passed over as faint edges. A run
// must therefore have enough red: at 0.4 a fully covered pixel reaches about 102, still above the
// limit.
Ink InkOf(const OffscreenTarget& target) {
  Ink ink;
  for (int y = 0; y < target.Height(); ++y)
    for (int x = 0; x < target.Width(); ++x)
      if (target.Pixel(x, y).r > 64) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        ++ink.count;
      }
  return ink;
}

// InkOf needs an opaque black ground, since it takes any pixel with enough red for ink. The
// renderer keeps black as its draw colour afterwards.
void Clear(const OffscreenTarget& target) {
  SDL_SetRenderDrawColor(target.Renderer(), 0, 0, 0, 255);
  SDL_RenderClear(target.Renderer());
}

DrawTextRun MakeRun(std::string text, float x, float size = 40) {
  DrawTextRun run;
  run.text = std::move(text);
  run.x = x;
  run.fontSize = size;
  run.color = Color{1, 1, 1, 1};
  return run;
}

}  // namespace

// Measuring and drawing take separate paths, SdlFontMetrics and TextPainter, over the same font
// stack. The text, size 40 and language must be the same in both calls for the edges to be
// comparable.
TEST(TextPainter, DrawsARunWhereItWasMeasured) {
  OffscreenTarget target(600, 100);
  TextPainter painter(target.Renderer(), *Fonts());
  SdlFontMetrics metrics(Fonts());
  const PixelMapping map{100, 1};
  Clear(target);
  const std::string text = "Hello, Tolvane 世界";
  painter.DrawRun(MakeRun(text, 20), 30, SystemLanguage::English, map);
  const Ink ink = InkOf(target);
  const float width = metrics.LineWidth(text, 40, SystemLanguage::English);
  // Stops the test when hardly anything was drawn, because the edges below would then say nothing
  // about the position.
  ASSERT_GT(ink.count, 500);
  EXPECT_NEAR(ink.left, 20 + 3, 3);  // the H's side bearing
  EXPECT_LE(ink.right, 20 + width + 1);
  // Together with the check above, the last ink must lie from 6 pixels before the measured end to
  // 1 pixel past it, which leaves room for the last character's side bearing.
  EXPECT_GT(ink.right, 20 + width - 6);
  // Baseline 30 up from the bottom: the capitals stand on row 70.
  EXPECT_NEAR(ink.bottom, 70, 6);
  // The ink must reach above row 45, so a run drawn far too small fails even if its baseline is
  // right.
  EXPECT_LT(ink.top, 70 - 25);
}

TEST(TextPainter, RegionalFormsFollowTheLanguage) {
  // 直 is drawn differently in Japanese and in Traditional Chinese.
  auto draw = [](SystemLanguage language) {
    // Each call gets its own target and painter, so no glyph cached by a painter for one language
    // can serve the next. Only the font stack is shared.
    OffscreenTarget target(64, 64);
    TextPainter painter(target.Renderer(), *Fonts());
    Clear(target);
    painter.DrawRun(MakeRun("直", 4, 48), 14, language, PixelMapping{64, 1});
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) pixels.push_back(target.Pixel(x, y).r);
    return pixels;
  };
  const auto japanese = draw(SystemLanguage::Japanese);
  const auto traditional = draw(SystemLanguage::ChineseTraditional);
  // A second Japanese drawing, made after the Chinese one, shows that equal input gives equal
  // pixels. The difference below then comes from the language and not from the order of drawing.
  const auto again = draw(SystemLanguage::Japanese);
  EXPECT_EQ(japanese, again);
  EXPECT_NE(japanese, traditional);
}

TEST(TextPainter, TextDrawnAgainIsServedFromTheCaches) {
  OffscreenTarget target(600, 200);
  TextPainter painter(target.Renderer(), *Fonts());
  DrawText text;
  DrawTextLine line;
  line.rect = Rect{0, 100, 600, 50};
  line.runs = {MakeRun("Gold 1234", 0, 30), MakeRun("金幣", 200, 30)};
  text.lines = {line};
  painter.Draw(text, SystemLanguage::ChineseTraditional, PixelMapping{200, 1});
  EXPECT_EQ(painter.Stats().runMisses, 2u);
  EXPECT_EQ(painter.Stats().glyphMisses, 10u);  // G o l d 1 2 3 4 金 幣: a space has no glyph
  // Only the counters go back to zero. The cached runs and glyphs stay, which is what the next
  // drawing relies on.
  painter.ResetStats();
  painter.Draw(text, SystemLanguage::ChineseTraditional, PixelMapping{200, 1});
  EXPECT_EQ(painter.Stats().runMisses, 0u);
  EXPECT_EQ(painter.Stats().glyphMisses, 0u);
  EXPECT_EQ(painter.Stats().runHits, 2u);
  // A changed number shapes one new run and renders only the digit it lacks.
  painter.ResetStats();
  // The changed text misses the run cache, while the second run still hits. Of the new run's
  // glyphs only the 5 was never drawn at this size.
  text.lines[0].runs[0].text = "Gold 1235";
  painter.Draw(text, SystemLanguage::ChineseTraditional, PixelMapping{200, 1});
  EXPECT_EQ(painter.Stats().runMisses, 1u);
  EXPECT_EQ(painter.Stats().glyphMisses, 1u);
}

TEST(TextPainter, OldEntriesAreDroppedAGenerationAtATime) {
  OffscreenTarget target(100, 100);
  // The last two arguments are the limits of one generation: 2 runs and 4 glyphs.
  TextPainter painter(target.Renderer(), *Fonts(), 2, 4);
  const PixelMapping map{100, 1};
  // The texts share no letter, so each brings one new run and two new glyphs. That makes 3 runs
  // and 6 glyphs, more than one generation holds.
  for (const char* t : {"ab", "cd", "ef"}) painter.DrawRun(MakeRun(t, 0, 20), 50, SystemLanguage::English, map);
  // Two generations of at most 2 runs and 4 glyphs each.
  EXPECT_LE(painter.Stats().runs, 4u);
  EXPECT_LE(painter.Stats().glyphs, 8u);
  painter.ResetStats();
  // The text drawn last must have survived the change of generation, both as a run and as glyphs.
  painter.DrawRun(MakeRun("ef", 0, 20), 50, SystemLanguage::English, map);
  EXPECT_EQ(painter.Stats().runMisses, 0u);
  EXPECT_EQ(painter.Stats().glyphMisses, 0u);
}

TEST(TextPainter, MissingGlyphsAreLoggedOnceAndDrawNothing) {
  OffscreenTarget target(100, 100);
  TextPainter painter(target.Renderer(), *Fonts());
  Clear(target);
  LogCapture log;
  painter.DrawRun(MakeRun("\U000F0001", 10, 40), 30, SystemLanguage::English, PixelMapping{100, 1});
  // This is another text, so it cannot be answered from the run cached for the first call. A
  // single warning therefore means that the character is remembered as missing, not just the run.
  painter.DrawRun(MakeRun("x\U000F0001", 10, 40), 30, SystemLanguage::English, PixelMapping{100, 1});
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(log.Contains("U+F0001"));
  EXPECT_GT(InkOf(target).count, 0);  // the x
}

// The fullest-coloured pixel of a drawing: the colour of the glyphs' cores.
Rgba Brightest(const OffscreenTarget& target) {
  Rgba best{};
  for (int y = 0; y < target.Height(); ++y)
    for (int x = 0; x < target.Width(); ++x) {
      const Rgba p = target.Pixel(x, y);
      // The strict comparison keeps the first of equally bright pixels in row order, and an
      // all-black picture returns the starting value.
      if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
    }
  return best;
}

TEST(TextPainter, ARunDrawnAgainAsOnePictureLooksAsItDidGlyphByGlyph) {
  OffscreenTarget target(600, 120);
  TextPainter painter(target.Renderer(), *Fonts());
  const PixelMapping map{120, 1};
  // Two tints with different strong channels show a mixed-up colour, and the half-transparent
  // white shows alpha applied twice: over black it gives about 128 once, but about 64 twice, far
  // outside the tolerance of 3.
  for (const Color colour : {Color{1, 0.3f, 0.3f, 1}, Color{0.4f, 1, 0.5f, 1}, Color{1, 1, 1, 0.5f}}) {
    DrawTextRun run = MakeRun("Slag Brute takes 26 damage", 10, 36);
    run.color = colour;
    std::vector<Ink> inks;
    std::vector<Rgba> cores;
    for (int time = 0; time < 3; ++time) {  // glyph by glyph, then twice as one picture
      Clear(target);
      painter.DrawRun(run, 60, SystemLanguage::English, map);
      inks.push_back(InkOf(target));
      cores.push_back(Brightest(target));
    }
    for (int time = 1; time < 3; ++time) {
      // Sideways one pixel of difference is allowed, while the rows must match exactly.
      EXPECT_NEAR(inks[time].left, inks[0].left, 1);
      EXPECT_NEAR(inks[time].right, inks[0].right, 1);
      EXPECT_EQ(inks[time].top, inks[0].top);
      EXPECT_EQ(inks[time].bottom, inks[0].bottom);
      // The division gives a tolerance of 5 percent: 2000 inked pixels may become 1900 to 2100.
      EXPECT_NEAR(inks[time].count, inks[0].count, inks[0].count / 20);
      EXPECT_NEAR(cores[time].r, cores[0].r, 3);
      EXPECT_NEAR(cores[time].g, cores[0].g, 3);
      EXPECT_NEAR(cores[time].b, cores[0].b, 3);
    }
  }
}

TEST(TextPainter, HostileTextsDrawWhatTheFontsHaveAndGoOn) {
  OffscreenTarget target(400, 100);
  TextPainter painter(target.Renderer(), *Fonts());
  std::string marks = "a";
  // The two bytes are U+0301, the combining acute accent, so one letter carries 3000 marks.
  for (int i = 0; i < 3000; ++i) marks += "\xcc\x81";
  // In order: a flag made of two regional indicators, a joined emoji family with a skin tone, the
  // pile of accents, direction controls, and broken UTF-8. The last has an encoded surrogate, a
  // byte that never occurs, an overlong form and a cut-off sequence. Its literal is split because
  // the hex escape would otherwise take in the following "cd".
  const std::vector<std::string> texts = {
      "Ana \U0001F1E7\U0001F1F7",
      "x\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F3FDx",
      marks,
      "a\u202Eb\u2067c\u2069d",
      "ab\xed\xa0\x80\xff\xc0\xaf"
      "cd\xe3\x80",
  };
  LogCapture log;
  for (const std::string& text : texts) {
    // Without clearing, ink left by the text before would satisfy the check below.
    Clear(target);
    painter.DrawRun(MakeRun(text, 10, 40), 30, SystemLanguage::English, PixelMapping{100, 1});
    EXPECT_GT(InkOf(target).count, 0) << "the letters around it are drawn";
  }
  // What no face has is known before it is typed into a name.
  const SdlFontMetrics metrics(Fonts());
  EXPECT_TRUE(metrics.Draws(U'A', SystemLanguage::English));
  // 0xAC00 is a Hangul syllable asked for under English, so the answer must take in the fallback
  // faces too.
  EXPECT_TRUE(metrics.Draws(0xAC00, SystemLanguage::English));
  EXPECT_FALSE(metrics.Draws(0xF0001, SystemLanguage::English));
}
