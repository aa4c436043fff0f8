/*
 * Keeps the tree of scene objects in order: building a node, switching it on and off, moving it,
 * searching it and ending it. Each node is held by one owning list, its parent's children or the
 * scene's roots, and SiblingList picks the right one for the current parent. Activity in the
 * hierarchy is cached per object, so changes to a flag or parent refresh the subtree first and
 * only then let Lifecycle run callbacks. Destroy marks and queues, leaving the freeing for later,
 * while DestroyImmediate tears down and frees at once.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>
#include <functional>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"

namespace Engine {

namespace detail {
// Always throws, so AddComponent<Transform> never returns its reference to the discarded new
// Transform.
void RejectSecondTransform(const GameObject& object) {
  throw Error("The object '" + object.Path() + "' already has a Transform.");
}
}  // namespace detail

// The Transform is put in directly and not through Attach, so Lifecycle::Attached is not called
// for it. It takes the first component slot, which ReplaceTransform relies on.
GameObject::GameObject(Scene& scene, std::string name, bool ui) : scene_(&scene), name_(std::move(name)) {
  std::unique_ptr<Transform> t;
  if (ui)
    t = std::make_unique<RectTransform>();
  else
    t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  // The cloner copies through a static cast to its type, so it must match the type made above; a
  // plain Transform cloner would copy only the base part of a RectTransform.
  t->cloner_ = ui ? ClonerFor<RectTransform>() : ClonerFor<Transform>();
  components_.push_back(std::move(t));
}

// Members go in reverse order of declaration, so an object's components are freed before its
// children.
GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

Component& GameObject::Attach(std::unique_ptr<Component> component, ComponentCloner cloner) {
  if (destroying_) throw Error("Cannot add a component to '" + Path() + "': it is being destroyed.");
  Component& c = *component;
  c.owner_ = this;
  c.cloner_ = cloner;
  components_.push_back(std::move(component));
  // Comes last because callbacks may run inside: by then the component knows its owner and
  // GetComponent can find it. The reference stays valid even if a callback adds components, since
  // the list holds pointers.
  Lifecycle::Attached(c);
  return c;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  if (dynamic_cast<RectTransform*>(transform_)) throw Error("The object '" + Path() + "' already has a RectTransform.");
  replacement->SetLocalEulerAngles(transform_->LocalEulerAngles());
  replacement->SetLocalScale(transform_->LocalScale());
  const Vector3 position = transform_->LocalPosition();
  replacement->owner_ = this;
  replacement->cloner_ = ClonerFor<RectTransform>();
  replacement->SetLocalPosition(position);
  // Switched before the assignment below frees the old Transform, so transform_ never points at a
  // dead object.
  transform_ = replacement.get();
  components_.front() = std::move(replacement);  // references to the old one now read as empty
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only the object's own flag changes; the hierarchy state stays false
  // and no callbacks run.
  const bool was = activeInHierarchy_;
  RefreshActiveInHierarchy();
  scene_->NoteHierarchyChange(parent_);
  if (was == activeInHierarchy_) return;
  if (activeInHierarchy_)
    Lifecycle::Activated(*this);
  else
    Lifecycle::Deactivated(*this);
}

void GameObject::RefreshActiveInHierarchy() {
  // Reads the parent's cached flag, so that one must be current already; for the same reason the
  // object is updated before its children.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

// The result depends on parent_, so SetParent asks once before and once after changing it.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) {
    SetAsLastSibling();
    return;
  }
  // The walk starts at the new parent itself, so an object cannot become its own parent either. A
  // cycle would cut the subtree off from the scene's roots while it owned itself.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) throw Error("Cannot move '" + Path() + "' under its own descendant '" + parent->Path() + "'.");
  if (parent && parent->scene_ != scene_) throw Error("Cannot move '" + Path() + "' into another scene.");

  // World values must be read before the move; afterwards they would be worked out through the new
  // parent.
  const Matrix4 world = transform_->LocalToWorld();
  const Vector3 worldEuler = transform_->EulerAngles();
  const Vector3 worldScale = transform_->LossyScale();

  auto& from = SiblingList();
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  // Ownership is taken out before the erase, which would otherwise delete this object in the
  // middle of its own method.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  scene_->NoteHierarchyChange(parent_);
  parent_ = parent;
  SiblingList().push_back(std::move(self));
  scene_->NoteHierarchyChange(parent_);

  if (worldPositionStays) {
    // Angles are subtracted axis by axis, which is exact for turns about one shared axis (world 90
    // under a parent at 30 gives local 60) but only approximate for mixed rotations.
    const Vector3 parentEuler = parent ? parent->transform_->EulerAngles() : Vector3{};
    const Vector3 parentScale = parent ? parent->transform_->LossyScale() : Vector3{1, 1, 1};
    // A parent scale of zero cannot be divided out, so the world scale is then used as the local
    // one. Otherwise world 2 under parent 4 gives 0.5.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_->SetLocalEulerAngles(worldEuler - parentEuler);
    transform_->SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                               divide(worldScale.z, parentScale.z)});
    transform_->SetPosition(world.TranslationPart());
  }

  // Moving between active and inactive parents can change the state without touching activeSelf_.
  // Callbacks come last, when the tree and the transform are final.
  const bool was = activeInHierarchy_;
  RefreshActiveInHierarchy();
  if (was == activeInHierarchy_) return;
  if (activeInHierarchy_)
    Lifecycle::Activated(*this);
  else
    Lifecycle::Deactivated(*this);
}

GameObject* GameObject::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Returns a copy of the list, so a caller may reorder or move children while walking it.
std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

int GameObject::SiblingIndex() const {
  const auto& list = SiblingList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int from = SiblingIndex();
  const int last = static_cast<int>(list.size()) - 1;
  // Indexes out of range go to the nearest end. The target is the position in the finished list:
  // moving A to 2 in A B C D removes it first and gives B C A D.
  const int to = std::clamp(index, 0, last);
  if (from < 0 || from == to) return;
  std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
  scene_->NoteHierarchyChange(parent_);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty steps are skipped, so "A//B" equals "A/B", and an empty path returns this object.
    if (step.empty()) continue;
    const GameObject* next = nullptr;
    // The first child with the name wins and there is no going back: if it lacks the next step, a
    // later sibling of the same name is not tried.
    for (const auto& child : at->children_)
      if (child->name_ == step) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

void Destroy(GameObject* object) {
  if (!object || !object->Alive() || object->destroying_) return;
  // Only the top object is queued. Marking its descendants below makes a later Destroy on one of
  // them return early.
  object->scene_->destroyObjects_.emplace_back(object);
  // From now on the whole subtree gets no frame callbacks.
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_) c->destroying_ = true;
    for (auto& child : o.children_) mark(*child);
  };
  mark(*object);
}

void Destroy(Component* component) {
  if (!component || !component->Alive() || component->BeingDestroyed()) return;
  GameObject& owner = component->gameObject();
  if (&owner.transform() == component)
    throw Error("The Transform of '" + owner.Path() + "' cannot be destroyed; destroy the object instead.");
  component->destroying_ = true;  // no further frame callbacks from now on
  owner.GetScene().destroyComponents_.emplace_back(component);
}

void DestroyImmediate(GameObject* object) {
  // An object already waiting from Destroy is accepted here too, since destroying_ is not tested.
  if (!object || !object->Alive()) return;
  Scene& scene = object->GetScene();
  if (scene.InPhase())
    throw Error("DestroyImmediate of '" + object->Path() + "' during a frame; use Destroy, which waits for its end.");
  // Teardown needs the object intact, so it comes before Free; the pointer must not be used after
  // this call.
  Lifecycle::TearDown(*object);
  scene.Free(*object);
}

}  // namespace Engine
