/*
 * Runs a shared controller's state machine for one object. The controller is only read; the
 * parameter values, the current state's position and the time in it belong to the animator.
 * Advance moves the time, samples the clip and then looks for one transition, while Play jumps
 * directly; both change state through Enter, which calls the behaviours. Parameters of all types
 * are stored as floats in one map.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

// The position is checked on each call, and the pointer is good only until the controller's list
// of states grows.
const AnimatorState* Animator::Current() const {
  if (!controller_ || current_ < 0 || current_ >= static_cast<long>(controller_->States().size())) return nullptr;
  return &controller_->States()[static_cast<size_t>(current_)];
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  // Leaves no current state, so the next Advance enters the default one through EnsureState. The
  // old state's behaviours get no exit call.
  current_ = -1;
  time_ = 0;
  if (controller_)
    for (const AnimatorParameter& p : controller_->Parameters()) values_[p.name] = p.defaultValue;
}

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state); }

// Does nothing once a state is current. If the named default state does not exist, the animator
// stays without a state and tries again on the next Advance.
void Animator::EnsureState() {
  if (Current() || !controller_ || controller_->States().empty()) return;
  const AnimatorState* first = controller_->defaultState.empty() ? &controller_->States().front()
                                                                 : controller_->FindState(controller_->defaultState);
  if (first) Enter(*first, 0);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  const AnimatorState* current = Current();
  if (!current) return info;
  info.name = current->name;
  info.length = current->Length();
  info.loop = current->Loops();
  // The time is not wrapped: 3 seconds in a 2 second clip give 1.5, for looping and other clips
  // alike.
  info.normalizedTime = info.length > 0 ? time_ / info.length : 0;
  return info;
}

// The state must be an element of the controller's own list, since its position comes from pointer
// subtraction. The order matters: exit calls run while the old state is still current, then the
// new clip is sampled so its first pose shows at once, and enter calls come last and can override
// that pose.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  if (const AnimatorState* current = Current()) {
    const AnimatorStateInfo leaving = GetCurrentAnimatorStateInfo();
    for (const auto& b : current->behaviours) b->OnStateExit(*this, leaving);
  }
  current_ = &state - controller_->States().data();
  time_ = normalizedTime * state.Length();
  if (state.clip) state.clip->Sample(gameObject(), time_);
  const AnimatorStateInfo entering = GetCurrentAnimatorStateInfo();
  for (const auto& b : state.behaviours) b->OnStateEnter(*this, entering);
}

void Animator::Play(std::string_view state, int, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    Log::Warning("Animator.Play: the state '" + std::string(state) + "' does not exist on '" + gameObject().Path() +
                 "'.");
    return;
  }
  // Playing the current state again leaves and restarts it. Triggers stay as they are, since no
  // transition is taken.
  Enter(*s, normalizedTime);
}

// Only parameters the controller declared when it was set exist in the map; other names are logged
// and not added. The type is not checked.
void Animator::Set(std::string_view name, float value) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    Log::Warning("Animator: no parameter '" + std::string(name) + "' on '" + gameObject().Path() + "'.");
    return;
  }
  it->second = value;
}

float Animator::Value(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

void Animator::SetTrigger(std::string_view name) { Set(name, 1); }
void Animator::ResetTrigger(std::string_view name) { Set(name, 0); }
void Animator::SetBool(std::string_view name, bool value) { Set(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return Value(name) != 0; }
void Animator::SetFloat(std::string_view name, float value) { Set(name, value); }
float Animator::GetFloat(std::string_view name) const { return Value(name); }
void Animator::SetInteger(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
// Drops the fraction: a float parameter of 2.9 reads as 2.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(Value(name)); }

// Exit time and conditions must hold together; an exit time without conditions is enough by
// itself. An undeclared parameter reads as 0, so IfNot holds for it.
bool Animator::Holds(const AnimatorTransition& t) const {
  // Uses the unwrapped time, so with an exit time of 1 this stays passed in later rounds of a
  // loop, not just at the end of the first.
  if (t.hasExitTime && GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime) return false;
  if (!t.hasExitTime && t.conditions.empty()) return false;  // it would fire every frame
  for (const AnimatorCondition& c : t.conditions) {
    const float v = Value(c.parameter);
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If:
        ok = v != 0;
        break;
      case AnimatorCondition::Mode::IfNot:
        ok = v == 0;
        break;
      case AnimatorCondition::Mode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorCondition::Mode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorCondition::Mode::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorCondition::Mode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Advance(float seconds) {
  EnsureState();
  const AnimatorState* current = Current();
  if (!current) return;
  time_ += seconds * speed * current->speed;
  const float length = current->Length();
  if (current->clip) {
    // A looping 2 second clip at 2.5 seconds is sampled at 0.5; one that does not loop holds its
    // end. Only the sample time is wrapped, as exit times above 1 need time_ to keep growing.
    const float at = current->Loops() && length > 0 ? std::fmod(time_, length) : std::min(time_, length);
    current->clip->Sample(gameObject(), at);
  }
  // The first pass takes transitions from any state, the second those from the current state;
  // within a pass the order of adding decides.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : controller_->Transitions()) {
      const bool fromAny = t.from.empty();
      if ((pass == 0) != fromAny) continue;
      if (!fromAny && t.from != current->name) continue;
      if (fromAny && t.to == current->name && !t.canTransitionToSelf) continue;
      if (!Holds(t)) continue;
      const AnimatorState* target = controller_->FindState(t.to);
      // A transition to an unknown state is passed over before its triggers are cleared, so a
      // later transition can still use them.
      if (!target) continue;
      // Cleared before Enter, so a trigger that a behaviour sets while entering survives for the
      // next Advance. Triggers of transitions not taken stay set.
      for (const AnimatorCondition& c : t.conditions)
        if (const AnimatorParameter* p = controller_->FindParameter(c.parameter);
            p && p->type == AnimatorParameterType::Trigger)
          values_[p->name] = 0;
      Enter(*target, 0);
      // At most one transition is taken per call, and the new state starts at 0 without any time
      // left over from the old one.
      return;
    }
}

void Animator::Update() { Advance(Time::DeltaTime()); }

}  // namespace Engine
