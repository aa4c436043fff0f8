// Contact and trigger reports over fixed steps, the ray cast straight down,
// and the camera's projections.
#include <gtest/gtest.h>

#include "Engine/Core/Camera.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionHandler.h"
#include "Engine/Physics/Physics.h"

namespace {

using namespace Engine;

// Notes each report with the name of the other object, in the order of arrival. It hears contacts
// of the collider on its own object, so a test adds it beside the collider it wants to watch.
class Listener : public Component, public CollisionHandler {
 public:
  std::vector<std::string> heard;
  void OnCollisionEnter(const Collision& c) override { heard.push_back("enter " + c.gameObject->Name()); }
  void OnCollisionStay(const Collision& c) override { heard.push_back("stay " + c.gameObject->Name()); }
  void OnCollisionExit(const Collision& c) override { heard.push_back("exit " + c.gameObject->Name()); }
  void OnTriggerEnter(Collider& o) override { heard.push_back("trigger enter " + o.Name()); }
  void OnTriggerStay(Collider& o) override { heard.push_back("trigger stay " + o.Name()); }
  void OnTriggerExit(Collider& o) override { heard.push_back("trigger exit " + o.Name()); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // One frame of 0.02 s: one fixed step each.
  TestHost host{{1080, 1920, 0.02}};
  // Bound to the scene the host owns. Members are initialised in the order of declaration, so the
  // host must stay above this reference.
  Scene& scene = host.GetScene();
};

TEST_F(PhysicsTest, ContactsBeginStayAndEnd) {
  GameObject& ground = scene.CreateObject("Ground");
  ground.AddComponent<BoxCollider>().SetSize({10, 1, 10});
  GameObject& ball = scene.CreateObject("Ball");
  ball.transform().SetPosition({0, 3, 0});
  ball.AddComponent<SphereCollider>();
  auto& listener = ball.AddComponent<Listener>();
  host.Step();
  EXPECT_TRUE(listener.heard.empty());
  ball.transform().SetPosition({0, 0.9f, 0});  // the sphere (0.5) reaches the top face (0.5)
  // Two steps are needed: the first reports the enter and the second the stay. Moving the ball
  // away then gives the exit on the following step.
  host.Step(2);
  ball.transform().SetPosition({0, 3, 0});
  host.Step();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"enter Ground", "stay Ground", "exit Ground"}));
}

TEST_F(PhysicsTest, TriggersAndSwitchingAColliderOff) {
  GameObject& zone = scene.CreateObject("Zone");
  auto& box = zone.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize({2, 2, 2});
  auto& zoneEar = zone.AddComponent<Listener>();
  GameObject& player = scene.CreateObject("Player");
  player.SetTag("Player");
  player.AddComponent<SphereCollider>();
  host.Step();
  // Both objects sit at the origin, so the one step before this has already reported the enter.
  // The exit must come from the switch itself, without another step, and the later step must not
  // report it again.
  box.SetEnabled(false);  // ends the contact at once
  EXPECT_EQ(zoneEar.heard, (std::vector<std::string>{"trigger enter Player", "trigger exit Player"}));
  host.Step();
  EXPECT_EQ(zoneEar.heard.size(), 2u);
}

TEST_F(PhysicsTest, RotatedBoxesMeetOnlyWhereTheyReallyOverlap) {
  GameObject& a = scene.CreateObject("A");
  a.AddComponent<BoxCollider>();
  GameObject& b = scene.CreateObject("B");
  auto& bBox = b.AddComponent<BoxCollider>();
  b.transform().SetPosition({1.2f, 0, 0});
  // The unrotated boxes have half a unit on each side: A ends at x 0.5 and B begins at 1.2 - 0.5 =
  // 0.7, which leaves a gap of 0.2.
  EXPECT_FALSE(Overlaps(*a.GetComponent<Collider>(), bBox));
  b.transform().SetLocalEulerAngles({0, 0, 45});  // its corner now reaches x 1.2 - 0.707
  // The turned corner reaches x 0.493, just past A's face at 0.5.
  EXPECT_TRUE(Overlaps(*a.GetComponent<Collider>(), bBox));
}

TEST_F(PhysicsTest, DownwardRayFindsTheNearestCollider) {
  GameObject& floor = scene.CreateObject("Floor");
  floor.AddComponent<BoxCollider>().SetSize({10, 1, 10});
  GameObject& step = scene.CreateObject("Step");
  step.transform().SetPosition({0, 2, 0});
  step.AddComponent<BoxCollider>();
  host.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject()->Name(), "Step");
  // The top of Step is at 2 + 0.5 = 2.5, so a ray from y 5 travels 2.5. Floor lies below the same
  // point with its top at 0.5 and must lose to the nearer hit.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5);
  EXPECT_NEAR(hit.normal.y, 1, 1e-5);
  // The last argument limits the length of the ray: 2.0 ends at y 3, short of the top of Step at
  // 2.5.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 2.0f));
  // At x 3 the ray passes beside Step, which covers only -0.5 to 0.5, and falls on Floor.
  ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject()->Name(), "Floor");
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-5);
}

TEST_F(PhysicsTest, CameraProjectsWorldToScreenAndBack) {
  GameObject& eye = scene.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 90;
  eye.transform().SetPosition({0, 0, -10});
  ASSERT_EQ(Camera::Main(), &camera);
  // 10 in front, tan(45) = 1: the view is 20 high and 20 * 1080/1920 wide there.
  Vector3 s = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 540, 1e-3);
  EXPECT_NEAR(s.y, 960, 1e-3);
  EXPECT_NEAR(s.z, 10, 1e-4);
  s = camera.WorldToViewportPoint({0, 10, 0});
  EXPECT_NEAR(s.y, 1, 1e-5);
  // Half the view is 5.625 wide at this depth, so x -7 lies beyond the left edge. The result goes
  // negative and is not clamped to the screen.
  EXPECT_LT(camera.WorldToScreenPoint({-7, 0, 0}).x, 0);
  EXPECT_LT(camera.WorldToViewportPoint({0, 0, -20}).z, 0);  // behind
  // 810 / 1080 and 1440 / 1920 are both 0.75, halfway from the centre to the edge: x 2.8125 and y
  // 5. The third value is the depth in front of the camera, so 10 from z -10 gives z 0.
  const Vector3 back = camera.ScreenToWorldPoint({810, 1440, 10});
  EXPECT_NEAR(back.x, 10 * 1080.0f / 1920 * 0.5f, 1e-3);
  EXPECT_NEAR(back.y, 5, 1e-3);
  EXPECT_NEAR(back.z, 0, 1e-3);
  const Ray ray = camera.ScreenPointToRay({540, 960});
  EXPECT_NEAR(ray.direction.z, 1, 1e-5);
  camera.orthographic = true;
  // Without perspective the depth has no effect on the height: y 5 meets the top edge although the
  // point is 13 in front of the camera and not 10.
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 5, 3}).y, 1, 1e-5);
}

}  // namespace
