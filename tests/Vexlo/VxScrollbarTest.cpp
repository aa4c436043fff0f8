// The value slider over a range, and the tip box placed beside the pointer.
#include <gtest/gtest.h>

#include "../Engine/UiFixture.h"
#include "Engine/Core/Format.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Scrollbar.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxBalloons.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

using namespace Vexlo;
using namespace EngineTest;

namespace {

// Tests a slider that maps a bar position from 0 to 1 onto a value range, and a tip box that opens
// beside the pointer. The range arithmetic is checked alone first, then through a bar, a label and
// an event wired together in a scene. The balloon tests open the box at several screen sizes and
// alignments and compare its anchored position with hand-worked numbers.
TEST(SerollbarSetting, ClampsTruncatesAndConvertsPositions) {
  struct Case {
    float min, max;
    bool isInteger;
    float position;  // SetPointFromValue
    float stored;
  };
  // The value is min + position * (max - min), held within the range. For 0..10 at 0.57 that is
  // 5.7, cut to 5 for integers. For -5..5 at 0.12 it is -3.8, which becomes -3: the cut goes
  // toward zero, not down to -4.
  const Case cases[] = {
      {0, 10, true, 0.57f, 5},  {0, 10, false, 0.57f, 5.7f}, {0, 1, false, 1.5f, 1},
      {-5, 5, true, 0.12f, -3}, {1, 100, true, -1, 1},
  };
  for (const Case& c : cases) {
    SerollbarSetting s;
    s.SetRange(c.min, c.max);
    s.isInteger = c.isInteger;
    EXPECT_FLOAT_EQ(s.SetPointFromValue(c.position), c.stored) << c.min << ".." << c.max << " at " << c.position;
    // The rate comes from the stored value, not the requested position: after 0.57 is cut to 5 in
    // 0..10, it is 0.5.
    EXPECT_FLOAT_EQ(s.GetNowRate(), (c.stored - c.min) / (c.max - c.min));
  }
}

TEST(SerollbarSetting, AnEmptyOrReversedRangeIsRefused) {
  SerollbarSetting s;
  EXPECT_THROW(s.SetRange(5, 5), Engine::ArgumentError);
  EXPECT_THROW(s.SetRange(10, 0), Engine::ArgumentError);
  EXPECT_FLOAT_EQ(s.pointMax, 1);  // a refused range changes nothing
  s.pointMin = 3;                  // set directly, as a scene might
  s.pointMax = 3;
  // The range is checked again on use, since fields set directly bypass SetRange. With equal ends
  // the rate would have a zero divisor.
  EXPECT_THROW(s.SetPoint(1), Engine::ArgumentError);
  EXPECT_THROW(s.GetNowRate(), Engine::ArgumentError);
}

class VxScrollbarTest : public ::testing::Test {
 protected:
  Engine::TestHost host;
  Engine::Scrollbar* bar = nullptr;
  VxScrollbar* slider = nullptr;
  Engine::Text* label = nullptr;
  std::vector<float> events;

