// Every text of the game's language assets can be drawn: each character of
// each column has a face in that column's language, that face's font really
// holds the glyph, and the text measures and draws without a missing glyph.
// Checks whatever language assets the data folder holds (none: skipped).
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/SdlFontMetrics.h"
#include "Engine/Backend/Sdl/TextPainter.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Utf8.h"

using namespace Engine;
using namespace Engine::Sdl;
namespace fs = std::filesystem;

namespace {

// Walks the rows of the language files and, for the columns listed here, checks each non-empty
// string in two passes. The first goes code point by code point, asking the font stack for a face
// and that face's font for the glyph; the second measures, shapes and draws whole lines. Metrics
// and painter are built from the same FontStack as the first pass. A column missing from this
// table is not checked, so a new language has to be added here.
const struct {
  const char* column;
  SystemLanguage language;
} kColumns[] = {
    {"en_us", SystemLanguage::English},
    {"zh_tw", SystemLanguage::ChineseTraditional},
    {"zh_cn", SystemLanguage::ChineseSimplified},
    {"ja_jp", SystemLanguage::Japanese},
    {"ko_kr", SystemLanguage::Korean},
    {"pt_br", SystemLanguage::Portuguese},
    {"id_id", SystemLanguage::Indonesian},
};

std::vector<fs::path> LanguageAssets() {
  std::vector<fs::path> files;
  std::error_code ec;
  const fs::path folder = fs::path(Resources::DataRoot()) / "Json";
  // With an error code, a missing folder gives an empty range instead of an exception, and the
  // test is then skipped.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match at the start only, so this is a prefix test.
    if (name.rfind("Language", 0) == 0 && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the order of failures the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Pads to at least four hex digits and grows for higher code points, such as U+1F600. Even eight
// digits fit the buffer.
std::string Code(char32_t cp) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
  return text;
}

}  // namespace

TEST(LanguageCoverage, EveryGameTextHasEveryGlyph) {
  const auto files = LanguageAssets();
  if (files.empty()) GTEST_SKIP() << "no Language*.json in " << Resources::DataRoot() << "/Json";
  auto fonts = std::make_shared<FontStack>();
  SdlFontMetrics metrics(fonts);
  OffscreenTarget target(256, 64);
  TextPainter painter(target.Renderer(), *fonts);
  size_t texts = 0;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    boost::system::error_code ec;
    // This overload reports bad JSON through ec instead of throwing, so the failure can name the
    // file.
    const boost::json::value root = boost::json::parse(buffer.str(), ec);
    ASSERT_FALSE(ec) << file << ": " << ec.message();
    ASSERT_TRUE(root.is_array()) << file;
    for (const auto& row : root.as_array()) {
      if (!row.is_object()) continue;
      const auto& object = row.as_object();
      const auto* keyValue = object.if_contains("textKey");
      // The key serves the failure messages alone, so a row without one is still checked.
      const std::string key = keyValue && keyValue->is_string() ? std::string(keyValue->as_string()) : "?";
      for (const auto& column : kColumns) {
        const auto* value = object.if_contains(column.column);
        if (!value || !value->is_string() || value->as_string().empty()) continue;
        // Markup is not drawn, so its characters must not count as text that needs glyphs.
        const std::string text = StripRichText(std::string(value->as_string()));
        ++texts;
        for (size_t at = 0; at < text.size();) {
          // Next moves `at` past the character it decodes; the loop has no other step.
          const char32_t cp = Utf8::Next(text, at);
          // Control characters such as line breaks, the zero width space and the byte order mark
          // need no glyph.
          if (cp < 0x20 || cp == 0x200B || cp == 0xFEFF) continue;
          const int face = fonts->FaceFor(cp, column.language);
          // Asserted rather than expected, because the next check uses the face to fetch a font.
          ASSERT_NE(face, kNoFace) << file.filename() << " " << key << " " << column.column << ": no font draws "
                                   << Code(cp) << " in \"" << text << "\"";
          EXPECT_TRUE(TTF_GlyphIsProvided32(fonts->MeasureFont(face), cp))
              << file.filename() << " " << key << " " << column.column << " " << Code(cp);
        }
        // Measured and drawn line by line, as the layout hands lines over.
        std::stringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
          // Lines of nothing but blanks are left out, as the width check below expects something
          // visible.
          if (line.find_first_not_of(" \t") == std::string::npos) continue;
          EXPECT_GT(metrics.LineWidth(line, 20, column.language), 0) << key << " " << column.column;
          EXPECT_TRUE(painter.Shape(line, column.language).missing.empty()) << key << " " << column.column;
          DrawTextRun run;
          run.text = line;
          run.fontSize = 20;
          // The mapping's 64 is the height of the target. No pixels are compared; this exercises
          // the drawing path with real text.
          painter.DrawRun(run, 20, column.language, PixelMapping{64, 1});
        }
      }
    }
  }
  // Files without a single usable text would otherwise pass with nothing checked.
  EXPECT_GT(texts, 0u);
  RecordProperty("texts", static_cast<int>(texts));
}
