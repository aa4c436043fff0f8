// Animations of scene objects and materials, the news ticker and the background movers.
#include <gtest/gtest.h>

#include "../Engine/UiFixture.h"
#include "Engine/Core/SpriteRenderer.h"
#include "Engine/Host/TestHost.h"
#include "Vexlo/Stageworks/Animation/2D/AniBackgroundLoop2D.h"
#include "Vexlo/Stageworks/Animation/2D/AniNewsTicker.h"
#include "Vexlo/Stageworks/Animation/3D/AniBackGroundLoop3d.h"
#include "Vexlo/Stageworks/Animation/3D/AniMaterialColor.h"
#include "Vexlo/Stageworks/Animation/3D/AniSprite3d.h"
#include "Vexlo/Stageworks/Animation/3D/AniSpriteRenderer.h"

using namespace Vexlo;
using Engine::AnimationCurve;

namespace {

// A step is 0.25 s. The curves below last 1 s, so Step(2) lands on their middle and three more
// steps, 1.25 s in all, run past their end.
class SceneAnimationTest : public ::testing::Test {
 protected:
  Engine::TestHost host{{1080, 1920, 0.25, true}};
  Engine::Scene& scene = host.GetScene();
};

TEST_F(SceneAnimationTest, ASpriteShakesScalesAndFadesAndComesBackToRest) {
  Engine::GameObject& enemy = scene.CreateObject("Enemy");
  enemy.transform().SetLocalPosition({2, 1, 0});
  auto& renderer = enemy.AddComponent<Engine::SpriteRenderer>();
  // The object is switched off while the animation is added and its curves are set, so the
  // component first becomes active fully configured. The other tests here do the same.
  enemy.SetActive(false);
  auto& ani = enemy.AddComponent<AniSprite3d>();
  ani.movePosCurve = AnimationCurve::Linear(0, 0, 1, 1);
  ani.constraints.freezePosition.y = ani.constraints.freezePosition.z = true;
  ani.sizeZoomCurve = AnimationCurve::Linear(0, 0, 1, 1);
  ani.colorAlphaCurve = AnimationCurve::Linear(0, 1, 1, 0);
  enemy.SetActive(true);
  ani.Play();
  host.Step(2);
  // At 0.5 s the move curve gives 0.5, added to the resting x of 2. The frozen y and z keep 1 and
  // 0. The zoom curve is added to a scale of 1, hence 1.5 on each axis.
  EXPECT_EQ(enemy.transform().LocalPosition(), (Engine::Vector3{2.5f, 1, 0}));
  EXPECT_EQ(enemy.transform().LocalScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_FLOAT_EQ(renderer.GetColor().a, 0.5f);
  host.Step(3);
  EXPECT_FALSE(ani.bRun);
  // The end puts back the resting position and scale instead of leaving the last curve values,
  // which would be x 3 and scale 2.
  EXPECT_EQ(enemy.transform().LocalPosition(), (Engine::Vector3{2, 1, 0}));
  EXPECT_EQ(enemy.transform().LocalScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(SceneAnimationTest, AMaterialFlashBlendsBackAndIsRestoredAtTheEnd) {
  Engine::GameObject& enemy = scene.CreateObject("Enemy");
  auto& renderer = enemy.AddComponent<Engine::SpriteRenderer>();
  // The material gets its own colour before the colour components are added, since that is the
  // colour the flash has to return to.
  renderer.GetMaterial()->color = {0.2f, 0.4f, 0.6f, 1};
  enemy.SetActive(false);
  enemy.AddComponent<MaterialColorChange>();
  auto& flash = enemy.AddComponent<AniMaterialColor>();
  flash.colorAlphaCurve = AnimationCurve::Linear(0, 0, 1, 1);
  enemy.SetActive(true);
  flash.Play(Engine::Color{1, 0, 0, 1});
  // Play shows the flash colour at once, without a step: curve value 0 is the pure flash colour
  // and 1 the material's own.
  EXPECT_EQ(renderer.GetMaterial()->color, (Engine::Color{1, 0, 0, 1}));
  host.Step(2);
  const Engine::Color mid = renderer.GetMaterial()->color;
  // Halfway, each channel is the mean of both colours: red (1 + 0.2) / 2 = 0.6, green (0 + 0.4) /
  // 2 = 0.2.
  EXPECT_FLOAT_EQ(mid.r, 0.6f);
  EXPECT_FLOAT_EQ(mid.g, 0.2f);
  host.Step(3);
  const Engine::Color end = renderer.GetMaterial()->color;
  EXPECT_NEAR(end.r, 0.2f, 1e-6);
  EXPECT_NEAR(end.g, 0.4f, 1e-6);
  EXPECT_NEAR(end.b, 0.6f, 1e-6);
  EXPECT_FALSE(flash.bRun);
  auto& change = *enemy.GetComponent<MaterialColorChange>();
  // An alpha above the range is cut to 1.
  change.SetAlpha(3);
  EXPECT_FLOAT_EQ(renderer.GetMaterial()->color.a, 1);
}

TEST_F(SceneAnimationTest, TheTickerRunsThroughItsQueueThenRepeatsItsOwnText) {
  Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
  Engine::GameObject& box = EngineTest::MakeBox(scene, "Ticker", page, 0, 0, 200, 50);
  Engine::GameObject& line = scene.CreateUIObject("Line", &box);
  auto& text = line.AddComponent<Engine::Text>();
  text.SetText("Welcome");
  text.SetFontSize(20);
  text.SetHorizontalOverflow(Engine::Text::HorizontalWrap::Overflow);
  box.SetActive(false);
  auto& ticker = box.AddComponent<AniNewsTicker>();
  ticker.rtranText = line.rectTransform();
  // The speed is high so that at least three ends fit into the eight steps of the two seconds.
  ticker.fSpeed = 1000;
  box.SetActive(true);
  ticker.AddText("Shop refreshed");
  std::vector<std::string> shown;
  ticker.showEndEvent.Add([&] { shown.push_back(text.GetText()); });
  // AddText only queues: the line keeps its own text until the clock moves. The first end event
  // already sees the queued text, and with the queue used up the next two see "Welcome" again.
  EXPECT_EQ(text.GetText(), "Welcome");
  // The line starts just outside the box on the right: half the box width of 200 plus half the
  // text width puts its left edge on the box's right edge.
  EXPECT_FLOAT_EQ(line.rectTransform()->LocalPosition().x, 100 + text.PreferredWidth() / 2);
  host.StepSeconds(2);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "Shop refreshed");
  EXPECT_EQ(shown[1], "Welcome");
  EXPECT_EQ(shown[2], "Welcome");
}

TEST_F(SceneAnimationTest, BackgroundsScrollAndFollow) {
  Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
  Engine::GameObject& sky = EngineTest::MakeBox(scene, "Sky", page, 0, 0, 100, 100);
  auto& image = sky.AddComponent<Engine::Image>();
  // The material is fetched up front because the last check reads it after the image's object has
  // been destroyed.
  auto material = image.GetMaterial();
  sky.SetActive(false);
  auto& loop = sky.AddComponent<AniBackgroundLoop2D>();
  loop.scrollVelocity_x = 0.5f;
  sky.SetActive(true);
  host.Step(4);
  // Four steps are one second, at 0.5 a second.
  EXPECT_FLOAT_EQ(material->MainTextureOffset().x, 0.5f);
  Engine::Destroy(&sky);
  host.Step();
  EXPECT_FLOAT_EQ(material->MainTextureOffset().x, 0);  // a shared material is left clean

  Engine::GameObject& hero = scene.CreateObject("Hero");
  Engine::GameObject& hills = scene.CreateObject("Hills");
  hills.transform().SetPosition({10, 3, 0});
  auto& parallax = hills.AddComponent<MoveBackground>();
  parallax.objTarget = &hero;
  parallax.moveSpeedX = 0.5f;
  auto& ground = scene.CreateObject("Ground").AddComponent<Engine::SpriteRenderer>();
  auto& scroll = ground.gameObject().AddComponent<AniBackGroundLoop3d>();
  scroll.SetSpeed(2);
  // This step lets the follower see the hero at its starting place, so that the next one measures
  // a move of 4. The hills then shift against it by half: 10 - 4 * 0.5 = 8, with y and z
  // untouched.
  host.Step();
  hero.transform().SetPosition({4, 0, 0});
  host.Step();
  EXPECT_EQ(hills.transform().Position(), (Engine::Vector3{8, 3, 0}));
  // Two steps are 0.5 s, and at speed 2 the offset is 1. It is not wrapped back to 0.
  EXPECT_FLOAT_EQ(ground.GetMaterial()->MainTextureOffset().x, 1);
}

}  // namespace

namespace {

// The step of 0.1 s equals the frame time, so each Step shows the next picture. That makes a
// restart visible: after CheckSet with the same set the next picture is walk/2, where a restart
// would give walk/1 again.
TEST(AniSpriteRenderer, FramesOnASceneSpriteAndNewFramesOnlyWhenTheyDiffer) {
  Engine::TestHost host{{1080, 1920, 0.1, true}};
  Engine::Scene& scene = host.GetScene();
  auto frames = [&](const std::string& name, int count) -> Vexlo::VxSprites& {
    auto& set = scene.CreateObject(name).AddComponent<Vexlo::VxSprites>();
    for (int i = 0; i < count; ++i)
      set.spriteAr.push_back(Engine::Sprite::Create(name + "/" + std::to_string(i), {10, 10}));
    return set;
  };
  Vexlo::VxSprites& walk = frames("walk", 3);
  Vexlo::VxSprites& run = frames("run", 2);
  Engine::GameObject& hero = scene.CreateObject("Hero");
  auto& renderer = hero.AddComponent<Engine::SpriteRenderer>();
  hero.SetActive(false);
  auto& ani = hero.AddComponent<Vexlo::AniSpriteRenderer>();
  ani.sprites = &walk;
  ani.timeCheageMax = 0.1f;
  ani.IsLoop = true;
  hero.SetActive(true);
  ani.Play();
  host.Step();
  EXPECT_EQ(renderer.GetSprite().Path(), "walk/1");
  ani.CheckSet(&walk);  // the same frames: it keeps going
  host.Step();
  EXPECT_EQ(renderer.GetSprite().Path(), "walk/2");
  ani.CheckSet(&run);  // other frames: from the first
  // New frames show their first picture inside CheckSet itself, before any step.
  EXPECT_EQ(renderer.GetSprite().Path(), "run/0");
  ani.Stop();
  host.Step(3);
  EXPECT_EQ(renderer.GetSprite().Path(), "run/0");
  EXPECT_TRUE(hero.ActiveSelf());  // not told to hide when stopped
}

}  // namespace
