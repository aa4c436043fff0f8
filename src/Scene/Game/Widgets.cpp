/*
 * Makes the basic pieces that pages and panels are put together from. Box turns a rectangle
 * measured from the top left, with y downwards, into anchors, pivot and position; labels,
 * pictures, buttons and scroll views add their components to the object it returns, while Cover
 * makes children that follow their parent's size. Captions get their words through FollowKey and
 * pictures their sprite through UseSliced. A page root carries the Canvas by which Box recognises
 * a page, so it has to exist before anything is placed on it.
 */
#include "Scene/Game/Widgets.h"

#include <algorithm>

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Scrollbar.h"
#include "Scene/Game/TextFit.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"

namespace Tolvane::Game {

using namespace Engine;

// ---- boxes and labels ----

GameObject& Box(Scene& scene, const std::string& name, GameObject& parent, Rect rect, Pin pin) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  RectTransform* r = o.rectTransform();
  // Under a page the reference column is centred: x counts from its left edge.
  const bool page = parent.GetComponent<Canvas>() != nullptr;
  // On a page the anchor is the middle, so half the reference width comes off x: with a width of
  // 1080, x 48 becomes -492. On a wider canvas the column then stays in the middle. Elsewhere x
  // counts from the parent's left edge as it is.
  const float ax = page ? 0.5f : 0.0f;
  const float x = page ? rect.x - Theme::kWidth / 2 : rect.x;
  if (pin == Pin::Top) {
    r->SetAnchors({ax, 1}, {ax, 1});
    r->SetPivot({0, 1});
    // Anchored positions grow upwards and the rectangle's y grows downwards, hence the sign.
    r->SetAnchoredPosition({x, -rect.y});
  } else {
    // y still counts from the top of the reference; the distance to the
    // bottom edge is what stays.
    const float parentHeight = page ? Theme::kHeight : parent.rectTransform()->Size().y;
    // In a parent 500 high, a box at y 380 with height 100 gets its lower edge 20 above the
    // bottom, and keeps that when the parent grows. The parent's height is read once, here, so a
    // parent that is not a page must have its size already.
    r->SetAnchors({ax, 0}, {ax, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({x, parentHeight - rect.y - rect.height});
  }
  r->SetSizeDelta({rect.width, rect.height});
  return o;
}

GameObject& Cover(Scene& scene, const std::string& name, GameObject& parent, float inset) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  // The inset is taken off at all four sides, and the object follows the parent's size, unlike a
  // Box with its fixed one.
  o.rectTransform()->Stretch({inset, inset}, {inset, inset});
  return o;
}

Image& Fill(Scene& scene, const std::string& name, GameObject& parent, Rect rect, Color color, Pin pin) {
  Image& image = Box(scene, name, parent, rect, pin).AddComponent<Image>();
  image.SetColor(color);
  // A plain area of colour must not catch the taps meant for what lies under it.
  image.SetRaycastTarget(false);
  return image;
}

namespace {
// Puts the common text set-up on an object that already has its rectangle, so that boxes and
// covers can share it.
Text& TextOn(GameObject& o, const std::string& text, int size, TextAnchor alignment, Color color) {
  Text& t = o.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetAlignment(alignment);
  t.SetColor(color);
  t.SetHorizontalOverflow(Text::HorizontalWrap::Wrap);
  // A caption lies over its button; as a raycast target it would take the press.
  t.SetRaycastTarget(false);
  TextFit& fit = o.AddComponent<TextFit>();
  // The asked size goes to the text and to the TextFit beside it, so code that changes one later
  // has to think of the other.
  fit.wantedSize = size;
  return t;
}
}  // namespace

Text& Label(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& text, int size,
            TextAnchor alignment, Color color, Pin pin) {
  return TextOn(Box(scene, name, parent, rect, pin), text, size, alignment, color);
}

Text& KeyLabel(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& key, int size,
               TextAnchor alignment, Color color, Pin pin) {
  // Built empty: the words come from the language component, not from the caller.
  Text& t = Label(scene, name, parent, rect, "", size, alignment, color, pin);
  FollowKey(t, key);
  return t;
}

void FollowKey(Text& text, const std::string& key) {
  // Adds a new component at each call, so a text should be given its key only once.
  auto& follow = text.gameObject().AddComponent<Vexlo::VxLanguageText>();
  follow.keyName = key;
}

Image& Picture(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& sprite,
               Pin pin) {
  Image& image = Box(scene, name, parent, rect, pin).AddComponent<Image>();
  UseSliced(image, sprite);
  image.SetRaycastTarget(false);
  return image;
}

void UseSliced(Image& image, const std::string& sprite) {
  image.SetSprite(Sprite::Load(sprite));
  image.SetType(ImageType::Sliced);
  // The image's colour multiplies the sprite, so white shows it as drawn. A tint has to be set
  // after this call.
  image.SetColor({1, 1, 1, 1});
}

// ---- buttons ----

namespace {
// The look of a button: its picture (or plain colour) and caption colour.
Color Dress(Image& image, Color color) {
  // The two theme colours act as marks for a sprite and are not painted themselves. Any other
  // colour is painted flat with no sprite. The returned caption colour goes with the choice: the
  // accent button needs its own, the others use the normal text colour.
  if (color == Theme::kButton) {
    UseSliced(image, Theme::kSpriteButton);
    return Theme::kTextOnAccent;
  }
  if (color == Theme::kButtonQuiet) {
    UseSliced(image, Theme::kSpriteButtonQuiet);
    return Theme::kText;
  }
  image.SetColor(color);
  return Theme::kText;
}

// The caption is made by the caller, since its place differs between text and icon buttons; its
// colour therefore goes back through `captionColor`.
Button& MakeButton(GameObject& o, Color color, Color& captionColor) {
  Image& image = o.AddComponent<Image>();
  captionColor = Dress(image, color);
  Button& button = o.AddComponent<Button>();
  button.colors.pressed = {0.72f, 0.72f, 0.72f, 1};
  button.colors.disabled = {0.5f, 0.5f, 0.5f, 0.6f};
  // The click sound is the first handler on every button made here. Handlers added with += keep
  // it, while assigning to onClick would drop it.
  button.onClick += [] { AudioCtrl::PlaySound(SoundType::Button); };
  return button;
}
}  // namespace

Button& TextButton(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& key,
                   Color color, Pin pin) {
  GameObject& o = Box(scene, name, parent, rect, pin);
  Color captionColor;
  Button& button = MakeButton(o, color, captionColor);
  // The caption covers the button with half a padding free at each side, so it follows the
  // button's size.
  Text& caption = TextOn(Cover(scene, "Text", o, Theme::kPadding / 2), "", Theme::kTypeBody, TextAnchor::MiddleCenter,
                         captionColor);
  // With an empty key the caption stays blank and free for the caller to write, with no language
  // component to overwrite it.
  if (!key.empty()) FollowKey(caption, key);
  return button;
}

Button& IconButton(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& key,
                   const std::string& icon, Color color) {
  GameObject& o = Box(scene, name, parent, rect);
  Color captionColor;
  Button& button = MakeButton(o, color, captionColor);
  // The 90 is kept for the caption and the space around it. A button 200 high gets a picture of
  // 110; from 218 upwards the side stays at 128.
  const float side = std::min(128.0f, rect.height - 90);
  Image& picture = Box(scene, "Icon", o, {(rect.width - side) / 2, 20, side, side}).AddComponent<Image>();
  picture.SetSprite(Sprite::Load("Sprites/UI/icon_" + icon));
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  // The caption starts right under the picture and ends 12 above the lower edge. At a height of
  // 200 it runs from 130 to 188.
  Text& caption = TextOn(Box(scene, "Text", o, {12, 20 + side, rect.width - 24, rect.height - side - 32}), "",
                         Theme::kTypeBody, TextAnchor::MiddleCenter, captionColor);
  FollowKey(caption, key);
  return button;
}

Button& BackButton(Scene& scene, GameObject& page) {
  return TextButton(scene, "btnBack", page, {Theme::kMargin, Theme::kMargin, 240, Theme::kTouch}, "ui_back",
                    Theme::kButtonQuiet);
}

InputField& TextInput(Scene& scene, const std::string& name, GameObject& parent, Rect rect,
                      const std::string& hintKey) {
  GameObject& o = Box(scene, name, parent, rect);
  UseSliced(o.AddComponent<Image>(), Theme::kSpriteInset);
  InputField& input = o.AddComponent<InputField>();
  // The selection mark and the caret are children of the text's box, so they share its coordinates
  // and its padding.
  GameObject& textBox = Cover(scene, "Text", o, Theme::kPadding);
  // Over the text, see-through: the mark of a text selected whole (Ctrl+A).
  GameObject& highlight = scene.CreateUIObject("Selection", &textBox);
  Image& mark = highlight.AddComponent<Image>();
  mark.SetColor({Theme::kAccent.r, Theme::kAccent.g, Theme::kAccent.b, 0.35f});
  mark.SetRaycastTarget(false);
  highlight.SetActive(false);
  Text& shown = TextOn(textBox, "", Theme::kTypeBody, TextAnchor::MiddleLeft, Theme::kText);
  // Typed text is shown as it is: with rich text on, a tag typed by the player would vanish into
  // formatting.
  shown.SetRichText(false);
  // The caret: a thin bar after the character before it.
  GameObject& caret = scene.CreateUIObject("Caret", &textBox);
  RectTransform* bar = caret.rectTransform();
  // Anchor and pivot are at the left edge, half way up, so a shift in x alone moves the bar along
  // the line.
  bar->SetAnchors({0, 0.5f}, {0, 0.5f});
  bar->SetPivot({0, 0.5f});
  bar->SetSizeDelta({4, Theme::kTypeBody * 1.2f});
  Image& line = caret.AddComponent<Image>();
  line.SetColor(Theme::kTextAccent);
  line.SetRaycastTarget(false);
  caret.SetActive(false);
  input.caret = &line;
  input.selectionHighlight = &mark;
  // The same inset and alignment as the text, so the hint stands where the first typed characters
  // will appear.
  Text& hint = TextOn(Cover(scene, "Placeholder", o, Theme::kPadding), "", Theme::kTypeBody, TextAnchor::MiddleLeft,
                      Theme::kTextDim);
  if (!hintKey.empty()) FollowKey(hint, hintKey);
  input.textComponent = &shown;
  input.placeholder = &hint;
  return input;
}

Vexlo::VxScrollbar& Slider(Scene& scene, const std::string& name, GameObject& parent, Rect rect) {
  GameObject& o = Box(scene, name, parent, rect);
  UseSliced(o.AddComponent<Image>(), Theme::kSpriteSliderTrack);
  GameObject& area = Cover(scene, "Sliding Area", o);
  GameObject& handle = scene.CreateUIObject("Handle", &area);
  Image& knob = handle.AddComponent<Image>();
  knob.SetSprite(Sprite::Load(Theme::kSpriteSliderHandle));
  // The bar resizes the handle, and the knob keeps its proportions inside whatever rectangle
  // results.
  knob.SetPreserveAspect(true);
  Scrollbar& bar = o.AddComponent<Scrollbar>();
  bar.handleRect = handle.rectTransform();
  bar.SetDirection(Scrollbar::Direction::LeftToRight);
  // A share of the sliding area, not a length: in an area 800 wide the handle is 96 wide.
  bar.SetSize(0.12f);
  auto& slider = o.AddComponent<Vexlo::VxScrollbar>();
  slider.scrollbar = &bar;
  return slider;
}

namespace {
// A scroll view on the inset sprite whose content is a full-width column.
GameObject& InsetScrollColumn(Scene& scene, const std::string& name, GameObject& parent, Rect rect, Padding padding,
                              float spacing) {
  GameObject& o = Box(scene, name, parent, rect);
  UseSliced(o.AddComponent<Image>(), Theme::kSpriteInset);
  GameObject& viewport = Cover(scene, "Viewport", o, 8);
  viewport.AddComponent<RectMask>();
  // See-through but still a raycast target, so a drag that starts between the entries scrolls as
  // well.
  viewport.AddComponent<Image>().SetColor({0, 0, 0, 0});
  GameObject& content = AddScrollContent(scene, viewport);
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.SetPadding(padding);
  column.SetSpacing(spacing);
  FullWidthColumn(column);
  // The content grows to the height its children ask for; without this the view would have no true
  // length to scroll over.
  content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  AddVerticalScroll(o, content, viewport);
  return content;
}
}  // namespace

Text& ScrollText(Scene& scene, const std::string& name, GameObject& parent, Rect rect, int size) {
  GameObject& content = InsetScrollColumn(scene, name, parent, rect, {24, 24, 16, 16}, 0);
  GameObject& line = scene.CreateUIObject("Text", &content);
  // Made directly and not through TextOn, so there is no TextFit here: a long text keeps its size
  // and is scrolled.
  Text& text = line.AddComponent<Text>();
  text.SetFontSize(size);
  text.SetColor(Theme::kText);
  text.SetRichText(false);
  text.SetRaycastTarget(false);
  return text;
}

GameObject& ItemRow(Scene& scene, const std::string& name, GameObject& parent, Rect rect, bool vertical,
                    float spacing) {
  GameObject& o = Box(scene, name, parent, rect);
  HorizontalOrVerticalLayoutGroup* group = nullptr;
  if (vertical)
    group = &o.AddComponent<VerticalLayoutGroup>();
  else
    group = &o.AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(spacing);
  group->SetChildAlignment(vertical ? TextAnchor::UpperCenter : TextAnchor::MiddleCenter);
  // The group only places its children. They keep the sizes they were built with and are not
  // spread over spare room, so each child needs a size of its own.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  return o;
}

GameObject& ScrollColumn(Scene& scene, const std::string& name, GameObject& parent, Rect rect, float spacing) {
  return InsetScrollColumn(scene, name, parent, rect, {16, 16, 12, 12}, spacing);
}

GameObject& Hidden(Scene& scene, const std::string& name, GameObject& parent) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  o.SetActive(false);
  return o;
}

