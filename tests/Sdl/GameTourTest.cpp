// The screenshot tour's first-start screens in the seven languages, drawn
// with the real fonts: no text runs outside its box and no character lacks
// a glyph.
#include <gtest/gtest.h>

#include <set>

#include "App/tolvane/ScreenshotTour.h"
#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/TextPainter.h"
#include "Engine/UI/Text.h"
#include "TestSupport.h"

using namespace Engine;

TEST(GameTour, FirstStartScreensKeepEveryTextInItsBoxWithEveryGlyph) {
  TestSupport::TempDir dir;
  auto fonts = std::make_shared<Sdl::FontStack>();
  Sdl::OffscreenTarget target(64, 64);
  Sdl::TextPainter painter(target.Renderer(), *fonts);
  std::set<std::string> languages;
  size_t texts = 0;
  Tolvane::GameProgram::GameTourRun run;
  run.only = Tolvane::Game::SaveState::FirstStart;
  run.inspect = [&](const std::string& file, const DrawList& frame) {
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
  };
  const std::vector<std::string> files = Tolvane::GameProgram::RunGameTour(dir.Path(), run);
  EXPECT_FALSE(files.empty());
  EXPECT_EQ(files.size() % 7, 0u);
  EXPECT_EQ(languages.size(), 7u);
  EXPECT_GT(texts, files.size() * 3);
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
