#pragma once
// Scene: the set of root objects that the frame loop runs, and the per-scene
// state of the engine's systems (physics world, layout queue, ...).
//
// The most recently constructed scene that still exists is the current one
// (Scene::Current()); scenes nest like scopes, so a test that builds its own
// scene makes it current for its duration.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class RectTransform;

class Scene {
 public:
  enum class ErrorPolicy { LogAndContinue, Propagate };

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The current scene; throws Engine::Error when there is none.
  static Scene& Current();
  static Scene* CurrentOrNull();

  // A new object with a Transform (CreateObject) or a RectTransform
  // (CreateUIObject), active, as the last child of `parent` or the last root.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& CreateUIObject(std::string name, GameObject* parent = nullptr);

  size_t RootCount() const { return roots_.size(); }
  GameObject* Root(size_t index) const;
  std::vector<GameObject*> Roots() const;

  // The object at `path` ("LobbyPage/buttonStart"), inactive ones included:
  // the first step names a root (else the first object of that name in
  // hierarchy order); each later step names a direct child, or else the first
  // descendant of that name. Nothing when a step is not found.
  GameObject* Find(std::string_view path) const;
  // The first object of that name in hierarchy order.
  GameObject* FindByName(std::string_view name) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;
  // Every object in hierarchy order; objects inactive in the hierarchy (with
  // their subtrees) are skipped unless includeInactive.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = false) const;

  // While a Loading lives, adding components and activating objects creates
  // nothing; when the last one ends, everything due is created and enabled in
  // hierarchy order. Scene builders wrap their work in one, so that every
  // field is set before any Awake runs.
  class Loading {
   public:
    explicit Loading(Scene& scene);
    ~Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

   private:
    Scene& scene_;
  };
  bool IsLoading() const { return loading_ > 0; }

  // The frame phases, in the order Host/FrameLoop runs them.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  // Destroys what Destroy asked for (also callable between frames).
  void FlushDestroyed();
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  bool InPhase() const { return phaseDepth_ > 0; }

  void SetErrorPolicy(ErrorPolicy policy) { errorPolicy_ = policy; }
  ErrorPolicy GetErrorPolicy() const { return errorPolicy_; }
  // The messages of callback exceptions caught so far (at most the last 100).
  const std::vector<std::string>& Errors() const { return errors_; }
  std::vector<std::string> TakeErrors();
  void RecordError(std::string message);

  // Parents whose children changed (added, removed, reordered, activated or
  // deactivated) since the last call: the layout pass reads them.
  std::vector<Ref<GameObject>> TakeHierarchyChanges();
  void NoteHierarchyChange(GameObject* parent);

  // The scene's instance of a system's state, built on first use and
  // destroyed after the scene's objects.
  template <class T>
  T& Service();

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Copier;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  friend void DestroyImmediate(GameObject*);

  struct PhaseScope {
    explicit PhaseScope(Scene& s) : scene(s) { ++scene.phaseDepth_; }
    ~PhaseScope() { --scene.phaseDepth_; }
    Scene& scene;
  };

  void Free(GameObject& object);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Ref<GameObject>> hierarchyChanges_;
  std::vector<std::string> errors_;
  ErrorPolicy errorPolicy_ = ErrorPolicy::LogAndContinue;
  int loading_ = 0;
  int phaseDepth_ = 0;
  Scene* previous_ = nullptr;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (const auto& root : roots_)
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_)
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T& Scene::Service() {
  auto it = services_.find(typeid(T));
  if (it == services_.end()) it = services_.emplace(typeid(T), std::make_shared<T>()).first;
  return *static_cast<T*>(it->second.get());
}

}  // namespace Engine
