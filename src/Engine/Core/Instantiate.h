#pragma once
// Instantiate: copies a template object with its whole subtree.
//
// Every component is copied with its copy constructor (see Component.h), and
// afterwards every Ref that came along and pointed inside the template points
// at the matching object or component of the copy; references to things
// outside the template are kept. The copy keeps the template's names, tags,
// active flags and local transform values. It is a new object in lifecycle
// terms: when it lands active in the hierarchy its components are created
// (Awake, OnEnable) before Instantiate returns, and they start in the next
// frame.
//
// A component type that cannot be copied (deleted copy constructor) makes
// Instantiate throw Engine::Error naming the type and the object, before
// anything is made.
#include <type_traits>

#include "Engine/Core/GameObject.h"

namespace Engine {

// The copy goes under `parent` (nothing: a new root) as its last child.
// worldPositionStays places it at the template's world position; otherwise the
// template's local values are used under the new parent.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);

// Copies the component's object and returns the copy's matching component.
template <class T>
T& Instantiate(const T& component, GameObject* parent = nullptr, bool worldPositionStays = false);
template <class T>
T& Instantiate(const T& component, Transform* parent, bool worldPositionStays = false);

namespace detail {
// The copy of `component`'s object and the position of `component` in it.
Component& InstantiateComponent(const Component& component, GameObject* parent, bool worldPositionStays);
}  // namespace detail

template <class T>
T& Instantiate(const T& component, GameObject* parent, bool worldPositionStays) {
  static_assert(std::is_base_of_v<Component, T>, "Instantiate<T> copies a component's object");
  return dynamic_cast<T&>(detail::InstantiateComponent(component, parent, worldPositionStays));
}

template <class T>
T& Instantiate(const T& component, Transform* parent, bool worldPositionStays) {
  return Instantiate(component, parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace Engine
