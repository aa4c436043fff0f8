#pragma once
// AnimatorController: the shared description of a state machine — states
// (each may play a clip), parameters (float, int, bool, trigger) and
// transitions between states on conditions over the parameters and/or when
// the state's normalized time reaches an exit time. Behaviours attached to a
// state hear when an animator enters and leaves it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
  std::string name;
  // Time in the state over the clip's length: 1.5 is halfway through the
  // second round of a looping clip.
  float normalizedTime = 0;
  float length = 0;  // seconds of one round
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    (void)animator;
    (void)state;
  }
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    (void)animator;
    (void)state;
  }
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;  // If: a trigger set or a bool true
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // "" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;                // normalized time
  bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
  bool Loops() const { return clip && clip->loop; }
  float Length() const { return clip ? clip->Length() : 1; }
};

class AnimatorController {
 public:
  // The state entered first; the first state when empty.
  std::string defaultState;

  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  AnimatorTransition& AddTransition(std::string from, std::string to);

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
};

}  // namespace Engine
