/*
 * Builds the gallery's home page in fixed coordinates, one function for each band of widgets, and
 * then the further pages. The bands share one 1080 x 1920 body with its origin at the lower left
 * corner, so their y values have to be kept clear of each other by hand. Handlers hold a Ref to
 * the text they update, because they run long after the build functions have returned. The current
 * language is not stored here but read from and written to Text.
 */
#include "Scene/Gallery/GalleryScene.h"

#include <string>

#include "Engine/Core/Format.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/LayoutElement.h"
#include "Scene/Gallery/GalleryPages.h"
#include "Scene/Gallery/GalleryWidgets.h"
#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"

namespace Tolvane::Gallery {

using namespace Engine;

const LanguageSample kLanguageSamples[7] = {
    {SystemLanguage::English, "en_us", "English: start the walk and win 1,234 gold!"},
    {SystemLanguage::ChineseTraditional, "zh_tw", "繁體中文：開始冒險，贏得 1,234 金幣！"},
    {SystemLanguage::ChineseSimplified, "zh_cn", "简体中文：开始冒险，赢得 1,234 金币！"},
    {SystemLanguage::Japanese, "ja_jp", "日本語：冒険を始めて 1,234 ゴールドを獲得！"},
    {SystemLanguage::Korean, "ko_kr", "한국어: 모험을 시작하고 1,234 골드를 얻으세요!"},
    {SystemLanguage::Portuguese, "pt_br", "Português: comece a caminhada e ganhe ação!"},
    {SystemLanguage::Indonesian, "id_id", "Bahasa Indonesia: mulai perjalanan sekarang!"},
};

namespace {

void Title(Scene& scene, GameObject& page) {
  Panel(scene, "TitleBar", page, {0, 1790, 1080, 130}, Theme::kPanel);
  Label(scene, "Title", page, {40, 1790, 600, 130}, "Widget gallery", Theme::kTitleSize, TextAnchor::MiddleLeft,
        Theme::kAccent);
  Button& language = TextButton(scene, "buttonLanguage", page, {640, 1812, 400, 86}, "Language: English");
  Ref<Text> caption = language.GetComponentInChildren<Text>();
  // Looks the current language up in the table each time it runs. A language outside the seven
  // matches no row and leaves the caption as it was.
  auto show = [caption] {
    for (const LanguageSample& s : kLanguageSamples)
      if (s.language == Text::Language()) caption->SetText(Format("Language: {0}", s.code));
  };
  show();
  language.onClick += [show] {
    // Steps to the row after the current language and wraps at the end: from pt_br at 5 to 6, from
    // id_id at 6 to (6 + 1) % 7 = 0. If the current language is not in the table, next stays 0 and
    // the click selects English.
    size_t next = 0;
    for (size_t i = 0; i < 7; ++i)
      if (kLanguageSamples[i].language == Text::Language()) next = (i + 1) % 7;
    Text::SetLanguage(kLanguageSamples[next].language);
    // Has to follow SetLanguage, since show reads the language back from Text.
    show();
  };
}

void Languages(Scene& scene, GameObject& page) {
  Label(scene, "HeadingTexts", page, {40, 1730, 540, 50}, "Texts in the seven languages", Theme::kHeadingSize,
        TextAnchor::MiddleLeft, Theme::kDim);
  // y is the lower edge of the line last placed, so each step down comes before its label. The
  // seven samples go from 1674 to 1338, the rich text to 1278 and the wrapped text to 1182, which
  // leaves 10 units above the first alignment cells, whose top is 1102 + 70 = 1172.
  float y = 1730;
  for (const LanguageSample& s : kLanguageSamples) {
    y -= 56;
    Label(scene, std::string("text_") + s.code, page, {40, y, 1000, 56}, s.text);
  }
  y -= 60;
  Label(scene, "textRich", page, {40, y, 1000, 60},
        "<color=#F5BA40FF>Rich</color> text: <size=48>large</size>, <size=24>small</size>, "
        "<color=#66CCFFFF>blue</color> <color=#FF6666FF>紅色</color>");
  y -= 96;
  Text& wrapped = Label(scene, "textWrapped", page, {40, y, 1000, 90},
                        "Wrapping at spaces and between CJK characters: 冒険を始めて金貨を集め、装備を強化しよう。", 30,
                        TextAnchor::UpperLeft, Theme::kText);
  wrapped.SetHorizontalOverflow(Text::HorizontalWrap::Wrap);
}

void Alignments(Scene& scene, GameObject& page) {
  static const char* names[9] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                 "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  // Column and row come from remainder and whole division: i = 5 is column 2, row 1, at x = 720
  // and y = 1024. The same i is cast to TextAnchor, so the names have to follow the order of its
  // values.
  for (int i = 0; i < 9; ++i) {
    const float x = 40 + (i % 3) * 340.0f;
    const float y = 1102 - (i / 3) * 78.0f;
    GameObject& cell = Panel(scene, std::string("align") + names[i], page, {x, y, 320, 70}, Theme::kPanel).gameObject();
    Label(scene, "Text", cell, {0, 0, 320, 70}, names[i], 26, static_cast<TextAnchor>(i), Theme::kText);
  }
}

void Fills(Scene& scene, GameObject& page) {
  Label(scene, "HeadingImages", page, {40, 890, 1000, 46}, "Images: fill amounts 0, 0.25, 0.5, 0.75, 1",
        Theme::kHeadingSize, TextAnchor::MiddleLeft, Theme::kDim);
  const float amounts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
  // Each filled image lies on a track of the same rect, so the unfilled part shows the track, and
  // at 0 the track is all there is to see. The dial is shifted by (184 - 100) / 2 = 42 to sit
  // centred under its bar.
  for (int i = 0; i < 5; ++i) {
    const float x = 40 + i * 204.0f;
    Panel(scene, "barTrack" + std::to_string(i), page, {x, 840, 184, 36}, Theme::kTrack);
    Image& bar = Panel(scene, "bar" + std::to_string(i), page, {x, 840, 184, 36}, Theme::kAccent);
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(amounts[i]);
    Panel(scene, "dialTrack" + std::to_string(i), page, {x + 42, 730, 100, 100}, Theme::kTrack);
    Image& dial = Panel(scene, "dial" + std::to_string(i), page, {x + 42, 730, 100, 100}, Theme::kButton);
    dial.SetType(ImageType::Filled);
    dial.SetFillMethod(FillMethod::Radial360);
    dial.SetFillOrigin(2);
    dial.SetFillAmount(amounts[i]);
  }
}

void Buttons(Scene& scene, GameObject& page) {
  Button& counter = TextButton(scene, "buttonCount", page, {40, 620, 320, 90}, "Clicked 0 times");
  Ref<Text> caption = counter.GetComponentInChildren<Text>();
  // The count lives on the heap and is owned by the handler, since a plain local would be gone by
  // the first click.
  auto clicks = std::make_shared<int>(0);
  counter.onClick += [caption, clicks] { caption->SetText(Format("Clicked {0} times", ++*clicks)); };
  TextButton(scene, "buttonPlain", page, {380, 620, 320, 90}, "Button", Theme::kTrack);
  Button& disabled = TextButton(scene, "buttonDisabled", page, {720, 620, 320, 90}, "Disabled");
  disabled.SetInteractable(false);
}

void Inputs(Scene& scene, GameObject& page) {
  InputField& input = TextInput(scene, "inputName", page, {40, 520, 640, 86}, "Type a name…");
  input.SetCharacterLimit(24);
  Ref<Text> echo = &Label(scene, "textEcho", page, {700, 520, 340, 86}, "", 30, TextAnchor::MiddleLeft, Theme::kDim);
  // An emptied field clears the echo instead of leaving a bare greeting.
  input.onValueChanged += [echo](std::string text) { echo->SetText(text.empty() ? "" : "Hello, " + text); };

  Scrollbar& bar = Bar(scene, "scrollbarValue", page, {40, 460, 760, 40}, Scrollbar::Direction::LeftToRight);
  bar.SetSize(0.2f);
  // Set before the handler below is attached, so the label gets its first text by hand, and that
  // text has to match this value.
  bar.SetValue(0.25f);
  Ref<Text> value = &Label(scene, "textBarValue", page, {820, 460, 220, 40}, "Value 0.25", 30);
  bar.onValueChanged += [value](float v) { value->SetText(Format("Value {0:0.00}", v)); };
}

void List(Scene& scene, GameObject& page) {
  ScrollRect& list = ScrollList(scene, "listRows", page, {40, 30, 1000, 410});
  GameObject& content = list.content->gameObject();
  for (int i = 1; i <= 30; ++i) {
    GameObject& row = scene.CreateUIObject("row" + std::to_string(i), &content);
    // The row gets no rect of its own: the list's column places it and this element gives the
    // height. Thirty rows with gaps of 4 take 30 * 56 + 29 * 4 = 1796 units, over four times the
    // 410 of the list, so there is plenty to scroll.
    row.AddComponent<LayoutElement>().SetPreferredHeight(56);
    Text& text = row.AddComponent<Text>();
    text.SetText(Format("Row {0} · 第{0}行 · {0}번째 줄", i));
    text.SetFontSize(30);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetColor(i % 2 ? Theme::kText : Theme::kDim);
  }
}

}  // namespace

GameObject& BuildGallery(Scene& scene) {
  // Lives until the function returns, so the further pages are built under it too.
  Scene::Loading loading(scene);
  GameObject& page = scene.CreateUIObject("Gallery");
  page.AddComponent<Canvas>();
  CanvasScaler& scaler = page.AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  page.AddComponent<Vexlo::VxAutoCanvasMatch>();
  page.AddComponent<GalleryHomePage>();
  GameObject& background = scene.CreateUIObject("Background", &page);
  background.rectTransform()->Stretch();
  background.AddComponent<Image>().SetColor(Theme::kBackground);
  // The page keeps the reference layout and is centred on any screen shape.
  GameObject& body = scene.CreateUIObject("Body", &page);
  RectTransform* r = body.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({1080, 1920});
  Title(scene, body);
  Languages(scene, body);
  Alignments(scene, body);
  Fills(scene, body);
  Buttons(scene, body);
  Inputs(scene, body);
  List(scene, body);
  AddPageButtons(scene, body, 600, 1732, 48);
  // The returned roots are not kept, as the page buttons go to the pages by name.
  for (const GalleryPageEntry& entry : GalleryPages()) entry.build(scene);
  return page;
}

}  // namespace Tolvane::Gallery
