/*
 * Passes animator state changes on to two shared events, one for entering and one for leaving.
 * Both callbacks turn the state into a name through NameOf(), which searches the shared name list,
 * so states entered before that list is filled are reported with an empty name.
 */
#include "Vexlo/Stageworks/Animation/3D/AniEvent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Vexlo {
namespace {
struct State {
  AniEvent::StateEvent start, exit;
  std::vector<std::string> names;
};
State& St() {
  static Engine::Lazy<State> state;
  return state.Get();
}
}  // namespace

AniEvent::StateEvent& AniEvent::StartStateEvent() { return St().start; }
AniEvent::StateEvent& AniEvent::ExitStateEvent() { return St().exit; }
std::vector<std::string>& AniEvent::stateNameList() { return St().names; }

std::string AniEvent::NameOf(const Engine::AnimatorStateInfo& state) {
  // The first match in list order wins, so names appended twice only lengthen the scan.
  for (const std::string& name : stateNameList())
    if (state.IsName(name)) return name;
  return "";
}

void AniEvent::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
  StartStateEvent().Raise(animator.gameObject().Name(), NameOf(state), state);
}

void AniEvent::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
  ExitStateEvent().Raise(animator.gameObject().Name(), NameOf(state), state);
}

}  // namespace Vexlo
