// The widgets' own rules, without pixels: button states and tint, the scroll
// bar's value, the text input's limits, the image's fill and native size,
// and the canvas scaler's match.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Scrollbar.h"
#include "UiFixture.h"

namespace {

using namespace Engine;
using EngineTest::MakeBox;
using EngineTest::MakeButton;
using EngineTest::MakeCanvas;
using EngineTest::MakeLabel;

class WidgetsTest : public ::testing::Test {
 protected:
  // On the host's default screen the canvas scale is 1, so the pointer positions in these tests
  // can be read as canvas units.
  void SetUp() override { page = &MakeCanvas(host.GetScene(), "Page"); }
  TestHost host;
  GameObject* page = nullptr;
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractableAndTintsByState) {
  Button& button = MakeButton(host.GetScene(), "ok", *page, 0, 0, 200, 100);
  int clicks = 0;
  button.onClick += [&] { ++clicks; };
  host.Step();
  Graphic& image = *button.GetComponent<Image>();
  EXPECT_EQ(image.Tint(), button.colors.normal);
  host.MoveTo({50, 50});
  EXPECT_EQ(image.Tint(), button.colors.highlighted);
  // Press and release are separate calls here so that the pressed tint can be seen between them;
  // Click would hide that state.
  host.PressAt({50, 50});
  EXPECT_EQ(image.Tint(), button.colors.pressed);
  host.Release();
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(false);
  EXPECT_EQ(image.Tint(), button.colors.disabled);
  // Clicking a disabled button is no error for the host, unlike a covered one: the click simply
  // has no effect. Press() called directly is refused as well, so the count stays 1.
  host.Click("Page/ok");
  button.Press();
  EXPECT_EQ(clicks, 1);
  // The tint has to reach the drawn frame, not only the value that Tint() returns.
  EXPECT_EQ(host.LastFrame().FindImage("Page/ok")->color, button.colors.disabled);
}

TEST_F(WidgetsTest, ScrollbarFollowsThePointerAndReportsChanges) {
  Scene& scene = host.GetScene();
  GameObject& bar = MakeBox(scene, "bar", *page, 100, 100, 500, 40);
  bar.AddComponent<Image>();
  GameObject& area = MakeBox(scene, "area", bar, 0, 0, 500, 40);
  GameObject& handle = scene.CreateUIObject("handle", &area);
  handle.AddComponent<Image>();
  auto& scrollbar = bar.AddComponent<Scrollbar>();
  scrollbar.handleRect = handle.rectTransform();
  scrollbar.SetSize(0.2f);  // the handle is 100 wide and travels 400
  std::vector<float> reported;
  scrollbar.onValueChanged += [&](float v) { reported.push_back(v); };
  host.Step();
  // Value 0 puts the handle at the left end of the bar, whose own left edge is at 100.
  EXPECT_EQ(handle.rectTransform()->WorldRect(), (Rect{100, 100, 100, 40}));

  host.ClickAt({450, 120});  // track press: the handle's centre jumps there
  // With its centre at 450 the 100 wide handle starts at 400, which is 300 from the bar's left
  // edge: 300 / 400 = 0.75.
  EXPECT_FLOAT_EQ(scrollbar.Value(), 0.75f);
  EXPECT_NEAR(handle.rectTransform()->WorldRect().x, 400, 1e-3);
  host.PressAt({450, 120});  // grab the handle at its centre and drag it left
  // 200 of the 400 units of travel is 0.5, so the value goes from 0.75 to 0.25. The drag takes two
  // steps and may report values in between, hence only the first and last reports are checked.
  host.DragBy({-200, 0}, 2);
  host.Release();
  EXPECT_NEAR(scrollbar.Value(), 0.25f, 1e-5);
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.front(), 0.75f);
  EXPECT_NEAR(reported.back(), 0.25f, 1e-5);

  scrollbar.SetValueWithoutNotify(0.5f);
  // Drops the reports of the drag, so that the list below holds only what the SetValue calls send.
  reported.clear();
  scrollbar.SetValue(0.5f);  // no change, no report
  // Out of range values are clamped before they are reported: 3 arrives as 1.
  scrollbar.SetValue(3);
  EXPECT_EQ(reported, std::vector<float>{1});
  // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
  scrollbar.SetNumberOfSteps(5);
  scrollbar.SetValue(0.3f);
  EXPECT_FLOAT_EQ(scrollbar.Value(), 0.25f);
}

