#pragma once
// The component lifecycle, written down once. Lifecycle.cpp is the only code
// that calls the callbacks of Component.
//
//   created      Awake()        Once. When the component is added to an object
//                               that is active in the hierarchy, or when its
//                               object first becomes active in the hierarchy
//                               (SetActive, SetParent, Instantiate) — at once,
//                               before that call returns, whether or not the
//                               component is enabled. While the scene is
//                               loading (Scene::Loading) it waits for the end
//                               of loading and then runs in hierarchy order.
//   enabled      OnEnable()     Right after Awake when enabled, and every later
//                               time it becomes enabled on an active object.
//   disabled     OnDisable()    When it stops being enabled and active:
//                               SetEnabled(false), its object or an ancestor
//                               deactivated or moved under an inactive parent,
//                               or destroyed.
//   first        Start()        Once, at the start of the first frame in which
//   activation                  it is enabled and active, before its first
//                               FixedUpdate and Update. A component enabled
//                               during a frame starts in the next frame.
//   fixed step   FixedUpdate()  Every 0.02 s of scaled time, as many steps as
//                               the frame owes (Time::MaximumDeltaTime caps
//                               the catch-up), before the frame's updates.
//   every frame  Update()       Once per frame.
//   after all    LateUpdate()   Once per frame, after every Update.
//   destroyed    OnDestroy()    At the end of the frame in which Destroy was
//                               asked (after OnDisable), only for components
//                               that were created; also when the scene ends.
//   paused       OnApplicationPause(true/false)  When the window is minimised
//   /resumed                    or restored; to created components of objects
//                               active in the hierarchy.
//   quit         OnApplicationQuit()  When the application quits, to the same.
//
// The frame callbacks (FixedUpdate, Update, LateUpdate) reach only components
// that have started, are enabled, are on objects active in the hierarchy and
// are not being destroyed; an object destroyed or deactivated earlier in a
// pass is skipped later in the same pass.
//
// Order: within one pass, hierarchy order — the roots in order, each object
// before its children, the components of an object in the order they were
// added. Start runs in the order the components were enabled.
//
// Errors: an exception thrown by a callback is logged with the object's path
// and the callback's name, kept in Scene::Errors(), and the pass goes on. A
// scene whose ErrorPolicy is Propagate lets the exception through instead.
#include <functional>
#include <string_view>

namespace Engine {

class Component;
class GameObject;
class Scene;

// The dispatcher of the callbacks above. Used by GameObject, Scene and the
// engine's systems; game code never calls it.
class Lifecycle {
 public:
  // A component was attached to `object`.
  static void Attached(Component& component);
  // The subtree at `root` became active in the hierarchy (creates and enables
  // what is due), or inactive (disables what was enabled).
  static void Activated(GameObject& root);
  static void Deactivated(GameObject& root);
  static void EnabledChanged(Component& component);
  // Creates and enables everything due under every active root (end of loading).
  static void Settle(Scene& scene);

  static void RunStarts(Scene& scene);
  enum class Pass { FixedUpdate, Update, LateUpdate };
  static void RunPass(Scene& scene, Pass pass);
  static void SendPause(Scene& scene, bool paused);
  static void SendQuit(Scene& scene);

  // Disables and then destroys (OnDestroy) every component of the subtree,
  // marks everything gone; the caller frees the memory.
  static void TearDown(GameObject& root);
  static void TearDown(Component& component);

  // Runs `call` under the scene's error policy; `what` names the callback.
  static void Guard(Scene& scene, const Component& component, std::string_view what, const std::function<void()>& call);

 private:
  static void BringUp(Scene& scene, GameObject& object);
  static void Enable(Scene& scene, Component& component);
  static void Disable(Scene& scene, Component& component);
  static void Destroyed(Scene& scene, Component& component);
};

}  // namespace Engine
