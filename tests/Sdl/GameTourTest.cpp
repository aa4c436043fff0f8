// The screenshot tour's first-start screens in the seven languages, drawn
// with the real fonts: no text runs outside its box and no character lacks
// a glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "App/tolvane/ScreenshotTour.h"
#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/TextPainter.h"
#include "Engine/UI/LineBreaks.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/Utf8.h"
#include "TestSupport.h"

using namespace Engine;

TEST(GameTour, ThePhoneShapeDrawsNothingInTheNotchOrTheGestureBar) {
  TestSupport::TempDir dir;
  const std::vector<Tolvane::GameProgram::TourVariant> variants = Tolvane::GameProgram::TourVariants();
  const auto phone = std::find_if(variants.begin(), variants.end(), [](const auto& v) { return v.folder == "phone"; });
  ASSERT_NE(phone, variants.end());
  Tolvane::GameProgram::GameTourRun run = phone->run;
  EXPECT_EQ(run.width, 360);
  EXPECT_EQ(run.height, 780);
  ASSERT_GT(run.insets.top, 0);
  ASSERT_GT(run.insets.bottom, 0);
  const float low = static_cast<float>(run.insets.bottom), high = static_cast<float>(run.height - run.insets.top);
  size_t checked = 0;
  run.inspect = [&](const std::string& file, const DrawList& frame) {
    if (Text::Language() != SystemLanguage::English) return;
    for (const DrawCommand& command : frame.commands) {
      Rect at;
      std::optional<Rect> clip;
      std::string object;
      if (const auto* image = std::get_if<DrawImage>(&command)) {
        at = image->rect, clip = image->clip, object = image->object;
      } else if (const auto* text = std::get_if<DrawText>(&command)) {
        if (text->lines.empty()) continue;
        at = text->rect, clip = text->clip, object = text->object;
      } else {
        continue;
      }
      float bottom = at.y, top = at.y + at.height;
      if (clip) bottom = std::max(bottom, clip->y), top = std::min(top, clip->y + clip->height);
      if (top <= bottom) continue;  // clipped away
      ++checked;
      EXPECT_GE(bottom, low - 0.5f) << file << " " << object;
      EXPECT_LE(top, high + 0.5f) << file << " " << object;
    }
  };
  const std::vector<std::string> files = Tolvane::GameProgram::RunGameTour(dir.Path(), run);
  EXPECT_FALSE(files.empty());
  EXPECT_GT(checked, files.size() / 7 * 10);
}

namespace {

// Checks every drawn line of every shot of `run` against its text's box and
// the fonts' glyphs; counts the languages and the texts seen.
struct BoxCheck {
  std::shared_ptr<Sdl::FontStack> fonts = std::make_shared<Sdl::FontStack>();
  Sdl::OffscreenTarget target{64, 64};
  Sdl::TextPainter painter{target.Renderer(), *fonts};
  std::set<std::string> languages;
  size_t texts = 0;

  std::vector<std::string> Run(const std::string& folder, Tolvane::GameProgram::GameTourRun run) {
    run.inspect = [this](const std::string& file, const DrawList& frame) { Inspect(file, frame); };
    return Tolvane::GameProgram::RunGameTour(folder, run);
  }

  void Inspect(const std::string& file, const DrawList& frame) {
    const SystemLanguage language = Text::Language();
    languages.insert(SystemLanguageName(language));
    for (const DrawCommand& command : frame.commands) {
      const auto* text = std::get_if<DrawText>(&command);
      if (!text || text->lines.empty()) continue;
      ++texts;
      const Rect box = text->rect;
      for (const DrawTextLine& line : text->lines) {
        std::string shown;
        for (const DrawTextRun& r : line.runs) shown += r.text;
        if (shown.empty()) continue;
        const std::string where = file + " " + text->object + " \"" + shown + "\"";
        EXPECT_GE(line.rect.x, box.x - 1) << where;
        EXPECT_LE(line.rect.x + line.rect.width, box.x + box.width + 1) << where;
        EXPECT_GE(line.rect.y, box.y - 1) << where;
        EXPECT_LE(line.rect.y + line.rect.height, box.y + box.height + 1) << where;
        EXPECT_TRUE(painter.Shape(shown, language).missing.empty()) << where;
      }
    }
  }
};

}  // namespace

TEST(GameTour, FirstStartScreensKeepEveryTextInItsBoxWithEveryGlyph) {
  TestSupport::TempDir dir;
  BoxCheck check;
  Tolvane::GameProgram::GameTourRun run;
  run.only = Tolvane::Game::SaveState::FirstStart;
  const std::vector<std::string> files = check.Run(dir.Path(), run);
  EXPECT_FALSE(files.empty());
  EXPECT_EQ(files.size() % 7, 0u);
  EXPECT_EQ(check.languages.size(), 7u);
  EXPECT_GT(check.texts, files.size() * 3);
}

