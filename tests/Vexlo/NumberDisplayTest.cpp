// Digit-image numbers, icon counts, frame animations and counting numbers.
#include <gtest/gtest.h>

#include "../Engine/UiFixture.h"
#include "Engine/Host/TestHost.h"
#include "Vexlo/Stageworks/2D/Number/VxImgCount.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber3d.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"
#include "Vexlo/Stageworks/Animation/2D/AniImageChange.h"
#include "Vexlo/Stageworks/Animation/2D/AniImagesUp.h"
#include "Vexlo/Stageworks/Animation/2D/AniRunScore.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpHurt.h"
#include "Vexlo/Stageworks/Time/VxTimeCountdown.h"

using namespace Vexlo;
using namespace EngineTest;

namespace {

// Each sprite's path is the folder plus its index, "Sprites/Number/7" for example. The tests read
// a picture back through its Name(), which is that index, so the joined names of ten digit
// pictures spell the displayed number.
std::vector<Engine::Sprite> Pictures(const std::string& folder, int count) {
  std::vector<Engine::Sprite> out;
  for (int i = 0; i < count; ++i) out.push_back(Engine::Sprite::Create(folder + "/" + std::to_string(i), {40, 60}));
  return out;
}

// GoogleTest builds a new fixture for each test, so a test may damage the shared digit set or the
// page without touching the next one. The host advances 0.05 s a step, and the step counts and
// tolerances below are worked out from that.
class NumberTest : public ::testing::Test {
 protected:
  Engine::TestHost host{{1080, 1920, 0.05, true}};
  Engine::Scene& scene = host.GetScene();
  Engine::GameObject& page = MakeCanvas(scene, "Page");
  VxSprites* digits = nullptr;

