#pragma once
// Animator: plays an AnimatorController on its object. Every frame (in
// Update) the current state's time advances by the frame's seconds times the
// animator's and the state's speed, its clip is sampled, and the first
// transition that applies (from any state first, then from the current one)
// moves to its target state, consuming the triggers it tested. Play enters a
// state at once. Entering and leaving a state call its behaviours.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Component.h"

namespace Engine {

class Animator : public Component {
 public:
  float speed = 1;

  std::shared_ptr<const AnimatorController> Controller() const { return controller_; }
  // Replaces the controller; the parameters take their defaults and the
  // default state is entered when the animator next runs.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Enters the named state at the given normalized time. An unknown name is
  // reported in the log and changes nothing.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Moves time on by `seconds` (Update does this with the frame's seconds).
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  void Enter(const AnimatorState& state, float normalizedTime);
  void EnsureState();
  bool Holds(const AnimatorTransition& t) const;
  void Set(std::string_view name, float value);
  float Value(std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, float, std::less<>> values_;
  // The current state by position: the controller may grow while it is used.
  const AnimatorState* Current() const;
  long current_ = -1;
  float time_ = 0;  // seconds in the current state
};

}  // namespace Engine
