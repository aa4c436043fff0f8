// Curve animations sampled at key times, the two-layer bar over a loss and a
// gain, and pooled spawns reused in the order they ended.
#include <gtest/gtest.h>

#include "../Engine/UiFixture.h"
#include "Engine/Host/TestHost.h"
#include "Vexlo/Stageworks/Animation/2D/AniCreate.h"
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpHurt.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpImage.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpText.h"

using namespace Vexlo;
using namespace EngineTest;
using Engine::AnimationCurve;

namespace {

// Quarter-second frames (exact in binary, so key times are met exactly).
class CurveTest : public ::testing::Test {
 protected:
  Engine::TestHost host{{1080, 1920, 0.25, true}};
  Engine::GameObject& page = MakeCanvas(host.GetScene(), "Page");
  Engine::GameObject* object = nullptr;

  template <class A>
  A& Make(const std::function<void(A&)>& setUp) {
    Engine::Scene::Loading loading(host.GetScene());
    object = &MakeBox(host.GetScene(), "hurt", page, 100, 200, 300, 80);
    auto& text = object->AddComponent<Engine::Text>();
    text.SetText("0");
    text.SetFontSize(40);
    object->AddComponent<Engine::Image>();
    auto& ani = object->AddComponent<A>();
    setUp(ani);
    return ani;
  }
  Engine::Vector3 Pos() const { return object->rectTransform()->LocalPosition(); }
};

TEST_F(CurveTest, AOneShotSamplesItsCurvesStopsAfterTheLastKeyAndRestoresItsRest) {
  auto& ani = Make<AniUpText>([](AniUpText& a) {
    a.movePosCurve = AnimationCurve::Linear(0, 0, 0.5f, 100);   // rises 100 in 0.5 s
    a.colorAlphaCurve = AnimationCurve::Linear(0, 1, 0.8f, 0);  // fades out by 0.8 s
    a.sizeZoomCurve = AnimationCurve::Linear(0, 1, 0.8f, 2);    // doubles the font
  });
  host.Step();
  const Engine::Vector3 rest = Pos();
  std::vector<Engine::GameObject*> ended;
  ani.endAniEvent.Add([&](Engine::GameObject* o) { ended.push_back(o); });
  EXPECT_FLOAT_EQ(ani.timeEnd, 0.8f);
  ani.SetShowNumber(1234);
  ani.Play();
  host.Step();  // 0.25 s
  EXPECT_NEAR(Pos().x - rest.x, 50, 1e-3);
  EXPECT_NEAR(Pos().y - rest.y, 50, 1e-3);
  EXPECT_NEAR(ani.Alpha(), 0.6875f, 1e-5);
  EXPECT_EQ(object->GetComponent<Engine::Text>()->FontSize(), 52);  // 40 x 1.3125, truncated
  EXPECT_EQ(object->GetComponent<Engine::Text>()->GetText(), "1234");
  host.Step(2);  // 0.75 s: before the last key, still running
  EXPECT_TRUE(ani.bRun);
  EXPECT_NEAR(Pos().y - rest.y, 100, 1e-3);
  EXPECT_TRUE(ended.empty());
  host.Step();  // the first frame after it
  EXPECT_FALSE(ani.bRun);
  EXPECT_EQ(Pos(), rest);
  EXPECT_EQ(object->GetComponent<Engine::Text>()->FontSize(), 40);
  EXPECT_EQ(ended, std::vector<Engine::GameObject*>{object});
  host.Step(5);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(CurveTest, FrozenAxesKeepTheirRestValues) {
  auto& ani = Make<AniUpText>([](AniUpText& a) {
    a.movePosCurve = AnimationCurve::Linear(0, 0, 1, 100);
    a.constraints.freezePosition.x = true;
    a.constraints.freezePosition.z = true;
    a.rotateCurve = AnimationCurve::Linear(0, 0, 1, 0.5f);  // half a turn
    a.constraints.freezeRotate.x = a.constraints.freezeRotate.y = true;
  });
  host.Step();
  const Engine::Vector3 rest = Pos();
  ani.Play();
  host.Step(2);
  EXPECT_FLOAT_EQ(Pos().x, rest.x);
  EXPECT_FLOAT_EQ(Pos().z, rest.z);
  EXPECT_NEAR(Pos().y - rest.y, 50, 1e-3);
  const Engine::Vector3 euler = object->transform().LocalEulerAngles();
  EXPECT_FLOAT_EQ(euler.x, 0);
  EXPECT_NEAR(euler.z, 90, 1e-3);
}

TEST_F(CurveTest, ReplayStartsAgainFromZeroAndALoopKeepsGoing) {
  auto& ani = Make<AniUpText>([](AniUpText& a) {
    a.movePosCurve = AnimationCurve::Linear(0, 0, 0.5f, 50);
    a.bLoop = true;
  });
  host.Step();
  const float restY = Pos().y;
  ani.Play();
  host.Step();
  ani.Replay();
  EXPECT_FLOAT_EQ(ani.timeNow, 0);
  EXPECT_FLOAT_EQ(Pos().y, restY);
  host.Step(4);
  EXPECT_TRUE(ani.bRun);
  EXPECT_FLOAT_EQ(ani.timeNow, 1.0f);
}

TEST_F(CurveTest, NoKeysNeverRunsAndAnImageCanMoveWithoutFading) {
  auto& still = Make<AniUpText>([](AniUpText&) {});
  host.Step();
  still.Play();
  host.Step(3);
  EXPECT_FLOAT_EQ(still.timeNow, 0);
  auto& image = Make<AniUpImage>([](AniUpImage& a) {
    a.movePosCurve = AnimationCurve::Linear(0, 0, 1, 10);
    a.colorAlphaCurve = AnimationCurve::Linear(0, 0, 1, 0);
  });
  host.Step();
  const float restY = Pos().y;
  image.Play(false);
  host.Step(2);
  EXPECT_FLOAT_EQ(object->GetComponent<Engine::Image>()->Alpha(), 1);
  EXPECT_FLOAT_EQ(image.timeNow, 0.5f);
  EXPECT_NEAR(Pos().y - restY, 5, 1e-3);
}

// ---- the power bar ----

class PowerBarTest : public ::testing::Test {
 protected:
  Engine::TestHost host{{1080, 1920, 0.1, true}};  // five fixed steps per frame
  AniPowerBar* bar = nullptr;
  Engine::Image* front = nullptr;
  Engine::Image* trail = nullptr;
  std::vector<float> eased;

  void SetUp() override {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = MakeCanvas(scene, "Page");
    Engine::GameObject& root = MakeBox(scene, "hpBar", page, 0, 0, 400, 40);
    trail = &MakeBox(scene, "down", root, 0, 0, 400, 40).AddComponent<Engine::Image>();
    front = &MakeBox(scene, "up", root, 0, 0, 400, 40).AddComponent<Engine::Image>();
    bar = &root.AddComponent<AniPowerBar>();
    bar->imgBarUpShow = front;
    bar->imgBarDownShow = trail;
    bar->changNumEvent.Add([this](float v) { eased.push_back(v); });
  }
};

TEST_F(PowerBarTest, ALossDropsTheFrontAndEasesTheTrail) {
  host.Step();
  bar->Set(0.4f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(trail->FillAmount(), 1);
  host.Step(5);  // 0.5 s
  EXPECT_NEAR(trail->FillAmount(), 0.7f, 0.021f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  host.Step(6);
  EXPECT_FLOAT_EQ(trail->FillAmount(), 0.4f);
  EXPECT_FALSE(bar->IsEasing());
  EXPECT_TRUE(std::is_sorted(eased.rbegin(), eased.rend()));
}

TEST_F(PowerBarTest, AGainRaisesTheTrailAndEasesTheFront) {
  host.Step();
  bar->SetBarValue(0.4f);
  bar->Set(1.0f);
  EXPECT_FLOAT_EQ(trail->FillAmount(), 1);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  host.Step(5);
  EXPECT_NEAR(bar->FillAmount(), 0.7f, 0.021f);
  host.Step(6);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
  EXPECT_FLOAT_EQ(bar->valueOrigin, 1);
}

TEST_F(PowerBarTest, AGainDuringALossEasesUpFromTheTrailingBar) {
  host.Step();
  bar->Set(0.2f);
  host.Step(5);  // the trail is near 0.6
  const float trailNow = trail->FillAmount();
  bar->Set(0.9f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), trailNow);  // the front first catches up with the trail
  EXPECT_FLOAT_EQ(trail->FillAmount(), 0.9f);
  host.Step(11);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.9f);
}

TEST_F(PowerBarTest, ATemporarySpriteIsRestoredAtTheEnd) {
  const Engine::Sprite normal = Engine::Sprite::Create("Sprites/UI/barHp", {400, 40});
  const Engine::Sprite hit = Engine::Sprite::Create("Sprites/UI/barHit", {400, 40});
  front->SetSprite(normal);
  int ends = 0;
  bar->aniEndEvent.Add([&] { ++ends; });
  host.Step();
  bar->Set(0.5f, hit);
  EXPECT_EQ(front->GetSprite(), hit);
  EXPECT_EQ(trail->GetSprite(), hit);
  host.Step(11);
  EXPECT_EQ(front->GetSprite(), normal);
  EXPECT_EQ(trail->GetSprite(), normal);
  EXPECT_EQ(ends, 1);
}

TEST_F(PowerBarTest, ARunTimeOfZeroJumps) {
  bar->timeRunMax = 0;
  host.Step();
  bar->Set(0.3f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(trail->FillAmount(), 0.3f);
  host.Step();
  EXPECT_TRUE(eased.empty());
  bar->Set(0.8f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.8f);
}

// ---- spawns ----

TEST(AniCreate, SpawnsCopiesAndReusesThemInTheOrderTheyEnded) {
  Engine::TestHost host{{1080, 1920, 0.1, true}};
  Engine::Scene& scene = host.GetScene();
  AniCreate* spawner = nullptr;
  {
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = MakeCanvas(scene, "Page");
    Engine::GameObject& templ = MakeBox(scene, "Hurt", page, 0, 0, 200, 60);
    templ.AddComponent<Engine::Text>();
    templ.AddComponent<AniUpText>().movePosCurve = AnimationCurve::Linear(0, 0, 0.3f, 90);
    templ.SetActive(false);
    spawner = &MakeBox(scene, "HurtSpawner", page, 500, 900, 10, 10).AddComponent<AniCreate>();
    spawner->objCopy = &templ;
  }
  host.Step();
  Engine::GameObject* a = &spawner->Play(11);
  Engine::GameObject* b = &spawner->Play(22);
  Engine::GameObject* c = &spawner->Play(33);
  EXPECT_EQ(a->Name(), "Hurt1");
  EXPECT_EQ(c->Name(), "Hurt3");
  EXPECT_EQ(host.TextOf("Page/HurtSpawner/Hurt2"), "22");
  host.Step(2);
  a->GetComponent<AniUpText>()->Replay();  // a ends last
  host.Step(5);
  ASSERT_EQ(spawner->poolList.size(), 3u);
  EXPECT_FALSE(a->ActiveInHierarchy());
  EXPECT_EQ(a->Parent()->Name(), "Pool");
  EXPECT_EQ(&spawner->Play(1), b);
  EXPECT_EQ(&spawner->Play(2), c);
  EXPECT_EQ(&spawner->Play(3), a);
  EXPECT_EQ(spawner->newId, 3);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_EQ(host.TextOf("Page/HurtSpawner/Hurt1"), "3");
  EXPECT_TRUE(a->GetComponent<AniUpText>()->bRun);
  Engine::GameObject& fresh = spawner->Play(4);  // the pool is empty again: a new copy
  EXPECT_EQ(&fresh, scene.Find("Page/HurtSpawner/Hurt4"));
}

}  // namespace

// A rising text on an object with neither a text nor digits says so when it
// wakes, naming the object.
TEST(RisingText, AnObjectWithNothingToDriveIsReported) {
  for (const bool hurt : {false, true}) {
    SCOPED_TRACE(hurt ? "AniUpHurt" : "AniUpText");
    Engine::TestHost host;
    {
      Engine::Scene::Loading loading(host.GetScene());
      Engine::GameObject& bare = MakeBox(host.GetScene(), "bare", MakeCanvas(host.GetScene(), "Page"), 0, 0, 90, 90);
      if (hurt)
        bare.AddComponent<AniUpHurt>();
      else
        bare.AddComponent<AniUpText>();
    }
    const std::vector<std::string> errors = host.GetScene().TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("This object is not Text or VxImgNumber, nodeObject.name = bare"), std::string::npos)
        << errors[0];
  }
}
