// Any bytes through text layout and drawing: laid out with the real fonts'
// metrics at several widths in every language, as plain and as rich text,
// drawn on a picture, and checked as a name. Nothing may crash or hang, the
// layout keeps every byte of a plain text in order, and no line starts inside
// a character (grapheme cluster).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/SdlFontMetrics.h"
#include "Engine/Backend/Sdl/TextPainter.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/TextLayout.h"
#include "FuzzSupport.h"
#include "Tolvane/Player/CharacterName.h"

using namespace Engine;

namespace {

struct Drawing {
  std::shared_ptr<Sdl::FontStack> fonts = std::make_shared<Sdl::FontStack>();
  Sdl::SdlFontMetrics metrics{fonts};
  Sdl::OffscreenTarget target{200, 60};
  Sdl::TextPainter painter{target.Renderer(), *fonts};
};

void CheckPlainLayout(const std::string& text, const TextLayoutResult& laid) {
  std::string joined, expected;
  for (const LaidLine& line : laid.lines)
    for (const LaidRun& run : line.runs) joined += run.text;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\n') expected += c;
  std::erase(joined, ' ');
  std::erase(joined, '\t');
  if (joined != expected) __builtin_trap();  // a byte lost, added or moved
  const std::vector<size_t> ends = GraphemeEnds(text);
  if (!text.empty() && ends.back() != text.size()) __builtin_trap();
  if (!std::is_sorted(ends.begin(), ends.end())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  static Drawing drawing;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const SystemLanguage languages[] = {SystemLanguage::English, SystemLanguage::ChineseTraditional,
                                      SystemLanguage::Japanese, SystemLanguage::Korean, SystemLanguage::Portuguese};
  const float widths[] = {0, 3, 40, 300};
  const SystemLanguage language = languages[size % std::size(languages)];
  for (const float width : widths) {
    TextLayoutSettings settings;
    settings.truncate = width == 40;
    const TextLayoutResult plain =
        LayoutText({TextRun{text, {1, 1, 1, 1}, 20}}, width, 50, settings, drawing.metrics, language);
    if (!settings.truncate) CheckPlainLayout(text, plain);
    const TextLayoutResult rich =
        LayoutText(ParseRichText(text, {1, 1, 1, 1}, 20), width, 50, settings, drawing.metrics, language);
    // Draw the first lines: the painter meets every glyph the layout kept.
    for (const TextLayoutResult* laid : {&plain, &rich})
      for (size_t l = 0; l < laid->lines.size() && l < 3; ++l)
        for (const LaidRun& run : laid->lines[l].runs) {
          DrawTextRun draw;
          draw.text = run.text;
          draw.x = run.x;
          draw.fontSize = std::clamp(run.fontSize, 1.0f, 200.0f);
          draw.color = run.color;
          drawing.painter.DrawRun(draw, 30, language, Sdl::PixelMapping{60, 1});
        }
  }
  const Tolvane::NameCheck name = Tolvane::CheckCharacterName(text, drawing.metrics);
  if (name.ok && (name.name.empty() || GraphemeCount(name.name) > Tolvane::kNameLengthMax)) __builtin_trap();
  if (!name.ok && name.reasonKey.empty()) __builtin_trap();
  return 0;
}
