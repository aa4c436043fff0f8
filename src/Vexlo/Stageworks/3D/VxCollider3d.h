#pragma once
// VxCollider3d: turns the collider's contact reports (solid and trigger:
// begin, continue, end) into notifications with the other object, filtered
// by the other object's tag when triggerTag is set.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionHandler.h"

namespace Vexlo {

class VxCollider3d : public Engine::Component, public Engine::CollisionHandler {
 public:
  Engine::Ref<Engine::Collider> colliderThis;  // the own object's
  bool isDebugLog = false;                     // begin and end lines
  bool isDebugStayLog = false;                 // continue lines
  std::string triggerTag;                      // "" lets every object through
  Engine::Event<Engine::GameObject*> enterEvent, stayEvent, exitEvent;

  bool IsTrigger() const;
  void SetIsTrigger(bool on) { SetTrigger(on); }
  void SetColliderEnable(bool i_bSw);
  void SetTrigger(bool i_bSw);
  void SetTriggerTag(std::string tag) { triggerTag = std::move(tag); }

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 protected:
  virtual void OnAwake() {}
  void Awake() override;

 private:
  void Report(const char* what, bool stay, Engine::GameObject* other, const Engine::Event<Engine::GameObject*>& event);
};

}  // namespace Vexlo