  // The bar is set as a scene field (on another object than the slider).
  void Build(float min, float max, bool isInteger) {
    Engine::Scene& scene = host.GetScene();
    // Stays alive until Build returns, so the slider's fields are all filled in within its scope.
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = MakeCanvas(scene, "Page");
    Engine::GameObject& track = MakeBox(scene, "bar", page, 100, 100, 500, 40);
    track.AddComponent<Engine::Image>();
    Engine::GameObject& area = MakeBox(scene, "area", track, 0, 0, 500, 40);
    Engine::GameObject& handle = scene.CreateUIObject("handle", &area);
    handle.AddComponent<Engine::Image>();
    bar = &track.AddComponent<Engine::Scrollbar>();
    bar->handleRect = handle.rectTransform();
    label = &MakeLabel(scene, "label", page, 700, 100, 200, 40, "");
    slider = &MakeBox(scene, "slider", page, 0, 0, 10, 10).AddComponent<VxScrollbar>();
    slider->scrollbar = bar;
    slider->txtPointNow = label;
    slider->setting.SetRange(min, max);
    slider->setting.isInteger = isInteger;
    // Starts at the lower end; a test that needs another start value changes it after Build and
    // before the first step.
    slider->setting.pointNow = min;
    slider->UpdatePointNowEvent.Add([this](float v) { events.push_back(v); });
  }
};

TEST_F(VxScrollbarTest, ADragOnASceneBarStoresTheSteppedValueOnce) {
  Build(0, 10, true);
  host.Step();
  EXPECT_EQ(label->GetText(), "0");
  bar->SetValue(0.57f);  // what a drag reports
  EXPECT_FLOAT_EQ(slider->PointNow(), 5);
  EXPECT_EQ(events, std::vector<float>{5});
  EXPECT_EQ(label->GetText(), "5");
  // The track spans x 100 to 600 and y 100 to 140, so this hits its last 5 units. Because integers
  // are cut, the value 10 needs the bar to reach its full end; 0.99 would store 9.
  host.ClickAt({600 - 5, 120});  // at the right end of the track
  EXPECT_FLOAT_EQ(slider->PointNow(), 10);
}

TEST_F(VxScrollbarTest, SetScrollPointMovesTheBarAndRaisesTheEventOnce) {
  Build(0, 1, false);
  host.Step();
  slider->SetTextFormat([](float v) { return Engine::Format("{0:0}%", v * 100); });
  // Beyond the range, so 1 is stored. Moving the bar to match must not raise a second event, which
  // the list below confirms.
  slider->SetScrollPoint(1.5f);
  EXPECT_FLOAT_EQ(slider->PointNow(), 1);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  EXPECT_EQ(events, std::vector<float>{1});
  EXPECT_EQ(label->GetText(), "100%");
  slider->SetScrollPoint(0.25f);
  EXPECT_EQ(events, (std::vector<float>{1, 0.25f}));
  EXPECT_EQ(label->GetText(), "25%");
}

TEST_F(VxScrollbarTest, TheBarStartsAtTheValueAndAHandleCanBeColoured) {
  Build(10, 20, false);
  slider->setting.pointNow = 15;
  // SetBarColor is checked through this graphic, so it has to be assigned before the colour is
  // set.
  bar->targetGraphic = host.Find("Page/bar/area/handle").GetComponent<Engine::Image>();
  host.Step();
  // 15 in 10..20 is (15 - 10) / (20 - 10) = 0.5.
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_TRUE(events.empty());  // showing the start value is not a change
  slider->SetBarColor({1, 0, 0, 1});
  EXPECT_EQ(host.Find("Page/bar/area/handle").GetComponent<Engine::Image>()->GetColor(), (Engine::Color{1, 0, 0, 1}));
}

// ---- balloons ----

class VxBalloonsTest : public ::testing::TestWithParam<Engine::Vector2> {
 protected:
  // The screen size comes from the test parameter, so each case runs the same steps on its own
  // screen.
  Engine::TestHost host{{static_cast<int>(GetParam().x), static_cast<int>(GetParam().y), 1.0 / 60, true}};
  VxBalloons* tip = nullptr;
  int cancels = 0;

  void Build() {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = MakeCanvas(scene, "Page");
    Engine::GameObject& full = scene.CreateUIObject("Balloons", &page);
    // Fills the page, so that a tap outside the panel still lands on the button.
    full.rectTransform()->Stretch();
    full.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.2f});
    full.AddComponent<Engine::Button>();
    Engine::GameObject& box = scene.CreateUIObject("panel", &full);
    box.rectTransform()->SetSizeDelta({400, 200});
    box.AddComponent<Engine::Image>();
    tip = &full.AddComponent<VxBalloons>();
    tip->panel = box.rectTransform();
    tip->txtContent = &box.AddComponent<Engine::Text>();
    // Begins hidden because opening a shown balloon closes it.
    full.SetActive(false);
  }
  Engine::Vector2 Box() const { return tip->panel->AnchoredPosition(); }
};

