#pragma once
// AniEvent: a behaviour attached to animator states that reports entering and
// leaving them by name. The names it knows are those of an enumeration's
// values (SetStateName<E>()); a state matching none reports an empty name.
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Json/Record.h"

namespace Vexlo {

class AniEvent : public Engine::AnimatorStateBehaviour {
 public:
  using StateEvent = Engine::Event<const std::string&, const std::string&, const Engine::AnimatorStateInfo&>;

  // The animator object's name, the state's name, the state.
  static StateEvent& StartStateEvent();
  static StateEvent& ExitStateEvent();
  static std::vector<std::string>& stateNameList();

  // Appends the names of E's values 0, 1, ..., count - 1.
  template <class E>
  static void SetStateName() {
    constexpr int count = static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value);
    for (int i = 0; i < count; ++i) stateNameList().push_back(Engine::Json::EnumName(static_cast<E>(i)));
  }

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

 private:
  static std::string NameOf(const Engine::AnimatorStateInfo& state);
};

}  // namespace Vexlo
