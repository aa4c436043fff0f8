/*
 * Implements a component's link to its object and its enabled state; the look-ups all go through
 * gameObject(), so they throw until the component is attached.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"

namespace Engine {

// The fields not listed take their defaults, so the copy has no owner until it is attached.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_), enabled_(other.enabled_) {}

Component::~Component() = default;

GameObject& Component::gameObject() const {
  if (!owner_) throw Error("The component " + TypeName() + " is not attached to an object.");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }
RectTransform* Component::rectTransform() const { return gameObject().rectTransform(); }
const std::string& Component::Name() const { return gameObject().Name(); }
const std::string& Component::Tag() const { return gameObject().Tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  if (dynamic_cast<Transform*>(this)) return;  // a transform is always on
  enabled_ = enabled;
  // Runs after the flag is stored, so Lifecycle sees the new value. Without an owner only the flag
  // changes.
  if (owner_) Lifecycle::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && created_ && owner_ && owner_->ActiveInHierarchy() && !destroying_;
}

}  // namespace Engine
