/*
 * Assembles ready-to-use widgets from plain UI objects. Box places an object, and the other
 * builders put components and children on it, then hand the child texts, handle or content to the
 * component that drives them. ScrollList combines the most, taking its viewport from Box and its
 * scroll bar from Bar. The builders return references to objects or components that live in the
 * scene, which callers go on to adjust.
 */
#include "Scene/Gallery/GalleryWidgets.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"

namespace Tolvane::Gallery {

using namespace Engine;

GameObject& Box(Scene& scene, const std::string& name, GameObject& parent, Rect rect) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  RectTransform* r = o.rectTransform();
  // With both anchors and the pivot at the lower left corner, the anchored position is the offset
  // from the parent's lower left corner and the size delta is the plain size. Anchors spread apart
  // would make the size relative to the parent's.
  r->SetAnchors({0, 0}, {0, 0});
  r->SetPivot({0, 0});
  r->SetAnchoredPosition({rect.x, rect.y});
  r->SetSizeDelta({rect.width, rect.height});
  return o;
}

Image& Panel(Scene& scene, const std::string& name, GameObject& parent, Rect rect, Color color) {
  Image& image = Box(scene, name, parent, rect).AddComponent<Image>();
  image.SetColor(color);
  return image;
}

Text& Label(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& text, int size,
            TextAnchor alignment, Color color) {
  Text& t = Box(scene, name, parent, rect).AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetAlignment(alignment);
  t.SetColor(color);
  return t;
}

namespace {
// A child filling its parent, inset by `margin` on the left and right.
GameObject& Filling(Scene& scene, const std::string& name, GameObject& parent, float margin = 0) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  o.rectTransform()->Stretch({margin, 0}, {margin, 0});
  return o;
}
}  // namespace

Button& TextButton(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& caption,
                   Color color) {
  GameObject& o = Box(scene, name, parent, rect);
  o.AddComponent<Image>().SetColor(color);
  Button& button = o.AddComponent<Button>();
  Text& text = Filling(scene, "Text", o).AddComponent<Text>();
  text.SetText(caption);
  text.SetFontSize(Theme::kBodySize);
  text.SetAlignment(TextAnchor::MiddleCenter);
  text.SetColor(Theme::kText);
  // Keeps the caption, which covers the whole button, from catching the pointer in place of the
  // image below it.
  text.SetRaycastTarget(false);
  return button;
}

InputField& TextInput(Scene& scene, const std::string& name, GameObject& parent, Rect rect,
                      const std::string& placeholder) {
  GameObject& o = Box(scene, name, parent, rect);
  o.AddComponent<Image>().SetColor(Theme::kTrack);
  InputField& input = o.AddComponent<InputField>();
  Text& shown = Filling(scene, "Text", o, 20).AddComponent<Text>();
  shown.SetFontSize(Theme::kBodySize);
  shown.SetAlignment(TextAnchor::MiddleLeft);
  shown.SetColor(Theme::kText);
  // Typed markup is shown letter for letter instead of being read as colours or sizes.
  shown.SetRichText(false);
  shown.SetRaycastTarget(false);
  // Has the same inset, size and alignment as the typed text, so the hint stands where typing
  // begins.
  Text& hint = Filling(scene, "Placeholder", o, 20).AddComponent<Text>();
  hint.SetText(placeholder);
  hint.SetFontSize(Theme::kBodySize);
  hint.SetAlignment(TextAnchor::MiddleLeft);
  hint.SetColor(Theme::kDim);
  hint.SetRaycastTarget(false);
  input.textComponent = &shown;
  input.placeholder = &hint;
  return input;
}

Scrollbar& Bar(Scene& scene, const std::string& name, GameObject& parent, Rect rect, Scrollbar::Direction direction) {
  GameObject& o = Box(scene, name, parent, rect);
  o.AddComponent<Image>().SetColor(Theme::kTrack);
  GameObject& area = scene.CreateUIObject("Sliding Area", &o);
  area.rectTransform()->Stretch();
  // The handle gets no position or length here: it is handed to the scroll bar as handleRect, and
  // the bar's size and value settle both.
  GameObject& handle = scene.CreateUIObject("Handle", &area);
  handle.AddComponent<Image>().SetColor(Theme::kAccent);
  Scrollbar& bar = o.AddComponent<Scrollbar>();
  bar.handleRect = handle.rectTransform();
  bar.SetDirection(direction);
  return bar;
}

ScrollRect& ScrollList(Scene& scene, const std::string& name, GameObject& parent, Rect rect) {
  constexpr float kBarWidth = 24;
  GameObject& o = Box(scene, name, parent, rect);
  o.AddComponent<Image>().SetColor(Theme::kPanel);
  // The bar's width is taken off the viewport, so rows and bar do not overlap: in a list 1000 wide
  // the rows get 976 and the bar starts at x = 976.
  GameObject& viewport = Box(scene, "Viewport", o, {0, 0, rect.width - kBarWidth, rect.height});
  viewport.AddComponent<RectMask>();
  viewport.AddComponent<Image>().SetColor(Theme::kPanel);
  GameObject& content = AddScrollContent(scene, viewport);
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.SetPadding({16, 16, 8, 8});
  column.SetSpacing(4);
  FullWidthColumn(column);
  // Takes the content's height from the column's rows, gaps and padding, so rows added later
  // lengthen the scroll range by themselves.
  content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Scrollbar& bar = Bar(scene, "Scrollbar", o, {rect.width - kBarWidth, 0, kBarWidth, rect.height},
                       Scrollbar::Direction::BottomToTop);
  ScrollRect& scroll = AddVerticalScroll(o, content, viewport);
  scroll.verticalScrollbar = &bar;
  return scroll;
}

}  // namespace Tolvane::Gallery
