/*
 * Keeps a string with its style, lays it out on demand and turns the laid lines into one draw
 * command. Changing the text, font size, rich-text mode, wrapping or line spacing marks the
 * rectangle for a new layout pass. Draw goes through Layout, which reuses the last result as long
 * as its cache key matches, while the preferred sizes are measured afresh. Language and size scale
 * live in static slots shared by all texts.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so static initialisation in another file can
// already read it.
SystemLanguage& LanguageSlot() {
  static SystemLanguage language = SystemLanguage::English;
  return language;
}

struct SizeScaleSlot {
  float scale = 1;
  int changes = 0;
};
SizeScaleSlot& ScaleSlot() {
  static SizeScaleSlot slot;
  return slot;
}
}  // namespace

SystemLanguage Text::Language() { return LanguageSlot(); }
void Text::SetLanguage(SystemLanguage language) { LanguageSlot() = language; }

float Text::SizeScale() { return ScaleSlot().scale; }
void Text::SetSizeScale(float scale) {
  // This must come before the clamp: std::max would let a NaN through, and a NaN never equals the
  // stored scale, so each call would count as a change.
  if (std::isnan(scale) || std::isinf(scale)) scale = 1;
  scale = std::max(scale, 0.5f);
  if (scale == ScaleSlot().scale) return;
  ScaleSlot().scale = scale;
  ++ScaleSlot().changes;
}
int Text::SizeScaleChanges() { return ScaleSlot().changes; }

// Halves round up: size 15 at scale 1.5 is 22.5 and becomes 23.
int Text::ShownFontSize() const { return static_cast<int>(std::lround(static_cast<float>(fontSize_) * SizeScale())); }

Text::Text() { SetRaycastTarget(false); }

void Text::Changed() {
  if (RectTransform* r = rectTransform()) Layout::MarkLayoutForRebuild(*r);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void Text::SetRichText(bool on) {
  richText_ = on;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrap wrap) {
  horizontal_ = wrap;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  Changed();
}

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs = ParseRichText(text_, GetColor(), static_cast<float>(fontSize_), richText_);
  // Scaled after parsing, so that sizes set by tags grow too; at scale 1 they stay as parsed,
  // unrounded.
  if (const float k = SizeScale(); k != 1)
    for (TextRun& run : runs) run.fontSize = std::round(run.fontSize * k);
  return runs;
}

std::string Text::PlainText() const { return richText_ ? StripRichText(text_) : text_; }

// The returned reference points into cache_, so the next call that misses the cache overwrites
// what an earlier caller still holds.
const TextLayoutResult& Text::LayoutFor(float width, float height, bool wrap, bool truncate) const {
  // The colour belongs in the key because the parsed runs carry it into the result.
  CacheKey key{text_, GetColor(), ShownFontSize(),         alignment_, richText_, wrap, truncate, lineSpacing_,
               width, height,     &FontMetrics::Current(), Language()};
  if (cached_ && key == cacheKey_) return cache_;
  TextLayoutSettings settings;
  settings.alignment = alignment_;
  settings.wrap = wrap;
  settings.truncate = truncate;
  settings.lineSpacing = lineSpacing_;
  settings.defaultFontSize = static_cast<float>(ShownFontSize());
  cache_ = LayoutText(Runs(), width, height, settings, *key.metrics, key.language);
  cacheKey_ = std::move(key);
  cached_ = true;
  return cache_;
}

const TextLayoutResult& Text::Layout() const {
  const Vector2 size = rectTransform() ? rectTransform()->Size() : Vector2{};
  return LayoutFor(size.x, size.y, horizontal_ == HorizontalWrap::Wrap, vertical_ == VerticalWrap::Truncate);
}

float Text::PreferredWidth() const {
  // Measured without the cache so that the drawn layout stays cached.
  TextLayoutSettings settings;
  settings.wrap = false;
  settings.lineSpacing = lineSpacing_;
  settings.defaultFontSize = static_cast<float>(ShownFontSize());
  return LayoutText(Runs(), 0, 0, settings, FontMetrics::Current(), Language()).width;
}

float Text::PreferredHeight() const {
  const Vector2 size = rectTransform() ? rectTransform()->Size() : Vector2{};
  TextLayoutSettings settings;
  settings.wrap = horizontal_ == HorizontalWrap::Wrap;
  settings.lineSpacing = lineSpacing_;
  settings.defaultFontSize = static_cast<float>(ShownFontSize());
  // A box height of 0 means no limit: LayoutText truncates only for a height above 0.
  return LayoutText(Runs(), size.x, 0, settings, FontMetrics::Current(), Language()).height;
}

void Text::Draw(DrawList& list, const std::optional<Rect>& clip) const {
  DrawText d;
  DrawnBox(d.rect, d.rotation);
  d.alignment = alignment_;
  d.font = font_;
  d.clip = clip;
  d.object = gameObject().Path();
  const TextLayoutResult& layout = Layout();
  const RectTransform& r = RequireRect();
  const Vector2 size = r.Size();
  // Factor from layout units to drawn units: a rectangle 200 wide that is drawn 400 wide gives 2.
  // A side of 0 cannot be divided by, so the object's own scale is used instead.
  const float sx = size.x != 0 ? d.rect.width / size.x : std::fabs(r.LossyScale().x);
  const float sy = size.y != 0 ? d.rect.height / size.y : std::fabs(r.LossyScale().y);
  const Color tint = Tint();
  // Laid lines are measured downward from the top while drawn y grows upward, so offsets are
  // subtracted from the top edge: with top 100 and sy 1, a line at 20 that is 10 high gets y 70.
  const float top = d.rect.y + d.rect.height;
  for (const LaidLine& line : layout.lines) {
    DrawTextLine out;
    out.rect = {d.rect.x + line.x * sx, top - (line.top + line.height) * sy, line.width * sx, line.height * sy};
    out.baseline = top - (line.top + line.ascent) * sy;
    for (const LaidRun& run : line.runs)
      out.runs.push_back(
          {run.text, d.rect.x + run.x * sx, run.width * sx, run.color * tint, run.fontSize * sy, run.bold, run.italic});
    out.splitsWord = line.splitsWord;
    d.lines.push_back(std::move(out));
  }
  list.commands.push_back(std::move(d));
}

}  // namespace Engine
