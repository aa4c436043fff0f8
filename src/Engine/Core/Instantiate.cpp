/*
 * Copies an object subtree in stages: the template is checked, a detached copy is built while a
 * CloneContext records each old and new pair, references are remapped, and the tree is then
 * attached. The scene counts as loading until the attachment is done, which holds callbacks back;
 * they run last, on the finished copy. The component form takes the same path.
 */
#include "Engine/Core/Instantiate.h"

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"

namespace Engine {

// Builds the copy; a friend of GameObject and Scene.
class Copier {
 public:
  static GameObject& Copy(const GameObject& original, GameObject* parent, bool worldPositionStays);

 private:
  static void Check(const GameObject& object);
  static std::unique_ptr<GameObject> CopyTree(const GameObject& source, CloneContext& context);
};

// CopyTree calls cloner_ without testing it, so this walk has to reach every component that
// CopyTree will reach.
void Copier::Check(const GameObject& object) {
  for (const auto& c : object.components_)
    if (!c->cloner_)
      throw Error("Instantiate: the component " + c->TypeName() + " on '" + object.Path() + "' cannot be copied.");
  for (const auto& child : object.children_) Check(*child);
}

std::unique_ptr<GameObject> Copier::CopyTree(const GameObject& source, CloneContext& context) {
  const bool ui = dynamic_cast<const RectTransform*>(source.transform_) != nullptr;
  auto copy = std::unique_ptr<GameObject>(new GameObject(*source.scene_, source.name_, ui));
  copy->tag_ = source.tag_;
  copy->activeSelf_ = source.activeSelf_;
  context.Map(&source, copy.get());

  for (size_t i = 0; i < source.components_.size(); ++i) {
    const Component& from = *source.components_[i];
    std::unique_ptr<Component> c(from.cloner_(from));
    c->owner_ = copy.get();
    c->cloner_ = from.cloner_;
    context.Map(&from, c.get());
    // A new GameObject already holds a component in slot 0, so the cloned transform replaces it
    // instead of being appended, which keeps indexes equal to the source's. transform_ is
    // repointed before the assignment frees the old one.
    if (i == 0) {
      copy->transform_ = static_cast<Transform*>(c.get());
      copy->components_.front() = std::move(c);
    } else {
      copy->components_.push_back(std::move(c));
    }
  }
  for (const auto& child : source.children_) {
    std::unique_ptr<GameObject> c = CopyTree(*child, context);
    c->parent_ = copy.get();
    copy->children_.push_back(std::move(c));
  }
  return copy;
}

GameObject& Copier::Copy(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  Check(original);
  Scene& scene = *original.scene_;
  if (parent && parent->scene_ != &scene) throw Error("Instantiate: the parent is in another scene.");
  const Vector3 worldPosition = original.transform_->Position();

  // Nothing is created while the tree is built: every Ref must be remapped
  // before the first Awake can look at one.
  struct Hold {
    explicit Hold(Scene& s) : scene(s) { ++scene.loading_; }
    ~Hold() { --scene.loading_; }
    Scene& scene;
  };
  GameObject* copy = nullptr;
  {
    Hold hold(scene);
    std::unique_ptr<GameObject> tree;
    {
      CloneContext context;
      tree = CopyTree(original, context);
      // Waits for the whole tree, since a Ref in an early object may point at one copied later.
      context.Remap();
    }
    copy = tree.get();
    // The tree is complete before it is attached, so a parent inside the template does not make
    // the copy contain itself.
    copy->parent_ = parent;
    (parent ? parent->children_ : scene.roots_).push_back(std::move(tree));
    copy->RefreshActiveInHierarchy();
    if (worldPositionStays) copy->transform_->SetPosition(worldPosition);
    scene.NoteHierarchyChange(parent);
  }
  // Hold has given back its count, so IsLoading is true here only within an outer load; the copy
  // then waits for Settle.
  if (!scene.IsLoading() && copy->ActiveInHierarchy()) Lifecycle::Activated(*copy);
  return *copy;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  return Copier::Copy(original, parent, worldPositionStays);
}

GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  return Copier::Copy(original, parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

namespace detail {
Component& InstantiateComponent(const Component& component, GameObject* parent, bool worldPositionStays) {
  const GameObject& source = component.gameObject();
  // Copies keep the component order, so the third component, index 2, is found at index 2 of the
  // copy.
  size_t index = 0;
  while (index < source.ComponentCount() && &source.ComponentAt(index) != &component) ++index;
  GameObject& copy = Copier::Copy(source, parent, worldPositionStays);
  return copy.ComponentAt(index);
}
}  // namespace detail

}  // namespace Engine