// ---- pages ----

GameObject& PageRoot(Scene& scene, const std::string& name, bool shown) {
  GameObject& page = scene.CreateUIObject(name);
  Canvas& canvas = page.AddComponent<Canvas>();
  canvas.SetSortOrder(Theme::kOrderPage);
  // Only the canvas is switched, not the object: a page that is not shown is still active and its
  // components exist as usual.
  canvas.SetEnabled(shown);
  page.AddComponent<CanvasScaler>().SetReferenceResolution({Theme::kWidth, Theme::kHeight});
  page.AddComponent<Vexlo::VxAutoCanvasMatch>();
  // Made first, so that everything placed on the page later is drawn over it.
  GameObject& background = scene.CreateUIObject("Background", &page);
  background.rectTransform()->Stretch();
  background.AddComponent<Image>().SetColor(Theme::kBackground);  // also stops clicks reaching pages below
  return page;
}

Text& PageTitle(Scene& scene, GameObject& page, const std::string& key) {
  // The title spans 300 to 780, which centres it on a column of 1080 and leaves the left side to
  // the back button and the right to a wallet beginning at 792.
  return KeyLabel(scene, "txtPageTitle", page, {300, Theme::kMargin, 480, Theme::kTouch}, key, Theme::kTypeTitle,
                  TextAnchor::MiddleCenter, Theme::kTextAccent);
}