  void SetUp() override {
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& set = scene.CreateObject("Digits", &page);
    digits = &set.AddComponent<VxSprites>();
    digits->spriteAr = Pictures("Sprites/Number", 10);
  }
  // A display with `n` positions.
  VxImgNumber& Display(int n, bool useActive, const std::string& name = "Number") {
    Engine::GameObject& root = MakeBox(scene, name, page, 0, 0, 200, 60);
    root.SetActive(false);
    auto& number = root.AddComponent<VxImgNumber>();
    for (int i = 0; i < n; ++i)
      number.imgNumberAr.push_back(
          &MakeBox(scene, "d" + std::to_string(i), root, 40.0f * i, 0, 40, 60).AddComponent<Engine::Image>());
    number.sprites = digits;
    number.bUseActive = useActive;
    root.SetActive(true);
    return number;
  }
  // A hidden image with a frame animation of `count` pictures of `folder`, a
  // tenth of a second each.
  AniImageChange& FrameAnimation(const std::string& name, const std::string& folder, int count) {
    Engine::GameObject& o = MakeBox(scene, name, page, 0, 0, 100, 100);
    o.SetActive(false);
    o.AddComponent<Engine::Image>();
    o.AddComponent<VxSprites>().spriteAr = Pictures(folder, count);
    auto& frames = o.AddComponent<AniImageChange>();
    frames.timeCheageMax = 0.1f;
    return frames;
  }
  // Each position as its digit, "." when hidden.
  static std::string Shown(const VxImgNumber& number) {
    std::string out;
    for (const auto& image : number.imgNumberAr)
      out += image->gameObject().ActiveSelf() ? image->GetSprite().Name() : ".";
    return out;
  }
};

// The same values go through both modes. With bUseActive off the positions before the first digit
// are hidden, with it on they show 0: 7 gives "..7" and "007". 1234 does not fit three positions,
// so both displays show 999.
TEST_F(NumberTest, DigitsSaturateAndHideLeadingZeros) {
  VxImgNumber& hidden = Display(3, false);
  struct Case {
    int value;
    bool showZero;
    const char* hiddenZeros;
    const char* shownZeros;
  };
  VxImgNumber& shown = Display(3, true, "Number2");
  const Case cases[] = {
      {7, true, "..7", "007"},  {40, true, ".40", "040"}, {1234, true, "999", "999"}, {0, true, "0..", "000"},
      {0, false, "...", ".00"}, {-5, true, "...", "000"}, {-123, true, "999", "999"}, {999, true, "999", "999"},
  };
  for (const Case& c : cases) {
    // The flag has to be written before Set, because Set does the drawing. Only the value 0 is
    // tried with it off.
    hidden.isShowZeor = shown.isShowZeor = c.showZero;
    hidden.Set(c.value);
    shown.Set(c.value);
    EXPECT_EQ(Shown(hidden), c.hiddenZeros) << c.value;
    EXPECT_EQ(Shown(shown), c.shownZeros) << c.value;
    // Saturation concerns the pictures alone: after Set(1234) the display shows 999 but Get still
    // returns 1234.
    EXPECT_EQ(hidden.Get(), c.value);
  }
}

TEST_F(NumberTest, SizeAlphaAndABadDigitSet) {
  VxImgNumber& number = Display(2, true);
  // The size is a factor on the 40 by 60 box, so 1.5 gives 60 by 90.
  number.SetSize(1.5f);
  EXPECT_EQ(number.imgNumberAr[1]->RequireRect().Size(), (Engine::Vector2{60, 90}));
  number.SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(number.Alpha(), 0.25f);
  // The alpha is written without disturbing the colour channels, so red is still 1.
  EXPECT_FLOAT_EQ(number.imgNumberAr[0]->GetColor().r, 1);
  digits->spriteAr.resize(5);  // a set without the upper digits
  // Five pictures cover the digits 0 to 4. Digit 7 has none, and Set raises an error instead of
  // reading past the end of the set.
  EXPECT_THROW(number.Set(77), Engine::Error);
}

// Unlike the canvas display, this one switches renderers on and off, not their objects, and its
// array starts with the least significant digit. That is why the lambda looks at Enabled().
TEST_F(NumberTest, SceneDigitsShowNoLeadingZeros) {
  Engine::GameObject& root = scene.CreateObject("Score3d");
  auto& number = root.AddComponent<VxImgNumber3d>();
  std::vector<Engine::SpriteRenderer*> renderers;
  for (int i = 0; i < 3; ++i) {
    renderers.push_back(&scene.CreateObject("r" + std::to_string(i), &root).AddComponent<Engine::SpriteRenderer>());
    number.imgNumberAr.push_back(renderers.back());
  }
  number.sprites = digits;
  auto shown = [&] {
    std::string out;
    for (auto* r : renderers) out += r->Enabled() ? r->GetSprite().Name() : ".";
    return out;
  };
  number.Set(42);
  EXPECT_EQ(shown(), "24.");  // least significant first
  // The step from 42 to 0 needs the second renderer switched off again, while the first keeps a
  // visible 0.
  number.Set(0);
  EXPECT_EQ(shown(), "0..");
  number.Set(5000);  // too wide: every renderer shows 9, also those the 0 had switched off
  EXPECT_EQ(shown(), "999");
}

TEST_F(NumberTest, CountsAsWholeOrPartlyFilledIcons) {
  Engine::GameObject& root = MakeBox(scene, "Lives", page, 0, 0, 300, 60);
  root.SetActive(false);
  auto& count = root.AddComponent<VxImgCount>();
  for (int i = 0; i < 5; ++i)
    count.imageAr.push_back(
        &MakeBox(scene, "i" + std::to_string(i), root, 60.0f * i, 0, 60, 60).AddComponent<Engine::Image>());
  count.spriteOn = Engine::Sprite::Create("Sprites/UI/lifeOn", {60, 60});
  count.spriteOff = Engine::Sprite::Create("Sprites/UI/lifeOff", {60, 60});
  root.SetActive(true);
  // One letter per icon: "." hidden, "o" the absent picture, "h" partly filled, "X" full. The
  // absent picture is tested before the fill amount, so an absent icon is not taken for a full
  // one.
  auto shown = [&] {
    std::string out;
    for (const auto& image : count.imageAr) {
      if (!image->gameObject().ActiveSelf())
        out += '.';
      else if (image->GetSprite() == count.spriteOff)
        out += 'o';
      else
        out += image->FillAmount() < 1 ? 'h' : 'X';
    }
    return out;
  };
  // Two of three are present: two full icons, one absent, and the remaining two of the five images
  // are hidden.
  count.SetCount(2, 3);
  EXPECT_EQ(shown(), "XXo..");
  // Five images at one unit each can show 5, so 9 is cut to 5. The total of 3 from the call before
  // no longer applies, and all five icons light up.
  count.SetCount(9);
  EXPECT_EQ(count.Count(), 5);
  EXPECT_EQ(shown(), "XXXXX");
  // Each icon now stands for two units. A count of 3 fills one icon and half of the next, and
  // three icons hold at most 6, which is where the later 9 ends.
  count.imageRate = 2;
  count.imageAr.resize(3);
  count.SetCount(3);
  EXPECT_EQ(shown(), "Xh.");
  EXPECT_FLOAT_EQ(count.imageAr[1]->FillAmount(), 0.5f);
  count.SetCount(9);
  EXPECT_EQ(count.Count(), 6);
  count.spriteOff = Engine::Sprite();  // no absent picture: absent icons hide
  count.imageRate = 1;
  count.SetCount(1, 3);
  EXPECT_EQ(shown(), "X..");
}

// Picture 0 is up during the first 0.1 s, so the first sample already reads "1". The change back
// to "0" and the hiding fall into the same sample, which is why "0" is still recorded.
TEST_F(NumberTest, AOneShotFrameAnimationEndsOnFrameZeroAndHides) {
  auto& frames = FrameAnimation("Hit", "Sprites/Effect/hit", 4);
  Engine::GameObject& hit = frames.gameObject();
  int steps = 0, ends = 0;
  frames.endOneRunEvent.Add([&] { ++steps; });
  frames.endEvent.Add([&] { ++ends; });
  frames.Replay();  // activates the object
  std::vector<std::string> seen;
  // The loop ends when the object hides itself. The limit of 12 keeps an animation that fails to
  // stop from hanging the test.
  for (int i = 0; i < 12 && hit.ActiveSelf(); ++i) {
    host.Step(2);
    seen.push_back(hit.GetComponent<Engine::Image>()->GetSprite().Name());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "0"}));
  // Over the four picture changes endOneRunEvent comes three times and endEvent once.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(hit.ActiveSelf());
  EXPECT_FALSE(frames.IsPlaying());
}

