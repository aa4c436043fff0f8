/*
 * Funnels the six contact callbacks, solid and trigger alike, into Report, which logs, filters by
 * tag and raises one of three events. Both kinds of contact share those events, so a listener
 * cannot tell them apart by the event alone.
 */
#include "Vexlo/Stageworks/3D/VxCollider3d.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Vexlo {

// A collider assigned beforehand is kept. OnAwake runs after the lookup, so a subclass can already
// use colliderThis there, though it may still be null.
void VxCollider3d::Awake() {
  if (!colliderThis) colliderThis = GetComponent<Engine::Collider>();
  OnAwake();
}

bool VxCollider3d::IsTrigger() const { return colliderThis && colliderThis->IsTrigger(); }

void VxCollider3d::SetColliderEnable(bool i_bSw) {
  if (colliderThis) colliderThis->SetEnabled(i_bSw);
}

void VxCollider3d::SetTrigger(bool i_bSw) {
  if (colliderThis) colliderThis->SetIsTrigger(i_bSw);
}

// The log line comes before the tag test, so an object the filter rejects still shows up in the
// log. A null other ends the call with neither log nor event.
void VxCollider3d::Report(const char* what, bool stay, Engine::GameObject* other,
                          const Engine::Event<Engine::GameObject*>& event) {
  if (!other) return;
  if (stay ? isDebugStayLog : isDebugLog) Engine::Log::Info(gameObject().Name() + what + other->Name());
  if (!triggerTag.empty() && triggerTag != other->Tag()) return;
  event.Raise(other);
}

void VxCollider3d::OnCollisionEnter(const Engine::Collision& c) {
  Report("::OnContactEnter() obj = ", false, c.gameObject.Get(), enterEvent);
}
void VxCollider3d::OnCollisionStay(const Engine::Collision& c) {
  Report("::OnContactStay() obj = ", true, c.gameObject.Get(), stayEvent);
}
void VxCollider3d::OnCollisionExit(const Engine::Collision& c) {
  Report("::OnContactExit() obj = ", false, c.gameObject.Get(), exitEvent);
}
void VxCollider3d::OnTriggerEnter(Engine::Collider& other) {
  Report("::OnZoneEnter() obj = ", false, &other.gameObject(), enterEvent);
}
void VxCollider3d::OnTriggerStay(Engine::Collider& other) {
  Report("::OnZoneStay() obj = ", true, &other.gameObject(), stayEvent);
}
void VxCollider3d::OnTriggerExit(Engine::Collider& other) {
  Report("::OnZoneExit() obj = ", false, &other.gameObject(), exitEvent);
}

}  // namespace Vexlo
