/*
 * Keeps track of the references copied while a CloneContext is active on the thread and points
 * them at the copied objects. Copying or moving a RefBase registers its address with the innermost
 * context, and destroying it takes the address out. Remap() needs the original-to-copy pairs from
 * Map() to be complete when it runs.
 */
#include "Engine/Core/Ref.h"

namespace Engine {
namespace {
thread_local CloneContext* activeContext = nullptr;
}

// Contexts nest as a stack through previous_, so they must end in reverse order of construction.
CloneContext::CloneContext() : previous_(activeContext) { activeContext = this; }
CloneContext::~CloneContext() { activeContext = previous_; }

Object* CloneContext::Find(const Object* original) const {
  auto it = map_.find(original);
  return it == map_.end() ? nullptr : it->second;
}

void CloneContext::Register(RefBase* ref) {
  if (activeContext) activeContext->refs_.insert(ref);
}

void CloneContext::Unregister(RefBase* ref) {
  if (activeContext) activeContext->refs_.erase(ref);
}

void CloneContext::Remap() {
  for (RefBase* ref : refs_) {
    if (!ref->object_) continue;
    // A target with no entry in the map was not copied, so the reference stays as it is.
    if (Object* copy = Find(ref->object_)) ref->Retarget(copy);
  }
  refs_.clear();
}

RefBase::RefBase(Object* object, void* typed, Cast cast)
    : token_(object ? object->Token() : nullptr), object_(object), typed_(typed), cast_(cast) {}

RefBase::RefBase(const RefBase& other)
    : token_(other.token_), object_(other.object_), typed_(other.typed_), cast_(other.cast_) {
  CloneContext::Register(this);
}

// The set holds addresses, so the new location registers too. The moved-from reference loses its
// token and therefore reads as empty, though its raw pointers remain.
RefBase::RefBase(RefBase&& other) noexcept
    : token_(std::move(other.token_)), object_(other.object_), typed_(other.typed_), cast_(other.cast_) {
  CloneContext::Register(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
  token_ = other.token_;
  object_ = other.object_;
  typed_ = other.typed_;
  cast_ = other.cast_;
  CloneContext::Register(this);
  return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
  token_ = std::move(other.token_);
  object_ = other.object_;
  typed_ = other.typed_;
  cast_ = other.cast_;
  CloneContext::Register(this);
  return *this;
}

// Remap() would otherwise follow a pointer to a reference that no longer exists.
RefBase::~RefBase() { CloneContext::Unregister(this); }

void RefBase::Retarget(Object* object) {
  // typed_ is a void pointer that may differ from object_, so it has to be found again through the
  // cast stored for the reference's type.
  void* typed = cast_ ? cast_(object) : nullptr;
  if (!typed) return;  // the copy is of another kind; keep the original target
  token_ = object->Token();
  object_ = object;
  typed_ = typed;
}

}  // namespace Engine