// Every screen of the tour at the largest text size and in the red-green
// palette, in the seven languages.
TEST(GameTour, AtTheLargestTextSizeAndInTheSafePaletteEveryTextStaysInItsBox) {
  const auto variants = Tolvane::GameProgram::TourVariants();
  for (const char* folder : {"text150", "redgreen"}) {
    SCOPED_TRACE(folder);
    const auto variant =
        std::find_if(variants.begin(), variants.end(), [&](const auto& v) { return v.folder == folder; });
    ASSERT_NE(variant, variants.end());
    TestSupport::TempDir dir;
    BoxCheck check;
    const std::vector<std::string> files = check.Run(dir.Path(), variant->run);
    EXPECT_EQ(files.size(), 7 * Tolvane::Game::TourShots().size());
    EXPECT_EQ(check.languages.size(), 7u);
  }
}

// Every screen of the tour in the seven languages: no type below 32 px on
// the 1080 x 1920 canvas, no line wider than its box, no word broken between
// its letters, and no line of Chinese or Japanese that starts inside a
// dictionary word. The developers' gallery
// and overlay are tools, not the game.
TEST(GameTour, EveryScreenKeepsItsWordsWholeAndItsTypeAtLeast32) {
  TestSupport::TempDir dir;
  Tolvane::GameProgram::GameTourRun run;
  run.inspect = [&](const std::string& file, const DrawList& frame) {
    if (file.find("gallery") != std::string::npos || file.find("debug_overlay") != std::string::npos) return;
    // Sixteen Hangul syllables without a space are one word wider than the
    // name's box at the least size: that one must break.
    const bool longName = file.find("lobby_long_name") != std::string::npos;
    const SystemLanguage language = Text::Language();
    for (const DrawCommand& command : frame.commands) {
      const auto* text = std::get_if<DrawText>(&command);
      if (!text) continue;
      std::string previous;
      for (const DrawTextLine& line : text->lines) {
        std::string shown;
        for (const DrawTextRun& r : line.runs) {
          shown += r.text;
          if (!r.text.empty()) {
            EXPECT_GE(r.fontSize, 31.5f) << file << " " << text->object << " \"" << r.text << "\"";
          }
        }
        if (shown.empty()) continue;
        // A word too wide for its box even at the least size.
        EXPECT_TRUE(!line.splitsWord || longName) << file << " " << text->object << " \"" << shown << "\"";
        // Inside its box across (a line's height may run over where the box is a scroll view's).
        EXPECT_GE(line.rect.x, text->rect.x - 1) << file << " " << text->object << " \"" << shown << "\"";
        EXPECT_LE(line.rect.x + line.rect.width, text->rect.x + text->rect.width + 1)
            << file << " " << text->object << " \"" << shown << "\"";
        if (!previous.empty() && KeepsDictionaryWords(language) && !longName) {
          // Where both sides are wide characters the wrap dropped nothing
          // between them: the two lines joined are the text as written.
          size_t at = 0, back = previous.size();
          while (back > 0 && (static_cast<unsigned char>(previous[back - 1]) & 0xC0) == 0x80) --back;
          if (back > 0) --back;
          size_t from = back;
          const char32_t last = Utf8::Next(previous, from);
          const char32_t first = Utf8::Next(shown, at);
          if (Utf8::IsWide(last) && Utf8::IsWide(first)) {
            const std::string joined = previous + shown;
            TextLayoutResult two;
            two.lines.resize(2);
            two.lines[0].runs.push_back(LaidRun{previous, {}, 0, false, false, 0, 0});
            two.lines[1].runs.push_back(LaidRun{shown, {}, 0, false, false, 0, 0});
            two.lines[1].textBegin = previous.size();
            EXPECT_FALSE(SplitsAWord(two, joined, language))
                << file << " " << text->object << " \"" << previous << " / " << shown << "\"";
          }
        }
        previous = shown;
      }
    }
  };
  const std::vector<std::string> files = Tolvane::GameProgram::RunGameTour(dir.Path(), run);
  EXPECT_FALSE(files.empty());
}

// A name is what the player typed: wherever the tour shows it, its tags are
// drawn as characters and change neither size nor colour.
TEST(GameTour, APlayersNameIsDrawnAsPlainTextOnEveryScreen) {
  TestSupport::TempDir dir;
  // Within the name rule's 16 characters: a longer stored name is drawn shortened.
  const std::string name = "<size=150>Ayla";
  std::set<std::string> shownOn;
  Tolvane::GameProgram::GameTourRun run;
  run.only = Tolvane::Game::SaveState::MidGame;
  run.playerName = name;
  run.inspect = [&](const std::string& file, const DrawList& frame) {
    for (const DrawCommand& command : frame.commands) {
      const auto* text = std::get_if<DrawText>(&command);
      if (!text) continue;
      std::string shown;
      for (const DrawTextLine& line : text->lines)
        for (const DrawTextRun& r : line.runs) shown += r.text;
      if (shown.find("Ayla") == std::string::npos) continue;
      shownOn.insert(text->object);
      const std::string where = file + " " + text->object + " \"" + shown + "\"";
      EXPECT_NE(shown.find(name), std::string::npos) << where;
      for (const DrawTextLine& line : text->lines)
        for (const DrawTextRun& r : line.runs) {
          EXPECT_LT(r.fontSize, 150) << where;
          EXPECT_FALSE(r.color.r == 1 && r.color.g == 0 && r.color.b == 0) << where;
        }
    }
  };
  Tolvane::GameProgram::RunGameTour(dir.Path(), run);
  // The top bar and the fight's lists at the least.
  EXPECT_GE(shownOn.size(), 2u);
}
