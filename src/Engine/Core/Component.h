#pragma once
// Component: the base of everything attached to a scene object (transforms,
// widgets, colliders, audio sources and every script of the game).
//
// A component is written by deriving from Component and overriding the
// lifecycle callbacks it needs; it is attached with
// `object.AddComponent<MyComponent>()` and belongs to its object from then on.
// The callbacks, their order and when each runs are described once, in
// Engine/Core/Lifecycle.h; the engine calls them, nothing else should.
//
// Copying: Instantiate copies a component with its copy constructor, so every
// field is copied (Engine::Event fields with their handlers). References to
// other scene things belong in Ref<T> fields, which Instantiate remaps; a type
// whose copy constructor is deleted cannot be part of a template (Instantiate
// refuses it with an error naming the type).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class RectTransform;
class Scene;
class Lifecycle;
class Component;

using ComponentCloner = Component* (*)(const Component&);

class Component : public Object {
 public:
  Component() = default;
  // A copy keeps the enabled flag and nothing of the lifecycle: it is a new
  // component that has not been created yet.
  Component(const Component& other);
  ~Component() override;

  GameObject& gameObject() const;
  Transform& transform() const;
  // The object's RectTransform, or nothing when it has a plain Transform.
  RectTransform* rectTransform() const;
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // A disabled component gets no frame callbacks and no pointer events; its
  // object stays as it is.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and created.
  bool IsActiveAndEnabled() const;

  // Lifecycle state, for tools and tests.
  bool Created() const { return created_; }
  bool Started() const { return started_; }
  bool BeingDestroyed() const { return destroying_; }

  // Look-ups forwarded to the object (defined in GameObject.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  // The lifecycle callbacks; see Engine/Core/Lifecycle.h.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class Lifecycle;
  friend class GameObject;
  friend class Copier;
  friend void Destroy(Component* component);
  friend void Destroy(GameObject* object);

  GameObject* owner_ = nullptr;
  ComponentCloner cloner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;         // Awake has run
  bool enableNotified_ = false;  // OnEnable has run and OnDisable not since
  bool started_ = false;         // Start has run
  bool destroying_ = false;      // Destroy was asked for
};

}  // namespace Engine

#include "Engine/Core/GameObject.h"
