#include "Engine/Core/Lifecycle.h"

#include <exception>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace Engine {
namespace {

// The objects of a subtree in hierarchy order.
void Collect(GameObject& root, std::vector<GameObject*>& out, bool activeOnly) {
  // An inactive object cuts off its whole subtree, since nothing below it can be active in the
  // hierarchy.
  if (activeOnly && !root.ActiveInHierarchy()) return;
  out.push_back(&root);
  for (size_t i = 0; i < root.ChildCount(); ++i) Collect(*root.Child(i), out, activeOnly);
}

// Returns a separate list, so a callback that adds a component does not disturb the loop running
// over it.
std::vector<Component*> ComponentsOf(GameObject& object) {
  std::vector<Component*> list;
  list.reserve(object.ComponentCount());
  for (size_t i = 0; i < object.ComponentCount(); ++i) list.push_back(&object.ComponentAt(i));
  return list;
}

}  // namespace

// The error's context (the type name and the object's path) is built only when
// a callback throws: a frame runs thousands of callbacks that do not.
void Lifecycle::Guard(Scene& scene, const Component& component, std::string_view what,
                      const std::function<void()>& call) {
  if (scene.GetErrorPolicy() == Scene::ErrorPolicy::Propagate) {
    call();
    return;
  }
  try {
    call();
  } catch (const std::exception& e) {
    std::string message = std::string(what) + " of " + component.TypeName() + " on '" +
                          (component.owner_ ? component.owner_->Path() : std::string("?")) + "': " + e.what();
    Log::Error(message);
    scene.RecordError(std::move(message));
  }
}

// ---- creation and enabling ----

