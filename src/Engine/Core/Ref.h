#pragma once
// Ref<T>: a reference from one component to a scene object or component.
//
// - It reads as empty once its target is destroyed (never a dangling pointer).
// - Instantiate remaps it: when a template is copied, every Ref that is copied
//   along with the template's components (fields, elements of containers,
//   values captured by the copied event handlers) and that points inside the
//   template is pointed at the matching object of the copy; a Ref that points
//   outside the template keeps its target.
//
// Components keep references to other scene things as Ref<T>, never as raw
// pointers: a raw pointer is copied as it is and would still point into the
// template.
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Core/Error.h"
#include "Engine/Core/Object.h"

namespace Engine {

class RefBase;

// Raised when an empty Ref (unset, or its target destroyed) is dereferenced.
class MissingReferenceError : public Error {
 public:
  using Error::Error;
};

// While a template is copied, every RefBase copied on this thread registers
// here; Remap() then retargets those pointing at copied objects. Internal to
// Instantiate.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Map(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const;
  void Remap();

  static void Register(RefBase* ref);
  static void Unregister(RefBase* ref);

 private:
  CloneContext* previous_;
  std::unordered_map<const Object*, Object*> map_;
  std::unordered_set<RefBase*> refs_;
};

class RefBase {
 public:
  Object* Target() const { return token_ && token_->object ? object_ : nullptr; }
  bool Empty() const { return Target() == nullptr; }

 protected:
  using Cast = void* (*)(Object*);
  RefBase() = default;
  RefBase(Object* object, void* typed, Cast cast);
  RefBase(const RefBase& other);
  RefBase(RefBase&& other) noexcept;
  RefBase& operator=(const RefBase& other);
  RefBase& operator=(RefBase&& other) noexcept;
  ~RefBase();

  void* Typed() const { return Target() ? typed_ : nullptr; }

 private:
  friend class CloneContext;
  void Retarget(Object* object);

  std::shared_ptr<ObjectToken> token_;
  Object* object_ = nullptr;
  void* typed_ = nullptr;
  Cast cast_ = nullptr;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(AsObject(target), target, &CastTo) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return static_cast<T*>(Typed()); }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  static Object* AsObject(T* target) {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a scene object or component type");
    return target;
  }
  static void* CastTo(Object* object) { return static_cast<void*>(dynamic_cast<T*>(object)); }
  T& Checked() const {
    T* p = Get();
    if (!p)
      throw MissingReferenceError("A reference to an unset or destroyed " + Demangle(typeid(T).name()) + " was used.");
    return *p;
  }
};

}  // namespace Engine