TEST_F(NumberTest, ALoopingFrameAnimationWrapsAndAStoppedOneCanHide) {
  auto& frames = FrameAnimation("Fire", "Sprites/Effect/fire", 2);
  Engine::GameObject& fire = frames.gameObject();
  frames.IsLoop = true;
  frames.IsStopHide = true;
  frames.Play();
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    host.Step(2);
    seen.push_back(fire.GetComponent<Engine::Image>()->GetSprite().Name());
  }
  // With two pictures a round takes three samples of 0.1 s: picture 1 is held for two of them and
  // picture 0 for one.
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "1", "0", "1", "1", "0"}));
  // IsStopHide applies to Pause as well: one step later the object is inactive.
  frames.Pause();
  host.Step();
  EXPECT_FALSE(fire.ActiveSelf());
}

TEST_F(NumberTest, ARunningScoreCountsATenthOfTheRemainderThenOnes) {
  Engine::GameObject& root = MakeBox(scene, "Score", page, 0, 0, 200, 60);
  root.SetActive(false);
  auto& score = root.AddComponent<AniRunScore>();
  score.txtThis = &root.AddComponent<Engine::Text>();
  root.SetActive(true);
  std::vector<int> shown;
  score.evtChangNum.Add([&](int n) { shown.push_back(n); });
  int ends = 0;
  score.evtEndAni.Add([&] { ++ends; });
  score.Set(0, 95);
  // Two seconds are 40 steps of 0.05 s. Counting from 0 to 95 by a tenth of the remainder, rounded
  // down but at least 1, takes 36 changes, so the run has time to finish.
  host.StepSeconds(2);
  ASSERT_GE(shown.size(), 4u);
  // Each change adds a tenth of what is left, rounded down: 95 gives 9, 86 gives 8 (17), 78 gives
  // 7 (24), 71 gives 7 (31).
  EXPECT_EQ((std::vector<int>(shown.begin(), shown.begin() + 4)), (std::vector<int>{9, 17, 24, 31}));
  EXPECT_EQ(shown.back(), 95);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(host.TextOf("Page/Score"), "95");
  score.Set(60);  // back down from what is shown
  host.StepSeconds(2);
  EXPECT_EQ(host.TextOf("Page/Score"), "60");
}

