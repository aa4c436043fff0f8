/*
 * Owns the root objects, runs the frame phases and carries out delayed destruction. The phases
 * hand the work to Lifecycle while a depth counter marks that one is running. Destroy requests
 * collect in two queues until FlushDestroyed() tears the targets down and frees them. Hierarchy
 * changes and error messages collect in the same way until a caller takes them. A static stack of
 * living scenes decides which one is current.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {
std::vector<Scene*>& Stack() {
  static std::vector<Scene*> stack;
  return stack;
}
constexpr size_t kMaxErrors = 100;
}  // namespace

Scene::Scene() { Stack().push_back(this); }

Scene::~Scene() {
  // Every component is disabled and told it is destroyed before any memory is
  // freed; the systems' state (services) goes last.
  ++phaseDepth_;
  // The walk uses a copy of the list, so a callback that changes roots_ does not upset the loop.
  std::vector<GameObject*> roots = Roots();
  for (GameObject* root : roots) Lifecycle::TearDown(*root);
  // Objects are freed only after every root was torn down, so callbacks can still reach objects
  // under other roots. The services outlive them for the same reason.
  roots_.clear();
  services_.clear();
  auto& stack = Stack();
  // The scene is removed from wherever it stands, so scenes may end in any order. This comes last:
  // during teardown Current() can still return this scene.
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

Scene& Scene::Current() {
  if (Stack().empty()) throw Error("There is no scene: construct an Engine::Scene first.");
  return *Stack().back();
}

Scene* Scene::CurrentOrNull() { return Stack().empty() ? nullptr : Stack().back(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), false));
  GameObject& ref = *object;
  // The scene owns the object as a root first, and only then is it moved under its parent.
  roots_.push_back(std::move(object));
  if (parent) ref.SetParent(parent, false);
  NoteHierarchyChange(parent);
  return ref;
}

// Takes the same steps as CreateObject(); the last constructor argument is true here to ask for a
// RectTransform.
GameObject& Scene::CreateUIObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), true));
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  if (parent) ref.SetParent(parent, false);
  NoteHierarchyChange(parent);
  return ref;
}

GameObject* Scene::Root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

// Visits each object before its children and rereads the child count at every step, so the walk
// sees changes that visit makes below an object. The roots are a snapshot of raw pointers: roots
// added meanwhile are not walked, and visit must not free one still to come.
void Scene::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!includeInactive && !o.ActiveInHierarchy()) return;
    visit(o);
    for (size_t i = 0; i < o.ChildCount(); ++i) walk(*o.Child(i));
  };
  for (GameObject* root : Roots()) walk(*root);
}

// Goes depth first, parents before children, and a true result ends the search at every level.
// Inactive objects are not skipped.
GameObject* Scene::FindByName(std::string_view name) const {
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (o.Name() == name) {
      found = &o;
      return true;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (walk(*o.Child(i))) return true;
    return false;
  };
  for (const auto& root : roots_)
    if (walk(*root)) break;
  return found;
}

namespace {
// Only objects below from are candidates, never from itself.
GameObject* FindDescendant(GameObject& from, std::string_view name) {
  // Breadth first, so the shallowest match wins.
  std::vector<GameObject*> level{&from};
  while (!level.empty()) {
    std::vector<GameObject*> next;
    for (GameObject* o : level)
      for (size_t i = 0; i < o->ChildCount(); ++i) {
        GameObject* c = o->Child(i);
        if (c->Name() == name) return c;
        next.push_back(c);
      }
    level.swap(next);
  }
  return nullptr;
}
}  // namespace

// For "LobbyPage/buttonStart" the first slash is at 9, so the first step is "LobbyPage" and the
// rest is "buttonStart". Empty steps are skipped, so doubled or outer slashes do no harm, and a
// path without any step gives null.
GameObject* Scene::Find(std::string_view path) const {
  GameObject* at = nullptr;
  bool first = true;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // The last step needs its own case: npos + 1 wraps to 0, which would keep the whole path and
    // loop forever.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    if (first) {
      first = false;
      for (const auto& root : roots_)
        if (root->Name() == step) {
          at = root.get();
          break;
        }
      if (!at) at = FindByName(step);
    } else {
      GameObject* next = at->Find(step);
      if (!next) next = FindDescendant(*at, step);
      at = next;
    }
    // Stopping here guarantees that at is set whenever a later step uses it.
    if (!at) return nullptr;
  }
  return at;
}

Scene::Loading::Loading(Scene& scene) : scene_(scene) { ++scene_.loading_; }
Scene::Loading::~Loading() {
  // Only the outermost Loading settles the scene, so builders can nest.
  if (--scene_.loading_ == 0) Lifecycle::Settle(scene_);
}

void Scene::RunStarts() {
  // The guard lowers the depth again even if a callback's exception leaves the phase.
  PhaseScope scope(*this);
  Lifecycle::RunStarts(*this);
}

void Scene::RunFixedUpdates() {
  PhaseScope scope(*this);
  Lifecycle::RunPass(*this, Lifecycle::Pass::FixedUpdate);
}

void Scene::RunUpdates() {
  PhaseScope scope(*this);
  Lifecycle::RunPass(*this, Lifecycle::Pass::Update);
}

void Scene::RunLateUpdates() {
  PhaseScope scope(*this);
  Lifecycle::RunPass(*this, Lifecycle::Pass::LateUpdate);
}

void Scene::SendApplicationPause(bool paused) {
  PhaseScope scope(*this);
  Lifecycle::SendPause(*this, paused);
}

void Scene::SendApplicationQuit() {
  PhaseScope scope(*this);
  Lifecycle::SendQuit(*this);
}

void Scene::Free(GameObject& object) {
  // The parent is read before the erase, because erasing the list entry frees the object.
  NoteHierarchyChange(object.Parent());
  auto& list = object.SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != list.end()) list.erase(it);
}

// Each round handles components first, then objects. The limit of 100 rounds ends the loop even if
// callbacks keep asking for more; what is still queued then waits for the next call.
void Scene::FlushDestroyed() {
  PhaseScope scope(*this);
  // OnDestroy may ask for more destruction; it is done in the same flush.
  for (int round = 0; round < 100 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    std::vector<Ref<Component>> components;
    // Swapping the queue out lets callbacks add requests to a fresh list without invalidating this
    // loop.
    components.swap(destroyComponents_);
    for (auto& ref : components) {
      Component* c = ref.Get();
      // A target queued twice, or already freed with its owner, reads as empty here.
      if (!c) continue;
      GameObject& owner = c->gameObject();
      if (owner.BeingDestroyed()) continue;  // goes with its object below
      Lifecycle::TearDown(*c);
      auto& list = owner.components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& ref : objects) {
      GameObject* o = ref.Get();
      if (!o) continue;
      // If A and its child B are both queued, B is skipped and goes when A is freed. If A came
      // first, B's reference is already empty. The ancestor must be in this list, otherwise
      // nothing in this round would free B.
      bool ancestorGoes = false;  // freed with an ancestor in this same list
      for (GameObject* p = o->Parent(); p; p = p->Parent())
        if (p->BeingDestroyed() && std::any_of(objects.begin(), objects.end(), [&](auto& r) { return r.Get() == p; }))
          ancestorGoes = true;
      if (ancestorGoes) continue;
      Lifecycle::TearDown(*o);
      Free(*o);
    }
  }
}

void Scene::RecordError(std::string message) {
  errors_.push_back(std::move(message));
  // The oldest message makes room, so the 101st pushes out the first.
  if (errors_.size() > kMaxErrors) errors_.erase(errors_.begin());
}

std::vector<std::string> Scene::TakeErrors() {
  std::vector<std::string> out;
  out.swap(errors_);
  return out;
}

void Scene::NoteHierarchyChange(GameObject* parent) {
  if (!parent) return;
  // Only repeats in a row are dropped: changes under A, A, B, A are kept as A, B, A. Readers must
  // accept the same parent more than once, and empty references for parents destroyed since.
  if (!hierarchyChanges_.empty() && hierarchyChanges_.back().Get() == parent) return;
  hierarchyChanges_.emplace_back(parent);
}

std::vector<Ref<GameObject>> Scene::TakeHierarchyChanges() {
  std::vector<Ref<GameObject>> out;
  out.swap(hierarchyChanges_);
  return out;
}

}  // namespace Engine
