#include "Scene/Game/TextFit.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/FontMetrics.h"
#include "Engine/UI/LineBreaks.h"

namespace Tolvane::Game {

using namespace Engine;

void TextFit::LateUpdate() {
  Text* text = GetComponent<Text>();
  RectTransform* r = rectTransform();
  if (!text || !r) return;
  if (text->GetText() == fitted_ && r->Size() == fittedBox_ && Text::Language() == fittedLanguage_ &&
      Text::SizeScale() == fittedScale_)
    return;
  Refit();
}

namespace {
constexpr float kWordSlack = 2.0f;

// The widest stretch of the text between two line-break opportunities: a
// word that would have to be cut between its letters when wider than the box.
float WidestSegment(std::string_view plain, int size) {
  const std::vector<char> breaks = LineBreaks(plain, Text::Language());
  const FontMetrics& metrics = FontMetrics::Current();
  const float shown = std::round(static_cast<float>(size) * Text::SizeScale());
  float widest = 0;
  size_t start = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    if (breaks[i] != kBreakAllowed && breaks[i] != kBreakMust && i + 1 != plain.size()) continue;
    size_t end = i + 1;
    while (end > start && (plain[end - 1] == ' ' || plain[end - 1] == '\n')) --end;
    if (end > start)
      widest = std::max(widest, metrics.LineWidth(plain.substr(start, end - start), shown, Text::Language()));
    start = i + 1;
  }
  return widest;
}

std::string Joined(const Text& text) {
  std::string joined;
  for (const TextRun& run : text.Runs()) joined += run.text;
  return joined;
}
}  // namespace

int FitFontSize(Text& text, Vector2 box, int wanted, int least) {
  const std::string joined = Joined(text);
  int size = wanted;
  text.SetFontSize(size);
  while (size > least) {
    const TextLayoutResult& laid = text.Layout();
    // A word must fit with a little room: the line layout places glyphs on
    // whole pixels, so a word measured a hair under the box can still wrap.
    if (laid.height <= box.y + 0.5f && laid.width <= box.x + 0.5f &&
        WidestSegment(joined, size) <= box.x - kWordSlack && !SplitsAWord(laid, joined, Text::Language()))
      break;
    size = std::max(least, size - 2);
    text.SetFontSize(size);
  }
  return size;
}

void TextFit::Refit() {
  Text* text = GetComponent<Text>();
  RectTransform* r = rectTransform();
  if (!text || !r) return;
  const Vector2 box = r->Size();
  // The least size holds for what is shown: with a larger text size a label
  // may shrink back down to it, never below.
  const int least = std::min(wantedSize, static_cast<int>(std::ceil(leastSize / Text::SizeScale() - 1e-4f)));
  FitFontSize(*text, box, wantedSize, least);
  fitted_ = text->GetText();
  fittedBox_ = box;
  fittedLanguage_ = Text::Language();
  fittedScale_ = Text::SizeScale();
}

}  // namespace Tolvane::Game
