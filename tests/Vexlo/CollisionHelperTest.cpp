// Tag-filtered contact notifications, the downward ray, the one-way platform
// and the camera tests, on the engine's colliders and fixed step.
#include <gtest/gtest.h>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Physics/Collider.h"
#include "Vexlo/Helper/Vx3DHelper.h"
#include "Vexlo/Stageworks/3D/CheckCollisionBelow.h"
#include "Vexlo/Stageworks/3D/VxCollider3d.h"

using namespace Vexlo;

namespace {

class CollisionHelperTest : public ::testing::Test {
 protected:
  Engine::TestHost host{{1080, 1920, 0.02, true}};  // one fixed step per frame
  Engine::Scene& scene = host.GetScene();

  Engine::GameObject& Ball(const std::string& name, const std::string& tag, Engine::Vector3 at) {
    Engine::GameObject& ball = scene.CreateObject(name);
    ball.SetTag(tag);
    ball.transform().SetPosition(at);
    ball.AddComponent<Engine::SphereCollider>();
    return ball;
  }
};

TEST_F(CollisionHelperTest, ContactsAreFilteredByTagAndLogged) {
  Engine::LogCapture log;
  Engine::GameObject& zone = scene.CreateObject("Zone");
  zone.AddComponent<Engine::BoxCollider>().SetSize({4, 4, 4});
  auto& wrapper = zone.AddComponent<VxCollider3d>();
  wrapper.SetTrigger(true);
  wrapper.isDebugLog = true;
  wrapper.SetTriggerTag("Player");
  std::vector<std::string> heard;
  wrapper.enterEvent.Add([&](Engine::GameObject* o) { heard.push_back("enter " + o->Name()); });
  wrapper.stayEvent.Add([&](Engine::GameObject* o) { heard.push_back("stay " + o->Name()); });
  wrapper.exitEvent.Add([&](Engine::GameObject* o) { heard.push_back("exit " + o->Name()); });
  EXPECT_TRUE(wrapper.IsTrigger());
  Engine::GameObject& hero = Ball("Hero", "Player", {0, 10, 0});
  Ball("Rock", "Untagged", {0, 0, 0});
  host.Step();
  hero.transform().SetPosition({0, 1, 0});
  host.Step(2);
  hero.transform().SetPosition({0, 10, 0});
  host.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Hero", "stay Hero", "exit Hero"}));
  EXPECT_TRUE(log.Contains("Zone::OnZoneEnter() obj = Rock"));
  EXPECT_TRUE(log.Contains("Zone::OnZoneExit() obj = Hero"));
  EXPECT_FALSE(log.Contains("OnZoneStay"));  // only with isDebugStayLog
}

TEST_F(CollisionHelperTest, TheDownwardRayFindsTaggedGroundWithinItsLength) {
  Engine::GameObject& ground = scene.CreateObject("Ground");
  ground.SetTag("Ground");
  ground.AddComponent<Engine::BoxCollider>().SetSize({10, 1, 10});  // top face at 0.5
  Engine::GameObject& feet = scene.CreateObject("Feet");
  auto& probe = feet.AddComponent<CheckCollisionBelow>();
  probe.tagName = "Ground";
  int hits = 0;
  probe.triggerEvent.Add([&](const Engine::RaycastHit& hit) {
    ++hits;
    EXPECT_EQ(hit.gameObject()->Name(), "Ground");
  });
  struct Case {
    float y;
    bool hit;
  };
  for (const Case c : {Case{0.9f, true}, Case{1.1f, false}, Case{0.6f, true}}) {
    feet.transform().SetPosition({0, c.y, 0});
    host.Step();
    EXPECT_EQ(probe.isCollision(), c.hit) << c.y;
  }
  ground.SetTag("Untagged");
  host.Step();
  EXPECT_FALSE(probe.isCollision());
  EXPECT_EQ(hits, 2);
}

TEST_F(CollisionHelperTest, AOneWayPlatformOpensForHalfASecondWhenTouchedFromBelow) {
  Engine::GameObject& platform = scene.CreateObject("Platform");
  Engine::GameObject& top = scene.CreateObject("Top", &platform);
  top.transform().SetLocalPosition({0, 0.5f, 0});
  top.AddComponent<Engine::BoxCollider>().SetSize({4, 0.2f, 4});
  auto& topWrapper = top.AddComponent<VxCollider3d>();
  Engine::GameObject& bottom = scene.CreateObject("Bottom", &platform);
  bottom.transform().SetLocalPosition({0, -0.5f, 0});
  bottom.AddComponent<Engine::BoxCollider>().SetSize({4, 0.2f, 4});
  auto& bottomWrapper = bottom.AddComponent<VxCollider3d>();
  platform.SetActive(false);
  auto& oneWay = platform.AddComponent<CollisionBottomClose>();
  oneWay.colliderTop = &topWrapper;
  oneWay.colliderBottom = &bottomWrapper;
  oneWay.colliderTag = "Player";
  platform.SetActive(true);
  Engine::GameObject& hero = Ball("Hero", "Player", {0, -5, 0});
  host.Step();
  hero.transform().SetPosition({0, -0.9f, 0});  // jumps into the bottom collider
  host.Step();
  EXPECT_FALSE(top.GetComponent<Engine::BoxCollider>()->Enabled());
  EXPECT_NEAR(oneWay.waitSec, 0.48f, 1e-5);  // opened in the fixed step, counted down in the same frame
  host.StepSeconds(0.4);
  EXPECT_FALSE(top.GetComponent<Engine::BoxCollider>()->Enabled());
  host.StepSeconds(0.2);
  EXPECT_TRUE(top.GetComponent<Engine::BoxCollider>()->Enabled());
}

TEST_F(CollisionHelperTest, CameraSideAndViewTests) {
  Engine::GameObject& eye = scene.CreateObject("Camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<Engine::Camera>();
  eye.transform().SetPosition({0, 0, -10});  // looking along +z
  EXPECT_TRUE(Vx3DHelper::IsInView({0, 0, 0}));
  EXPECT_FALSE(Vx3DHelper::IsInView({0, 0, -20}));  // behind
  EXPECT_FALSE(Vx3DHelper::IsInView({0, 0, -10}));  // at the camera
  EXPECT_FALSE(Vx3DHelper::IsInView({100, 0, 0}));  // far to the right
  EXPECT_TRUE(Vx3DHelper::IsOnLeftSide({-100, 0, 0}));
  EXPECT_FALSE(Vx3DHelper::IsOnLeftSide({0, 0, 0}));
}

}  // namespace
