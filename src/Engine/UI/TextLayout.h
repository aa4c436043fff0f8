#pragma once
// Lays runs of styled text out in lines inside a box: explicit line breaks,
// word wrapping at the line-break opportunities of LineBreaks.h (a word longer
// than the box is broken between grapheme clusters),
// alignment and vertical truncation. Measurements come from a FontMetrics.
#include <string_view>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/UI/FontMetrics.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

struct LaidRun {
  std::string text;
  Color color;
  float fontSize = 0;
  bool bold = false, italic = false;
  float x = 0;  // from the box's left edge
  float width = 0;
};

struct LaidLine {
  std::vector<LaidRun> runs;
  float x = 0;              // left edge of the line, from the box's left edge
  float top = 0;            // from the box's top edge, downward
  float width = 0;          // without trailing spaces
  float height = 0;         // line height of its largest run, times the line spacing
  float ascent = 0;         // baseline below the line's top
  size_t textBegin = 0;     // byte offset of its first character in the runs' texts joined
  bool splitsWord = false;  // a word too wide for the box was broken at its end
};

struct TextLayoutResult {
  std::vector<LaidLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // all lines, before truncation
};

struct TextLayoutSettings {
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;            // break lines at the box width
  bool truncate = false;       // drop lines that do not fit the box height
  float lineSpacing = 1;       // multiplies each line's height
  float defaultFontSize = 14;  // the height of an empty line
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, float boxWidth, float boxHeight,
                            const TextLayoutSettings& settings, const FontMetrics& metrics, SystemLanguage language);

// Whether a line of `laid` (past the first) starts inside a word of `joined`,
// the runs' texts joined, as ICU's word iterator for the language finds words:
// the layout had to cut the word (a long Latin word, or a Japanese or Chinese
// word at a break between two of its characters).
bool SplitsAWord(const TextLayoutResult& laid, std::string_view joined, SystemLanguage language);

}  // namespace Engine
