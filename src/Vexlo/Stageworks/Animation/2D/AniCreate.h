#pragma once
// AniCreate: spawns short-lived animated copies of a template (the floating
// damage numbers) and pools them. Play(number) takes the first idle copy, or
// makes a new one named the template's name followed by a running number,
// shows the number on its Ani2d and replays it; when that animation ends the
// copy goes back under the hidden "Pool" child, so later spawns reuse copies
// in the order they ended. Keep the template inactive.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/Animation/VAnimation.h"

namespace Vexlo {

class AniCreate : public VAnimation {
 public:
  Engine::Ref<Engine::GameObject> objCopy;                // the template
  Engine::Ref<Engine::GameObject> pool;                   // the idle copies' holder
  std::vector<Engine::Ref<Engine::GameObject>> poolList;  // idle copies, oldest first
  int32_t newId = 0;                                      // copies made so far
  bool bPlay = false;                                     // test switch: the next frame plays a random number

  // Spawns a copy showing `number`; returns it.
  Engine::GameObject& Play(int32_t number);
  using VAnimation::Play;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnEndAni(Engine::GameObject* obj);
};

}  // namespace Vexlo
