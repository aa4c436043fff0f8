/*
 * Computes world placement from local values by walking up the parents on each call; no world
 * value is stored, so a moved parent needs no update of its children. Hierarchy calls go to the
 * GameObject, with null passed through in both directions.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

Matrix4 Transform::LocalMatrix() const { return Matrix4::TRS(LocalPosition(), localEuler_, localScale_); }

Matrix4 Transform::LocalToWorld() const {
  const Transform* parent = Parent();
  // The parent stands on the left because points are column vectors: the local matrix acts first,
  // then each ancestor's up to the root.
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = Parent();
  // Stored through the virtual setter, so a subclass that derives its position can convert it. A
  // root's local position is its world position.
  SetLocalPosition(parent ? parent->WorldToLocal().MultiplyPoint(world) : world);
}

Vector3 Transform::EulerAngles() const {
  Vector3 sum = localEuler_;
  for (const Transform* p = Parent(); p; p = p->Parent()) sum = sum + p->localEuler_;
  return sum;
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = Parent(); p; p = p->Parent()) s = Scale(s, p->localScale_);
  return s;
}

Transform* Transform::Parent() const {
  GameObject* p = gameObject().Parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const { return gameObject().ChildCount(); }

Transform* Transform::GetChild(size_t index) const {
  GameObject* c = gameObject().Child(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* o = gameObject().Find(path);
  return o ? &o->transform() : nullptr;
}

int Transform::SiblingIndex() const { return gameObject().SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject().SetAsLastSibling(); }
void Transform::SetAsFirstSibling() { gameObject().SetAsFirstSibling(); }

}  // namespace Engine