// ---- panels ----

PanelFrame BuildPanelFrame(Scene& scene, const std::string& name, GameObject& parent, float boxHeight) {
  PanelFrame f;
  GameObject& root = scene.CreateUIObject(name, &parent);
  root.rectTransform()->Stretch();
  f.root = &root;
  // The background comes before the box, so the box is drawn over it and gets the taps on its own
  // area first.
  GameObject& dim = Cover(scene, "btnBackground", root);
  dim.AddComponent<Image>().SetColor(Theme::kDim);
  f.background = &dim.AddComponent<Button>();
  f.background->transition = Selectable::Transition::None;
  GameObject& box = scene.CreateUIObject("Box", &root);
  RectTransform* r = box.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({Theme::kPanelWidth, boxHeight});
  UseSliced(box.AddComponent<Image>(), Theme::kSpritePanel);  // a raycast target: taps on the box do not dismiss
  f.box = &box;
  // Two paddings stay free at each side of the texts.
  const float inner = Theme::kPanelWidth - 2 * Theme::kPadding * 2;
  f.title = &Label(scene, "txtTitle", box, {Theme::kPadding * 2, Theme::kPadding * 2, inner, 100}, "",
                   Theme::kTypeTitle, TextAnchor::MiddleCenter, Theme::kTextAccent);
  // Starts at 160, under the title, and leaves room for one row of buttons with two paddings above
  // and two below it. The frame makes no buttons; the caller puts them there.
  f.content = &Label(scene, "txtContent", box,
                     {Theme::kPadding * 2, 160, inner, boxHeight - 160 - Theme::kButtonHeight - Theme::kPadding * 4},
                     "", Theme::kTypeBody, TextAnchor::UpperLeft, Theme::kText);
  // A frame is handed back inactive, so the caller can add and wire its component before the panel
  // is ever seen.
  root.SetActive(false);
  return f;
}

}  // namespace Tolvane::Game
