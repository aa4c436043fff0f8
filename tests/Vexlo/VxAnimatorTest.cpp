// Animator states played by enumeration value, and state reports by name.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Vexlo/Stageworks/Animation/3D/AniEvent.h"
#include "Vexlo/Stageworks/Animation/3D/VxAnimator.h"

using namespace Vexlo;

namespace {

// Runs a VxAnimator by RoleAction values and records what a shared AniEvent reports. SetStateName
// turns the enumerator names into the list of reported names, the animator changes state on
// request, and the start and exit handlers append to one vector, so its order shows the order of
// the reports.
enum class RoleAction { Idle = 0, Attack = 1, Hurt = 2 };
BOOST_DESCRIBE_ENUM(RoleAction, Idle, Attack, Hurt)
struct RoleParameters {
  float speed = 1;
};

TEST(VxAnimator, PlaysEachChangeOnceAndReportsStatesByName) {
  AniEvent::SetStateName<RoleAction>();
  EXPECT_EQ(AniEvent::stateNameList(), (std::vector<std::string>{"Idle", "Attack", "Hurt"}));
  std::vector<std::string> seen;
  AniEvent::StartStateEvent().Add([&](const std::string& who, const std::string& name,
                                      const Engine::AnimatorStateInfo&) { seen.push_back(who + " enter " + name); });
  AniEvent::ExitStateEvent().Add([&](const std::string& who, const std::string& name,
                                     const Engine::AnimatorStateInfo&) { seen.push_back(who + " exit " + name); });
  auto controller = std::make_shared<Engine::AnimatorController>();
  auto events = std::make_shared<AniEvent>();
  // All four states share one AniEvent. Walk is added first, which makes it the default state, and
  // it has no enumerator.
  for (const char* state : {"Walk", "Idle", "Attack", "Hurt"}) controller->AddState(state).behaviours.push_back(events);

  Engine::TestHost host;
  Engine::GameObject& role = host.GetScene().CreateObject("Player");
  role.AddComponent<Engine::Animator>().SetController(controller);
  auto& animator = role.AddComponent<VxAnimator<RoleAction, RoleParameters>>();
  host.Step();                               // enters the default state, Walk
  animator.PlayAnimation(RoleAction::Idle);  // the first request plays even for value 0
  animator.PlayAnimation(RoleAction::Idle);
  animator.PlayAnimation(RoleAction::Attack);
  EXPECT_EQ(animator.GetAnimationType(), RoleAction::Attack);
  EXPECT_EQ(animator.currentActionType, "Attack");
  // Walk's name is reported empty because it is not in the registered list. The second Idle
  // request adds nothing, and each exit comes before the next enter; Attack is still playing, so
  // it has no exit.
  EXPECT_EQ(seen, (std::vector<std::string>{"Player enter ", "Player exit ", "Player enter Idle", "Player exit Idle",
                                            "Player enter Attack"}));
}

}  // namespace
