// The screenshot tour's first-start screens in the seven languages, drawn
// with the real fonts: no text runs outside its box and no character lacks
// a glyph.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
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

namespace {

bool SamePixels(const std::string& a, const std::string& b) {
  SDL_Surface* x = IMG_Load(a.c_str());
  SDL_Surface* y = IMG_Load(b.c_str());
  bool same = x && y && x->w == y->w && x->h == y->h && x->format->format == y->format->format;
  for (int row = 0; same && row < x->h; ++row)
    same = std::memcmp(static_cast<const uint8_t*>(x->pixels) + row * x->pitch,
                       static_cast<const uint8_t*>(y->pixels) + row * y->pitch,
                       static_cast<size_t>(x->w) * x->format->BytesPerPixel) == 0;
  if (x) SDL_FreeSurface(x);
  if (y) SDL_FreeSurface(y);
  return same;
}

}  // namespace

// The screenshot tour draws its languages in processes of their own: a
// language drawn alone gives the pictures it gives after the others.
TEST(GameTour, ALanguageDrawnAloneDrawsThePicturesItDrawsAfterTheOthers) {
  TestSupport::TempDir all, alone;
  Tolvane::GameProgram::GameTourRun run;
  run.only = Tolvane::Game::SaveState::FirstStart;
  const std::vector<std::string> every = Tolvane::GameProgram::RunGameTour(all.Path(), run);
  run.language = SystemLanguage::Japanese;
  const std::vector<std::string> japanese = Tolvane::GameProgram::RunGameTour(alone.Path(), run);
  ASSERT_FALSE(japanese.empty());
  EXPECT_EQ(japanese.size() * 7, every.size());
  for (const std::string& file : japanese) {
    const std::string name = std::filesystem::path(file).filename().string();
    EXPECT_NE(name.find("_ja_jp"), std::string::npos) << name;
    EXPECT_TRUE(SamePixels(file, all.File(name))) << name;
  }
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

namespace {

double Luminance(const uint8_t* p) {
  auto channel = [](uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

// The contrast of a text's ink with what lies behind it, read from the
// picture: the behind is the commonest colour of the text's line boxes, the
// ink the pixel that stands out most from it.
double InkContrast(const std::string& file, const DrawText& text, int screenHeight) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return 0;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  std::map<uint32_t, int> counts;
  std::vector<const uint8_t*> pixels;
  for (const DrawTextLine& line : text.lines)
    for (int y = static_cast<int>(line.rect.y); y < static_cast<int>(line.rect.y + line.rect.height); ++y)
      for (int x = static_cast<int>(line.rect.x); x < static_cast<int>(line.rect.x + line.rect.width); ++x) {
        const int row = screenHeight - 1 - y;
        if (x < 0 || row < 0 || x >= rgb->w || row >= rgb->h) continue;
        const auto* p = static_cast<const uint8_t*>(rgb->pixels) + row * rgb->pitch + x * 3;
        pixels.push_back(p);
        ++counts[(uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]];
      }
  double best = 0;
  if (!counts.empty()) {
    const uint32_t back =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const uint8_t b[3] = {uint8_t(back >> 16), uint8_t(back >> 8), uint8_t(back)};
    const double lb = Luminance(b);
    for (const uint8_t* p : pixels) {
      const double lp = Luminance(p);
      best = std::max(best, (std::max(lp, lb) + 0.05) / (std::min(lp, lb) + 0.05));
    }
  }
  SDL_FreeSurface(rgb);
  return best;
}

}  // namespace

// Texts a player reads at a glance stand out from what is behind them
// (4.5 : 1): the fight's tabs, the one shown and the others, and the
// experience number over its bar.
TEST(GameTour, TabsAndTheExperienceNumberStandOutFromWhatIsBehind) {
  TestSupport::TempDir dir;
  Tolvane::GameProgram::GameTourRun run;
  run.only = Tolvane::Game::SaveState::MidGame;
  int checked = 0;
  run.inspect = [&](const std::string& file, const DrawList& frame) {
    // The screens as they are, nothing dimmed over them.
    const std::string name = std::filesystem::path(file).filename().string();
    std::vector<const char*> objects;
    if (name == "lobby_en_us.png") objects = {"LobbyPage/TopBar/textExp"};
    if (name.starts_with("fight_") && name.ends_with("_en_us.png") && name != "fight_end_en_us.png")
      objects = {"FightingPage/logTextUi/buttonMenu0/Text", "FightingPage/logTextUi/buttonMenu1/Text",
                 "FightingPage/logTextUi/buttonMenu2/Text"};
    for (const char* object : objects) {
      const DrawText* text = frame.FindText(object);
      if (!text || text->lines.empty()) continue;
      ++checked;
      EXPECT_GE(InkContrast(file, *text, frame.screenHeight), 4.5) << file << " " << object;
    }
  };
  Tolvane::GameProgram::RunGameTour(dir.Path(), run);
  EXPECT_GE(checked, 7);
}
