#pragma once
// VxAnimator<E, P>: plays the animator state named after a value of the
// enumeration E (Idle, Attack...), once per change: asking for the state that
// plays does nothing. P is the parameter record of the animated object.
#include <optional>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Json/Record.h"

namespace Vexlo {

template <class E, class P>
class VxAnimator : public Engine::Component {
 public:
  P parameters{};
  Engine::Ref<Engine::Animator> animator;  // the own object's when unset
  std::string currentActionType;           // the name of the state played last

  void PlayAnimation(E aniType) {
    OnPlayAnimation(aniType);
    // The first request always plays, whatever its value.
    if (currentType_ && *currentType_ == aniType) return;
    currentType_ = aniType;
    currentActionType = Engine::Json::EnumName(aniType);
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (animator) animator->Play(currentActionType, 0);
  }
  E GetAnimationType() const { return currentType_.value_or(E{}); }

 protected:
  virtual void OnPlayAnimation(E aniType) { (void)aniType; }
  void Awake() override {
    if (!animator) animator = GetComponent<Engine::Animator>();
  }

 private:
  std::optional<E> currentType_;
};

}  // namespace Vexlo
