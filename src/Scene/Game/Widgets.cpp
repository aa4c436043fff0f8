#include "Scene/Game/Widgets.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scene/Game/PageFit.h"
#include "Scene/Game/TextFit.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"

namespace Tolvane::Game {

using namespace Engine;

// ---- boxes and labels ----

GameObject& Box(Scene& scene, const std::string& name, GameObject& parent, Rect rect, Pin pin) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  RectTransform* r = o.rectTransform();
  // Under a page the reference column is centred: x counts from its left edge.
  const bool page = parent.GetComponent<Canvas>() != nullptr;
  const float ax = page ? 0.5f : 0.0f;
  const float x = page ? rect.x - Theme::kWidth / 2 : rect.x;
  if (pin == Pin::Top) {
    r->SetAnchors({ax, 1}, {ax, 1});
    r->SetPivot({0, 1});
    r->SetAnchoredPosition({x, -rect.y});
  } else {
    // y still counts from the top of the reference; the distance to the
    // bottom edge is what stays.
    const float parentHeight = page ? Theme::kHeight : parent.rectTransform()->Size().y;
    r->SetAnchors({ax, 0}, {ax, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({x, parentHeight - rect.y - rect.height});
  }
  r->SetSizeDelta({rect.width, rect.height});
  return o;
}

GameObject& Cover(Scene& scene, const std::string& name, GameObject& parent, float inset) {
  GameObject& o = scene.CreateUIObject(name, &parent);
  o.rectTransform()->Stretch({inset, inset}, {inset, inset});
  return o;
}

Image& Fill(Scene& scene, const std::string& name, GameObject& parent, Rect rect, Color color, Pin pin) {
  Image& image = Box(scene, name, parent, rect, pin).AddComponent<Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

namespace {
Text& TextOn(GameObject& o, const std::string& text, int size, TextAnchor alignment, Color color) {
  Text& t = o.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetAlignment(alignment);
  t.SetColor(color);
  t.SetHorizontalOverflow(Text::HorizontalWrap::Wrap);
  t.SetRaycastTarget(false);
  TextFit& fit = o.AddComponent<TextFit>();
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
  Text& t = Label(scene, name, parent, rect, "", size, alignment, color, pin);
  FollowKey(t, key);
  return t;
}

void FollowKey(Text& text, const std::string& key) {
  auto& follow = text.gameObject().AddComponent<Vexlo::VxLanguageText>();
  follow.keyName = key;
}

// ---- buttons ----

Button& TextButton(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& key,
                   Color color, Pin pin) {
  GameObject& o = Box(scene, name, parent, rect, pin);
  o.AddComponent<Image>().SetColor(color);
  Button& button = o.AddComponent<Button>();
  Text& caption = TextOn(Cover(scene, "Text", o, Theme::kPadding / 2), "", Theme::kTypeBody, TextAnchor::MiddleCenter,
                         Theme::kText);
  if (!key.empty()) FollowKey(caption, key);
  return button;
}

Button& BackButton(Scene& scene, GameObject& page) {
  return TextButton(scene, "btnBack", page, {Theme::kMargin, Theme::kMargin, 240, Theme::kTouch}, "ui_back",
                    Theme::kButtonQuiet);
}

InputField& TextInput(Scene& scene, const std::string& name, GameObject& parent, Rect rect,
                      const std::string& hintKey) {
  GameObject& o = Box(scene, name, parent, rect);
  o.AddComponent<Image>().SetColor(Theme::kTrack);
  InputField& input = o.AddComponent<InputField>();
  Text& shown =
      TextOn(Cover(scene, "Text", o, Theme::kPadding), "", Theme::kTypeBody, TextAnchor::MiddleLeft, Theme::kText);
  shown.SetRichText(false);
  Text& hint = TextOn(Cover(scene, "Placeholder", o, Theme::kPadding), "", Theme::kTypeBody, TextAnchor::MiddleLeft,
                      Theme::kTextDim);
  if (!hintKey.empty()) FollowKey(hint, hintKey);
  input.textComponent = &shown;
  input.placeholder = &hint;
  return input;
}

// ---- pages ----

GameObject& PageRoot(Scene& scene, const std::string& name, bool shown) {
  GameObject& page = scene.CreateUIObject(name);
  Canvas& canvas = page.AddComponent<Canvas>();
  canvas.SetSortOrder(Theme::kOrderPage);
  canvas.SetEnabled(shown);
  page.AddComponent<CanvasScaler>().SetReferenceResolution({Theme::kWidth, Theme::kHeight});
  page.AddComponent<PageFit>();
  GameObject& background = scene.CreateUIObject("Background", &page);
  background.rectTransform()->Stretch();
  background.AddComponent<Image>().SetColor(Theme::kBackground);  // also stops clicks reaching pages below
  return page;
}

Text& PageTitle(Scene& scene, GameObject& page, const std::string& key) {
  return KeyLabel(scene, "txtPageTitle", page, {300, Theme::kMargin, 480, Theme::kTouch}, key, Theme::kTypeTitle,
                  TextAnchor::MiddleCenter, Theme::kTextAccent);
}

// ---- panels ----

PanelFrame BuildPanelFrame(Scene& scene, const std::string& name, GameObject& parent, float boxHeight) {
  PanelFrame f;
  GameObject& root = scene.CreateUIObject(name, &parent);
  root.rectTransform()->Stretch();
  f.root = &root;
  GameObject& dim = Cover(scene, "btnBackground", root);
  dim.AddComponent<Image>().SetColor(Theme::kDim);
  f.background = &dim.AddComponent<Button>();
  f.background->transition = Selectable::Transition::None;
  GameObject& box = scene.CreateUIObject("Box", &root);
  RectTransform* r = box.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({Theme::kPanelWidth, boxHeight});
  box.AddComponent<Image>().SetColor(Theme::kPanel);  // a raycast target: taps on the box do not dismiss
  f.box = &box;
  const float inner = Theme::kPanelWidth - 2 * Theme::kPadding * 2;
  f.title = &Label(scene, "txtTitle", box, {Theme::kPadding * 2, Theme::kPadding * 2, inner, 100}, "",
                   Theme::kTypeTitle, TextAnchor::MiddleCenter, Theme::kTextAccent);
  f.content = &Label(scene, "txtContent", box,
                     {Theme::kPadding * 2, 160, inner, boxHeight - 160 - Theme::kButtonHeight - Theme::kPadding * 4},
                     "", Theme::kTypeBody, TextAnchor::UpperLeft, Theme::kText);
  root.SetActive(false);
  return f;
}

}  // namespace Tolvane::Game
