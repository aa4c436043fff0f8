/*
 * Spawns animated copies of a template and recycles them. Play takes a copy from poolList or
 * instantiates one, and hooks OnEndAni to its Ani2d, which returns the copy to the pool when the
 * animation ends.
 */
#include "Vexlo/Stageworks/Animation/2D/AniCreate.h"

#include <string>

#include "Engine/Core/Error.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Scene.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/Animation/2D/Ani2d.h"

namespace Vexlo {

void AniCreate::Awake() {
  if (!pool) {
    Engine::GameObject& holder = rectTransform() ? gameObject().GetScene().CreateUIObject("Pool", &gameObject())
                                                 : gameObject().GetScene().CreateObject("Pool", &gameObject());
    // The inactive holder keeps the idle copies parented to it hidden.
    holder.SetActive(false);
    pool = &holder;
  }
}

Engine::GameObject& AniCreate::Play(int32_t number) {
  Engine::GameObject* copy = nullptr;
  while (!copy && !poolList.empty()) {
    copy = poolList.front().Get();  // a destroyed copy is skipped
    poolList.erase(poolList.begin());
  }
  if (copy) {
    copy->SetParent(&gameObject(), false);
    // The last animation may have moved the copy, so it is put back at the spawner's position.
    copy->transform().SetPosition(transform().Position());
  } else {
    if (!objCopy) throw Engine::Error("AniCreate::Play() objCopy is not set, nodeObject.name = " + gameObject().Name());
    copy = &Engine::Instantiate(*objCopy, &gameObject());
    copy->SetName(objCopy->Name() + std::to_string(newId + 1));
    ++newId;
  }
  copy->SetActive(true);
  if (Ani2d* ani = copy->GetComponent<Ani2d>()) {
    // The copy may outlive this spawner, so the callback holds a Ref and tests it before use. It
    // is set before Replay so that the end of this run reaches it.
    Engine::Ref<AniCreate> self = this;
    ani->endAniEvent.Set([self](Engine::GameObject* obj) {
      if (self) self->OnEndAni(obj);
    });
    ani->SetShowNumber(number);
    ani->Replay();
  }
  return *copy;
}

void AniCreate::OnEndAni(Engine::GameObject* obj) {
  if (!obj || !pool) return;
  obj->SetParent(pool.Get(), false);
  poolList.emplace_back(obj);
}

void AniCreate::Update() {
  if (!bPlay) return;
  // Cleared first, so a Play that throws for a missing template is not repeated each frame.
  bPlay = false;
  Play(VxRand::Next(1, 10000));
}

}  // namespace Vexlo