TEST_F(WidgetsTest, InputFieldKeepsOneLineWithinItsLimit) {
  Scene& scene = host.GetScene();
  GameObject& field = MakeBox(scene, "name", *page, 0, 0, 400, 80);
  field.AddComponent<Image>();
  auto& input = field.AddComponent<InputField>();
  input.textComponent = &MakeLabel(scene, "Text", field, 0, 0, 400, 80, "");
  input.placeholder = &MakeLabel(scene, "Placeholder", field, 0, 0, 400, 80, "Your name");
  // The limit counts characters, not bytes: the two wide ones take three bytes each in UTF-8 but
  // use up only two of the four places.
  input.SetCharacterLimit(4);
  std::vector<std::string> changes;
  input.onValueChanged += [&](std::string s) { changes.push_back(s); };
  host.Step();
  EXPECT_TRUE(host.IsShown("Page/name/Placeholder"));
  host.Type("Page/name", "\xe5\x8b\x87\xe8\x80\x85\nAbcdef");  // two wide characters, a break, six letters
  // The line break is dropped without using a place, then "A" and "b" fill the limit and the other
  // letters are ignored.
  EXPECT_EQ(input.GetText(),
            "\xe5\x8b\x87\xe8\x80\x85"
            "Ab");
  EXPECT_FALSE(host.IsShown("Page/name/Placeholder"));
  host.PressKey(Key::Backspace);
  host.PressKey(Key::Backspace);
  host.PressKey(Key::Backspace);
  // Three presses remove "b", "A" and one whole wide character, not a single byte of it.
  EXPECT_EQ(input.GetText(), "\xe5\x8b\x87");
  // The typed text arrives as one change, and each of the three Backspace presses adds another.
  ASSERT_EQ(changes.size(), 4u);
  // A press elsewhere ends editing.
  std::string ended;
  input.onEndEdit += [&](std::string s) { ended = s; };
  // This point lies well outside the 400 x 80 field, so the press takes the focus away.
  host.ClickAt({900, 1500});
  EXPECT_FALSE(input.IsFocused());
  EXPECT_EQ(ended, "\xe5\x8b\x87");
}

TEST_F(WidgetsTest, ImageFillAndNativeSize) {
  GameObject& bar = MakeBox(host.GetScene(), "hp", *page, 10, 10, 300, 20);
  auto& image = bar.AddComponent<Image>();
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.FillAmount(), 1);
  image.SetFillAmount(0.4f);
  image.SetSprite(Sprite::Create("Sprites/Bar", {64, 16}));
  image.SetColor({1, 0, 0, 0.5f});
  host.Step();
  const DrawImage* drawn = host.LastFrame().FindImage("Page/hp");
  ASSERT_NE(drawn, nullptr);
  // The fill does not shrink the rectangle. The drawn image keeps its full 300 x 20 and carries
  // the share of 0.4 beside it.
  EXPECT_EQ(drawn->rect, (Rect{10, 10, 300, 20}));
  EXPECT_FLOAT_EQ(drawn->fillAmount, 0.4f);
  EXPECT_EQ(drawn->sprite, "Sprites/Bar");
  EXPECT_EQ(drawn->color, (Color{1, 0, 0, 0.5f}));
  // The sprite's 64 x 16 replaces the size that MakeBox gave the object.
  image.SetNativeSize();
  EXPECT_EQ(bar.rectTransform()->Size(), (Vector2{64, 16}));
}

TEST(CanvasScaler, MatchByWidthOrHeight) {
  struct Case {
    float width, height, match, scale;
  };
  const std::vector<Case> cases = {
      {1080, 2400, 0, 1},               // scaled by width
      {1536, 2048, 1, 2048.0f / 1920},  // scaled by height
      {540, 960, 0, 0.5f},
      {2160, 1920, 0.5f, 1.4142135f},  // halfway, in logarithms: sqrt(2 * 1)
  };
  Scene scene;
  // One scaler serves all cases, since ScaleFactorFor takes the screen size as an argument and
  // needs no host.
  auto& scaler = scene.CreateUIObject("C").AddComponent<CanvasScaler>();
  for (const Case& c : cases) {
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ScaleFactorFor({c.width, c.height}), c.scale, 1e-5) << c.width << "x" << c.height;
  }
}

TEST(CanvasScaler, TheRootCanvasCoversTheScreenInCanvasUnits) {
  TestHost host({1536, 2048});
  GameObject& canvas = MakeCanvas(host.GetScene(), "Page");
  canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
  host.Step();
  const float scale = 2048.0f / 1920;
  // The scale is about 1.067, so 1536 pixels are 1440 canvas units across. Size() is in those
  // units, while WorldRect() is in pixels.
  EXPECT_NEAR(canvas.rectTransform()->Size().x, 1536 / scale, 1e-3);
  EXPECT_NEAR(canvas.rectTransform()->Size().y, 1920, 1e-3);
  EXPECT_EQ(canvas.rectTransform()->WorldRect(), (Rect{0, 0, 1536, 2048}));
  // No Step follows: the new size must already be in place when Resize returns.
  host.Resize(1080, 1920);
  EXPECT_NEAR(canvas.rectTransform()->Size().y, 1920, 1e-3);
  EXPECT_EQ(canvas.rectTransform()->WorldRect(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
