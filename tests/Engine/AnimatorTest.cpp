// The state machine: default state, triggers and bools, exit times, Play,
// normalized time, clips sampled onto the object, and state behaviours.
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/TestHost.h"

namespace {

using namespace Engine;

// One Watcher is shared by all the states and writes to a single list, so the order of exits and
// enters across states can be checked. It does not own the list.
struct Watcher : AnimatorStateBehaviour {
  std::vector<std::string>* seen;
  explicit Watcher(std::vector<std::string>* s) : seen(s) {}
  void OnStateEnter(Animator& a, const AnimatorStateInfo& s) override {
    seen->push_back(a.Name() + " enter " + s.name);
  }
  void OnStateExit(Animator& a, const AnimatorStateInfo& s) override { seen->push_back(a.Name() + " exit " + s.name); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Builds the graph the tests walk: the attack trigger leads from Idle to Attack, Attack returns
  // to Idle once it has played through, and dead leads to Dead by the any-state transition.
  void SetUp() override {
    auto idle = std::make_shared<AnimationClip>();
    idle->loop = true;
    // With a length of 1 second, Idle's normalized time equals the seconds played.
    idle->SetLength(1);
    auto attack = std::make_shared<AnimationClip>();
    // No length is set for this clip: it comes from the last key, at 0.5 s. At 0.25 s the
    // normalized time is therefore 0.5 and x is 5.
    attack->Add("", "localPosition.x", AnimationCurve::Linear(0, 0, 0.5f, 10));
    auto controller = std::make_shared<AnimatorController>();
    auto watcher = std::make_shared<Watcher>(&seen);
    controller->AddState("Idle", idle).behaviours.push_back(watcher);
    controller->AddState("Attack", attack).behaviours.push_back(watcher);
    controller->AddState("Dead").behaviours.push_back(watcher);
    controller->AddParameter("attack", AnimatorParameterType::Trigger);
    controller->AddParameter("dead", AnimatorParameterType::Bool);
    controller->AddTransition("Idle", "Attack").conditions.push_back({"attack", AnimatorCondition::Mode::If, 0});
    // Must be a reference; on a copy, the exit time set below would never reach the controller.
    auto& back = controller->AddTransition("Attack", "Idle");
    back.hasExitTime = true;
    back.exitTime = 1;
    controller->AddTransition("", "Dead").conditions.push_back({"dead", AnimatorCondition::Mode::If, 0});
    animator = &scene.CreateObject("Hero").AddComponent<Animator>();
    animator->SetController(controller);
  }
  Scene scene;
  Animator* animator = nullptr;
  std::vector<std::string> seen;
};

TEST_F(AnimatorTest, TriggerPlaysAttackWhichReturnsAtItsEnd) {
  animator->Advance(0.25f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
  animator->SetTrigger("attack");
  // The step that takes the transition does not count towards the new state. Attack starts at 0,
  // so the next 0.25 s brings it to exactly half of its 0.5 s.
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
  EXPECT_FALSE(animator->GetBool("attack"));  // the trigger was used up
  animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(animator->transform().LocalPosition().x, 5);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  // 0.25 + 0.3 = 0.55 s passes the end at 0.5. The position is left at the curve's last value, 10,
  // and Idle has no curve that would move it back.
  animator->Advance(0.3f);  // past its end: back to idle
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FLOAT_EQ(animator->transform().LocalPosition().x, 10);
  EXPECT_EQ(seen, (std::vector<std::string>{"Hero enter Idle", "Hero exit Idle", "Hero enter Attack",
                                            "Hero exit Attack", "Hero enter Idle"}));
}

TEST_F(AnimatorTest, AnyStateTransitionAndLoopingTime) {
  // Normalized time keeps counting the loops: 2.5 means two full rounds and a half, and is not
  // wrapped to 0.5.
  animator->Advance(2.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.5f);
  animator->SetBool("dead", true);
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Dead"));
  // dead is still true here, so the any-state transition would enter Dead again on each step if a
  // state could move to itself.
  animator->Advance(0.1f);  // no transition to itself
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "Hero enter Dead"), 1);
}

TEST_F(AnimatorTest, PlayEntersAStateAtOnceAndUnknownNamesAreLogged) {
  // The last argument is normalized time: half of 0.5 s is 0.25 s, where x is 5. The pose is
  // applied by Play itself, with no Advance in between.
  animator->Play("Attack", 0, 0.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
  EXPECT_FLOAT_EQ(animator->transform().LocalPosition().x, 5);
  LogCapture log;
  // An unknown name is logged and leaves the current state playing; it does not throw.
  animator->Play("Fly");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
  EXPECT_TRUE(log.Contains("'Fly' does not exist"));
}

TEST(AnimatorFrames, UpdateAdvancesByTheFrameTime) {
  TestHost host({1080, 1920, 0.1});
  auto controller = std::make_shared<AnimatorController>();
  auto clip = std::make_shared<AnimationClip>();
  clip->SetLength(2);
  controller->AddState("Run", clip);
  auto& animator = host.GetScene().CreateObject("Runner").AddComponent<Animator>();
  animator.SetController(controller);
  // Goes through the host's frame loop instead of calling Advance. The tolerance covers the
  // rounding of five steps of 0.1 s.
  host.Step(5);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5);  // 0.5 s of 2
}

}  // namespace
