#pragma once
// Text: a string drawn in its rectangle with a font size, colour, one of the
// nine alignments, optional rich-text tags (RichText.h), wrapping and vertical
// truncation. Sizes come from FontMetrics::Current() in the UI's language
// (Text::SetLanguage), so the same layout drives the headless tests and the
// real window. Not a raycast target unless made one.
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/TextLayout.h"

namespace Engine {

class Text : public Graphic, public LayoutSource {
 public:
  enum class HorizontalWrap { Wrap, Overflow };
  enum class VerticalWrap { Truncate, Overflow };

  Text();
  Text(const Text&) = default;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  // The size drawn and measured: FontSize() times the text scale, rounded.
  int ShownFontSize() const;
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool RichText() const { return richText_; }
  void SetRichText(bool on);
  HorizontalWrap HorizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalWrap wrap);
  VerticalWrap VerticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalWrap wrap) { vertical_ = wrap; }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // The font by name ("" is the default font); the backend maps names to files.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }

  // The styled runs of the text (tags parsed when RichText()).
  std::vector<TextRun> Runs() const;
  // The text without its tags.
  std::string PlainText() const;
  // The lines as laid out in the current rectangle.
  const TextLayoutResult& Layout() const;
  // The width of the widest line without wrapping, and the height of all
  // lines wrapped at the current width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  void Draw(DrawList& list, const std::optional<Rect>& clip) const override;

  // The language texts are measured and drawn in (chooses the fonts); the
  // localisation manager sets it.
  static SystemLanguage Language();
  static void SetLanguage(SystemLanguage language);
  // Every text's sizes (its own and those of its <size> tags) are multiplied
  // by this: the player's text size, 1 unless set (at least 0.5). A change
  // has every text laid out again in the next layout pass.
  static float SizeScale();
  static void SetSizeScale(float scale);
  // Counts the changes of the scale, so that the layout pass notices one.
  static int SizeScaleChanges();

 private:
  struct CacheKey {
    std::string text;
    Color color;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true, wrap = true, truncate = false;
    float lineSpacing = 1, width = 0, height = 0;
    const FontMetrics* metrics = nullptr;
    SystemLanguage language = SystemLanguage::Unknown;
    bool operator==(const CacheKey&) const = default;
  };
  const TextLayoutResult& LayoutFor(float width, float height, bool wrap, bool truncate) const;
  void Changed();

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrap horizontal_ = HorizontalWrap::Wrap;
  VerticalWrap vertical_ = VerticalWrap::Overflow;
  float lineSpacing_ = 1;
  std::string font_;
  mutable CacheKey cacheKey_;
  mutable TextLayoutResult cache_;
  mutable bool cached_ = false;
};

}  // namespace Engine