TEST_F(NumberTest, DamageNumbersOnDigitsAndACountdownOnDigits) {
  VxImgNumber& number = Display(4, false, "Hurt");
  number.gameObject().SetActive(false);
  auto& hurt = number.gameObject().AddComponent<AniUpHurt>();
  hurt.movePosCurve = Engine::AnimationCurve::Linear(0, 0, 0.5f, 80);
  hurt.colorAlphaCurve = Engine::AnimationCurve::Linear(0, 1, 0.5f, 0);
  number.gameObject().SetActive(true);
  hurt.SetShowNumber(356);
  hurt.Replay();
  host.StepSeconds(0.25);
  EXPECT_EQ(Shown(number), ".356");
  // Halfway through the 0.5 s curve the alpha is 0.5. One step of 0.05 s moves it by 0.1, so the
  // tolerance allows the animation to be one step off.
  EXPECT_NEAR(number.Alpha(), 0.5f, 0.11f);

  VxImgNumber& clock = Display(2, true, "Clock");
  clock.gameObject().SetActive(false);
  auto& countdown = clock.gameObject().AddComponent<VxTimeCountdownImgNum>();
  clock.gameObject().SetActive(true);
  countdown.Play(12.0f);
  EXPECT_EQ(Shown(clock), "12");
  // 9.05 s are left and the clock shows "09", so a begun second is not rounded up. Stopping at
  // 2.95 s keeps the check away from the exact change of second.
  host.StepSeconds(2.95);
  EXPECT_EQ(Shown(clock), "09");
}

TEST_F(NumberTest, ImagesPlayOneAfterAnotherAndReportTheEnd) {
  Engine::GameObject& root = MakeBox(scene, "Armor", page, 0, 0, 300, 60);
  root.SetActive(false);
  auto& row = root.AddComponent<AniImagesUp>();
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject& o = MakeBox(scene, "a" + std::to_string(i), root, 60.0f * i, 0, 60, 60);
    o.AddComponent<Engine::Image>();
    auto& ani = o.AddComponent<AniUpImage>();
    ani.colorAlphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    row.aniImages.push_back(&ani);
  }
  root.SetActive(true);
  int ends = 0;
  row.endAniEvent.Add([&](Engine::GameObject* o) {
    EXPECT_EQ(o, &root);
    ++ends;
  });
  row.isTestPlay = true;
  host.Step();  // 0.05 s: the first image starts
  int running = 0;
  for (const auto& a : row.aniImages) running += a->bRun;
  EXPECT_EQ(running, 1);
  host.StepSeconds(0.5);
  running = 0;
  for (const auto& a : row.aniImages) running += a->bRun;
  EXPECT_EQ(running, 3);
  // endAniEvent tells that the last image has started, not that it has finished: it has come
  // although all three images, with curves of 1 s, are still running.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(row.isRun);
}

}  // namespace