TEST_P(VxBalloonsTest, UpperRightOfTheCentreAndClampedInCanvasUnits) {
  Build();
  host.Step();
  const Engine::Vector2 screen = GetParam();
  host.MoveTo({screen.x / 2, screen.y / 2});
  tip->Open("Sword +3", [&] { ++cancels; });
  EXPECT_TRUE(host.IsShown("Page/Balloons/panel"));
  // The 400 x 200 box has its lower-left corner at the pointer, so its centre lies half its size
  // away, at (200, 100). Both screens give the same numbers because positions are in canvas units,
  // not pixels.
  EXPECT_NEAR(Box().x, 200, 0.01);
  EXPECT_NEAR(Box().y, 100, 0.01);
  EXPECT_EQ(host.PlainTextOf("Page/Balloons/panel"), "Sword +3");
  tip->Open("again", nullptr);  // a second open is a toggle, without the cancel action
  EXPECT_FALSE(host.IsShown("Page/Balloons/panel"));
  EXPECT_EQ(cancels, 0);
  // Near the upper-right corner the box is kept inside the canvas (1080 x 1920 units).
  host.MoveTo({screen.x - 2, screen.y - 2});
  tip->Open("edge");
  // The canvas reaches 540 and 960 from its centre; taking off half the box leaves 340 and 860.
  EXPECT_NEAR(Box().x, 540 - 200, 0.01);
  EXPECT_NEAR(Box().y, 960 - 100, 0.01);
  host.Click("Page/Balloons");  // a tap beside the box closes it
  EXPECT_FALSE(host.IsShown("Page/Balloons"));
  // The last two opens passed no counting action, so the one given with the first Open is what
  // runs here.
  EXPECT_EQ(cancels, 1);
  tip->Close();  // hidden: nothing
  EXPECT_EQ(cancels, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, VxBalloonsTest,
                         ::testing::Values(Engine::Vector2{1080, 1920}, Engine::Vector2{540, 960}),
                         [](const auto& info) {
                           // Names each case by its screen, such as 540x960.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

TEST(VxBalloons, EveryAlignmentPlacesTheBoxOnItsSideAndABadOneIsAnError) {
  Engine::TestHost host;
  Engine::Scene& scene = host.GetScene();
  Engine::GameObject& page = MakeCanvas(scene, "Page");
  Engine::GameObject& full = scene.CreateUIObject("Balloons", &page);
  full.rectTransform()->Stretch();
  Engine::GameObject& box = scene.CreateUIObject("panel", &full);
  box.rectTransform()->SetSizeDelta({100, 60});
  auto& tip = full.AddComponent<VxBalloons>();
  tip.panel = box.rectTransform();
  // Wide enough that clamping never moves the box, so only the alignment decides its position.
  tip.rectLimit = {-1000, -1000, 2000, 2000};
  // Offsets are half of the 100 x 60 box. The index runs by rows from upper left (0) through the
  // centre (4) to lower right (8).
  const Engine::Vector2 expected[9] = {{-50, 30}, {0, 30},    {50, 30}, {-50, 0}, {0, 0},
                                       {50, 0},   {-50, -30}, {0, -30}, {50, -30}};
  for (int a = 0; a < 9; ++a) {
    tip.childAilgnement = a;
    // Hidden before each round, or the next OpenAt would close the box instead of placing it.
    full.SetActive(false);
    tip.OpenAt({0, 0}, "x");
    EXPECT_EQ(box.rectTransform()->AnchoredPosition(), expected[a]) << a;
  }
  tip.childAilgnement = 9;
  full.SetActive(false);
  try {
    tip.OpenAt({0, 0}, "x");
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "TextAnchor error, childAilgnement = 9");
  }
}

TEST(VxBalloons, ABoxLargerThanItsAreaIsRefused) {
  Engine::TestHost host;
  Engine::Scene& scene = host.GetScene();
  Engine::GameObject& page = MakeCanvas(scene, "Page");
  Engine::GameObject& full = MakeBox(scene, "Balloons", page, 0, 0, 300, 300);
  Engine::GameObject& box = scene.CreateUIObject("panel", &full);
  // The box is 400 wide in a 300 wide area, so no position keeps it inside; its height of 100
  // would fit.
  box.rectTransform()->SetSizeDelta({400, 100});
  auto& tip = full.AddComponent<VxBalloons>();
  tip.panel = box.rectTransform();
  full.SetActive(false);
  EXPECT_THROW(tip.OpenAt({0, 0}, "x"), Engine::ArgumentError);
}

}  // namespace