void Lifecycle::Enable(Scene& scene, Component& c) {
  // enableNotified_ records that OnEnable was called without a matching OnDisable, so the two
  // strictly alternate. It implies enabled, created and active at the time of the call.
  if (c.enableNotified_ || !c.enabled_ || !c.created_ || c.destroying_) return;
  if (!c.owner_->ActiveInHierarchy() || c.owner_->BeingDestroyed()) return;
  // Set before the callback: a nested Enable then does nothing, and a component that disables
  // itself inside OnEnable still gets its OnDisable.
  c.enableNotified_ = true;
  if (!c.started_) scene.pendingStart_.emplace_back(&c);
  Guard(scene, c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Scene& scene, Component& c) {
  if (!c.enableNotified_) return;
  c.enableNotified_ = false;
  Guard(scene, c, "OnDisable", [&] { c.OnDisable(); });
}

// One object's components, each created and then enabled; the state is
// looked at again before every call, because a callback may deactivate the
// object (a panel that hides itself when created) or disable a sibling.
void Lifecycle::BringUp(Scene& scene, GameObject& object) {
  for (Component* c : ComponentsOf(object)) {
    if (!object.ActiveInHierarchy() || object.BeingDestroyed()) return;
    if (!c->Alive() || c->destroying_) continue;
    if (!c->created_) {
      // Set before Awake, so an Awake that causes another activation is not run twice. If Awake
      // itself leads to OnEnable, the Enable below finds enableNotified_ set and returns.
      c->created_ = true;
      Guard(scene, *c, "Awake", [&] { c->Awake(); });
    }
    Enable(scene, *c);
  }
}

void Lifecycle::Attached(Component& component) {
  Scene& scene = component.owner_->GetScene();
  // A component skipped here stays uncreated until Activated or Settle reaches its object.
  if (scene.IsLoading() || !component.owner_->ActiveInHierarchy()) return;
  if (!component.created_) {
    component.created_ = true;
    Guard(scene, component, "Awake", [&] { component.Awake(); });
  }
  Enable(scene, component);
}

void Lifecycle::Activated(GameObject& root) {
  Scene& scene = root.GetScene();
  if (scene.IsLoading()) return;
  std::vector<GameObject*> objects;
  Collect(root, objects, true);
  // Callbacks of one object may destroy another, so the list is held as Refs, which read as empty
  // once their object is marked gone.
  std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
  for (auto& ref : refs)
    if (GameObject* o = ref.Get()) BringUp(scene, *o);
}

void Lifecycle::Deactivated(GameObject& root) {
  Scene& scene = root.GetScene();
  std::vector<GameObject*> objects;
  // The subtree is already inactive at this point, so collecting active objects only would find
  // nothing.
  Collect(root, objects, false);
  std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
  for (auto& ref : refs) {
    GameObject* o = ref.Get();
    // An earlier OnDisable may have activated this object again; it then keeps its enabled
    // components.
    if (!o || o->ActiveInHierarchy()) continue;
    for (Component* c : ComponentsOf(*o)) Disable(scene, *c);
  }
}

void Lifecycle::EnabledChanged(Component& c) {
  Scene& scene = c.owner_->GetScene();
  if (scene.IsLoading()) return;
  if (c.enabled_)
    Enable(scene, c);
  else
    Disable(scene, c);
}

// The scene must have left its loading state before this runs, because Activated returns at once
// while it is loading.
void Lifecycle::Settle(Scene& scene) {
  for (GameObject* root : scene.Roots())
    if (root->ActiveInHierarchy()) Activated(*root);
}

// ---- frame passes ----

void Lifecycle::RunStarts(Scene& scene) {
  // Only what was enabled before this pass: anything enabled by a Start waits
  // for the next frame.
  std::vector<Ref<Component>> due;
  // Taking the queue by swap leaves pendingStart_ empty, so entries added by a Start cannot grow
  // or invalidate the list being walked.
  due.swap(scene.pendingStart_);
  for (auto& ref : due) {
    Component* c = ref.Get();
    // A component enabled, disabled and enabled again before its first frame is queued twice: the
    // first entry runs Start, the second stops at started_. One that is disabled now is dropped
    // and queued again by its next Enable.
    if (!c || c->started_ || !c->enableNotified_ || c->destroying_) continue;
    c->started_ = true;
    Guard(scene, *c, "Start", [&] { c->Start(); });
  }
}

void Lifecycle::RunPass(Scene& scene, Pass pass) {
  std::vector<GameObject*> objects;
  for (GameObject* root : scene.Roots()) Collect(*root, objects, true);
  std::vector<Component*> due;
  for (GameObject* o : objects) {
    if (o->BeingDestroyed()) continue;
    for (Component* c : ComponentsOf(*o))
      if (c->started_ && c->enableNotified_ && !c->destroying_) due.push_back(c);
  }
  // Destruction waits for the end of the frame, so every pointer collected
  // here stays valid through the pass; the state is checked again per call.
  for (Component* c : due) {
    // enableNotified_ covers both the component's own switch and its object's activity, since
    // Deactivated clears it too.
    if (!c->enableNotified_ || c->destroying_ || c->owner_->BeingDestroyed()) continue;
    switch (pass) {
      case Pass::FixedUpdate:
        Guard(scene, *c, "FixedUpdate", [&] { c->FixedUpdate(); });
        break;
      case Pass::Update:
        Guard(scene, *c, "Update", [&] { c->Update(); });
        break;
      case Pass::LateUpdate:
        Guard(scene, *c, "LateUpdate", [&] { c->LateUpdate(); });
        break;
    }
  }
}

// Disabled components are told as well: being created is enough, unlike in RunPass.
void Lifecycle::SendPause(Scene& scene, bool paused) {
  std::vector<GameObject*> objects;
  for (GameObject* root : scene.Roots()) Collect(*root, objects, true);
  std::vector<Ref<Component>> due;
  for (GameObject* o : objects)
    for (Component* c : ComponentsOf(*o))
      if (c->created_ && !c->destroying_) due.emplace_back(c);
  for (auto& ref : due)
    if (Component* c = ref.Get()) Guard(scene, *c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Lifecycle::SendQuit(Scene& scene) {
  std::vector<GameObject*> objects;
  for (GameObject* root : scene.Roots()) Collect(*root, objects, true);
  std::vector<Ref<Component>> due;
  for (GameObject* o : objects)
    for (Component* c : ComponentsOf(*o))
      if (c->created_ && !c->destroying_) due.emplace_back(c);
  for (auto& ref : due)
    if (Component* c = ref.Get()) Guard(scene, *c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

// ---- destruction ----

void Lifecycle::Destroyed(Scene& scene, Component& c) {
  // Does nothing for a component that was not enabled, so OnDestroy may come without an OnDisable
  // just before it.
  Disable(scene, c);
  if (c.created_) Guard(scene, c, "OnDestroy", [&] { c.OnDestroy(); });
}

void Lifecycle::TearDown(GameObject& root) {
  Scene& scene = root.GetScene();
  std::vector<GameObject*> objects;
  Collect(root, objects, false);
  for (GameObject* o : objects) {
    // The whole subtree is flagged before the first callback, so Enable refuses any of these
    // components that an OnDisable or OnDestroy tries to switch on.
    o->destroying_ = true;
    for (Component* c : ComponentsOf(*o)) c->destroying_ = true;
  }
  // Everything is disabled before anything is told it is destroyed, and
  // nothing is freed before every OnDestroy has run.
  for (GameObject* o : objects)
    for (Component* c : ComponentsOf(*o)) Disable(scene, *c);
  for (GameObject* o : objects)
    for (Component* c : ComponentsOf(*o))
      if (c->created_) Guard(scene, *c, "OnDestroy", [&] { c->OnDestroy(); });
  for (GameObject* o : objects) {
    // From here Refs read as empty although the memory still exists; doing this last lets every
    // OnDestroy still follow Refs within the subtree.
    for (Component* c : ComponentsOf(*o)) c->MarkGone();
    o->MarkGone();
  }
}

void Lifecycle::TearDown(Component& component) {
  Scene& scene = component.owner_->GetScene();
  component.destroying_ = true;
  Destroyed(scene, component);
  component.MarkGone();
}

}  // namespace Engine
