/*
 * Stores states, parameters and transitions in the order added and finds the first two by name. It
 * holds no playing state, so several animators can share one.
 */
#include "Engine/Animation/AnimatorController.h"

namespace Engine {

// The returned reference is for filling in the new state; the next AddState may move the list and
// invalidate it, as with AddTransition.
AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  states_.push_back({std::move(name), std::move(clip), 1, {}});
  return states_.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  // Among states of the same name the first added is found.
  for (const AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace Engine
