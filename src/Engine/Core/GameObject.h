#pragma once
// GameObject: a node of the scene. It has a name, a tag, an active flag, a
// parent and ordered children, and ordered components, the first of which is
// always its Transform (a RectTransform for UI objects).
//
// Ownership: the Scene owns its root objects, every object owns its children
// and its components. Objects are made by Scene::CreateObject,
// Scene::CreateUIObject or Instantiate and end by Destroy (deferred to the end
// of the frame) or with their scene.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Object.h"

namespace Engine {

class GameObject final : public Object {
 public:
  GameObject(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Untagged" unless set.
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs the creation and enable callbacks (activation) or the disable
  // callbacks (deactivation) of the subtree at once, before returning.
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  // Moves the object under `parent` (nothing: a root) as its last child.
  // worldPositionStays keeps the world position (and, approximately, the
  // world rotation and scale); otherwise the local values are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const;
  std::vector<GameObject*> Children() const;
  // Position among its siblings (among the roots for a root).
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // The object at a relative path of child names ("Panel/Title"), inactive
  // ones included; nothing when a step has no such child.
  GameObject* Find(std::string_view path) const;
  // Names from the root down, joined by '/'.
  std::string Path() const;
  Scene& GetScene() const { return *scene_; }

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const;

  // Attaches a new component. On an object active in the hierarchy it is
  // created (Awake, then OnEnable) before this returns, unless the scene is
  // loading (Scene::Loading). A second Transform is refused; adding a
  // RectTransform replaces a plain Transform, keeping its local values.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  // The first component of kind T on this object, whatever its state.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object, then its descendants depth first; objects inactive in the
  // hierarchy are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(size_t index) const { return *components_.at(index); }

  bool BeingDestroyed() const { return destroying_; }

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class Copier;
  friend void Destroy(GameObject* object);

  GameObject(Scene& scene, std::string name, bool ui);
  Component& Attach(std::unique_ptr<Component> component, ComponentCloner cloner);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  void RefreshActiveInHierarchy();
  std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
  void MarkLayoutOfParentDirty();

  template <class T>
  static ComponentCloner ClonerFor() {
    if constexpr (std::is_copy_constructible_v<T>) {
      return [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
    } else {
      return nullptr;
    }
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Asks for the object (with its subtree) or the component to be destroyed at
// the end of the current frame (or by Scene::FlushDestroyed outside frames).
// Until then it stays usable; it gets no further frame callbacks. Asking
// twice, or for nothing, does nothing. A Transform cannot be destroyed alone.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once. Refused while the frame loop is inside a phase, where it
// could pull an object from under the callbacks being run.
void DestroyImmediate(GameObject* object);

// ---- templates ----

namespace detail {
void RejectSecondTransform(const GameObject& object);
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    auto t = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *t;
    if constexpr (std::is_same_v<T, Transform>) {
      detail::RejectSecondTransform(*this);
    } else {
      ReplaceTransform(std::move(t));
    }
    return ref;
  } else {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(c), ClonerFor<T>()));
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_)
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject().GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject().GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine

#include "Engine/Core/Transform.h"
