// The order of the component callbacks for each combination of object and
// component state, and the rules around frames, loading and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Scene;

// All recorders append to this one list, so the order between different components can be
// compared. It lives outside the scenes, so callbacks that run while a scene is being destroyed
// can still write to it.
std::vector<std::string> seen;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name = "R") : label(std::move(name)) {}
  std::string label;
  // The hooks let a test act from inside a callback. Each runs after its callback has been noted,
  // so whatever the hook causes appears later in the list. An empty hook is skipped, because
  // calling an empty std::function throws.
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onUpdate;

 protected:
  void Awake() override {
    seen.push_back(label + ".Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { seen.push_back(label + ".OnEnable"); }
  void OnDisable() override { seen.push_back(label + ".OnDisable"); }
  void Start() override {
    seen.push_back(label + ".Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    seen.push_back(label + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdate() override { seen.push_back(label + ".FixedUpdate"); }
  void LateUpdate() override { seen.push_back(label + ".LateUpdate"); }
  void OnDestroy() override { seen.push_back(label + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override { seen.push_back(label + (paused ? ".Pause" : ".Resume")); }
  void OnApplicationQuit() override { seen.push_back(label + ".Quit"); }
};

// One frame of the passes that concern components, in the loop's order.
void Frame(Scene& scene) {
  scene.RunStarts();
  scene.RunFixedUpdates();
  scene.RunUpdates();
  scene.RunLateUpdates();
  scene.FlushDestroyed();
}

class LifecycleTest : public ::testing::Test {
 protected:
  // Entries from the previous test, including those written while its scene was torn down, must
  // not leak into this one.
  void SetUp() override { seen.clear(); }
  Scene scene;
};

TEST_F(LifecycleTest, StateTable) {
  struct Case {
    const char* name;
    bool parentActive;
    bool objectActive;
    bool enabled;
    std::vector<std::string> onLoad;      // seen when the scene finishes loading
    std::vector<std::string> firstFrame;  // seen in the first frame
  };
  const std::vector<Case> cases = {
      {"active, enabled",
       true,
       true,
       true,
       {"R.Awake", "R.OnEnable"},
       {"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}},
      {"active, disabled", true, true, false, {"R.Awake"}, {}},
      {"object inactive", true, false, true, {}, {}},
      {"parent inactive", false, true, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps earlier objects out of the frame. Its teardown at the end of
    // the turn also writes entries, which the next case clears before it compares.
    Scene local;
    {
      // While this guard lives, callbacks are held back, so the states can be set in any order.
      // The inner block ends its life before the first comparison, and that is when Awake and
      // OnEnable are expected.
      Scene::Loading loading(local);
      GameObject& parent = local.CreateObject("P");
      parent.SetActive(c.parentActive);
      GameObject& object = local.CreateObject("O", &parent);
      object.SetActive(c.objectActive);
      object.AddComponent<Recorder>().SetEnabled(c.enabled);
      seen.clear();
    }
    EXPECT_EQ(seen, c.onLoad);
    seen.clear();
    Frame(local);
    EXPECT_EQ(seen, c.firstFrame);
  }
}

TEST_F(LifecycleTest, AddedToAnActiveObjectIsCreatedAtOnce) {
  GameObject& o = scene.CreateObject("O");
  o.AddComponent<Recorder>();
  EXPECT_EQ(seen, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
}

// The child is active itself but sits under an inactive panel, so neither component is created
// when it is added. Showing the panel then creates and enables each component in turn, parent
// first: A gets both callbacks before B gets its first.
TEST_F(LifecycleTest, CreatedWhenTheObjectFirstBecomesActive) {
  GameObject& panel = scene.CreateObject("Panel");
  panel.SetActive(false);
  GameObject& child = scene.CreateObject("Child", &panel);
  panel.AddComponent<Recorder>("A");
  child.AddComponent<Recorder>("B");
  EXPECT_TRUE(seen.empty());
  panel.SetActive(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  seen.clear();
  panel.SetActive(false);
  panel.SetActive(true);
  // Created once; enabled again.
  EXPECT_EQ(seen, (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeThatHidesItsObjectLeavesTheRestForLater) {
  // A panel registers itself when created and hides itself at once.
  GameObject& panel = scene.CreateObject("Panel");
  panel.SetActive(false);
  auto& first = panel.AddComponent<Recorder>("First");
  // The object goes inactive in the middle of its own activation. First has been created but not
  // enabled, and Second has not been reached, so only First.Awake is seen. The next activation
  // must resume from there: First is enabled without a second Awake, while Second gets both
  // callbacks.
  first.onAwake = [](Recorder& r) { r.gameObject().SetActive(false); };
  panel.AddComponent<Recorder>("Second");
  panel.SetActive(true);
  EXPECT_EQ(seen, std::vector<std::string>{"First.Awake"});
  EXPECT_FALSE(panel.ActiveInHierarchy());
  seen.clear();
  first.onAwake = nullptr;
  panel.SetActive(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"First.OnEnable", "Second.Awake", "Second.OnEnable"}));
}

TEST_F(LifecycleTest, LoadingDefersCreationUntilTheFieldsAreSet) {
  Recorder* r = nullptr;
  {
    Scene::Loading loading(scene);
    GameObject& o = scene.CreateObject("O");
    r = &o.AddComponent<Recorder>();
    EXPECT_TRUE(seen.empty());
    r->label = "Set";  // a builder sets the fields before creation
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Set.Awake", "Set.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNextFrame) {
  GameObject& o = scene.CreateObject("O");
  auto& spawner = o.AddComponent<Recorder>("S");
  seen.clear();
  // Without this flag S would add another L on each update, and the second frame would show more
  // than one spawned component.
  bool spawned = false;
  spawner.onUpdate = [&](Recorder& self) {
    if (spawned) return;
    spawned = true;
    self.gameObject().AddComponent<Recorder>("L");
  };
  Frame(scene);
  // L is created and enabled inside S's update, but it gets no Update or LateUpdate in this frame
  // because its Start has not run yet.
  EXPECT_EQ(seen, (std::vector<std::string>{"S.Start", "S.FixedUpdate", "S.Update", "L.Awake", "L.OnEnable",
                                            "S.LateUpdate"}));
  seen.clear();
  Frame(scene);
  // The start pass opens the next frame, so L starts before any update and then takes its turn
  // behind S in each pass.
  EXPECT_EQ(seen, (std::vector<std::string>{"L.Start", "S.FixedUpdate", "L.FixedUpdate", "S.Update", "L.Update",
                                            "S.LateUpdate", "L.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenEnabled) {
  GameObject& o = scene.CreateObject("O");
  auto& r = o.AddComponent<Recorder>();
  // Awake and OnEnable ran on adding, but Start is still due. The frame that follows must leave it
  // due while the component is disabled; enabling it again brings OnEnable at once and Start in
  // the next frame, with no second Awake.
  r.SetEnabled(false);
  Frame(scene);
  seen.clear();
  r.SetEnabled(true);
  Frame(scene);
  EXPECT_EQ(seen, (std::vector<std::string>{"R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, HierarchyOrderAndPauseQuit) {
  GameObject& a = scene.CreateObject("A");
  GameObject& a1 = scene.CreateObject("A1", &a);
  GameObject& b = scene.CreateObject("B");
  // The components are added in the reverse of the hierarchy order. The expected A, A1, B can
  // therefore come only from walking the hierarchy, not from the order of adding.
  for (auto [o, label] : {std::pair{&b, "B"}, std::pair{&a1, "A1"}, std::pair{&a, "A"}})
    o->AddComponent<Recorder>(label);
  Frame(scene);
  seen.clear();
  scene.RunUpdates();
  EXPECT_EQ(seen, (std::vector<std::string>{"A.Update", "A1.Update", "B.Update"}));
  seen.clear();
  a1.SetActive(false);
  // Drops the A1.OnDisable entry just caused. A1 then has to be absent from the pause, resume and
  // quit calls, which reach only active objects.
  seen.clear();
  scene.SendApplicationPause(true);
  scene.SendApplicationPause(false);
  scene.SendApplicationQuit();
  EXPECT_EQ(seen, (std::vector<std::string>{"A.Pause", "B.Pause", "A.Resume", "B.Resume", "A.Quit", "B.Quit"}));
}

TEST_F(LifecycleTest, SceneEndDisablesThenDestroys) {
  {
    Scene local;
    GameObject& a = local.CreateObject("A");
    a.AddComponent<Recorder>("A");
    local.CreateObject("B", &a).AddComponent<Recorder>("B");
    seen.clear();
  }
  // The scene's destructor goes through the objects twice, parents first each time. Every
  // OnDisable comes before the first OnDestroy, so a component can still reach the others while it
  // is being disabled.
  EXPECT_EQ(seen, (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, CallbackErrorIsLoggedAndThePassGoesOn) {
  Engine::LogCapture log;
  GameObject& o = scene.CreateObject("Broken");
  // The throwing component comes first in the hierarchy, so Fine.Update can be seen only if the
  // pass continues after the error.
  auto& bad = o.AddComponent<Recorder>("Bad");
  bad.onUpdate = [](Recorder&) { throw Engine::Error("boom"); };
  scene.CreateObject("Fine").AddComponent<Recorder>("Fine");
  Frame(scene);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Fine.Update"), seen.end());
  ASSERT_EQ(scene.Errors().size(), 1u);
  // The message is checked in two pieces, so the wording between the callback's name and the
  // object's name stays free.
  EXPECT_NE(scene.Errors()[0].find("Update of"), std::string::npos);
  EXPECT_NE(scene.Errors()[0].find("'Broken': boom"), std::string::npos);
  EXPECT_TRUE(log.Contains("boom"));

  // Under this policy the same hook's exception must leave the pass and reach the caller. The
  // update pass alone is enough here, since Bad was already started by the earlier frame.
  scene.SetErrorPolicy(Scene::ErrorPolicy::Propagate);
  EXPECT_THROW(scene.RunUpdates(), Engine::Error);
}

}  // namespace
