// Destroying waits for the end of the frame, is safe while the scene is being
// walked, and leaves references empty rather than dangling.
#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"

namespace {

using namespace Engine;

// Shared by all probes, so the calls on different objects appear in one list in the order they
// happened.
std::vector<std::string> log;

// Records its callbacks and then runs the test's hook, so a test can destroy or add things from
// inside a pass.
class Probe : public Component {
 public:
  explicit Probe(std::string n) : name(std::move(n)) {}
  std::string name;
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;

 protected:
  void Update() override {
    log.push_back(name + ".Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { log.push_back(name + ".OnDisable"); }
  void OnDestroy() override {
    log.push_back(name + ".OnDestroy");
    if (onDestroy) onDestroy();
  }
};

// One frame in miniature. The flush comes last, which is why an object destroyed in an update
// still exists until the updates are over.
void Frame(Scene &scene) {
  scene.RunStarts();
  scene.RunUpdates();
  scene.FlushDestroyed();
}

class DestroyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.clear();
    a = &scene.CreateObject("A");
    b = &scene.CreateObject("B");
    child = &scene.CreateObject("Child", b);
    pa = &a->AddComponent<Probe>("A");
    pb = &b->AddComponent<Probe>("B");
    pc = &child->AddComponent<Probe>("C");
    // Gets the starts and first updates out of the way; the log is then cleared, so each test sees
    // just its own events.
    Frame(scene);
    log.clear();
  }
  Scene scene;
  GameObject *a, *b, *child;
  Probe *pa, *pb, *pc;
};

TEST_F(DestroyTest, DestroyedDuringAPassIsSkippedAndFreedAtTheEnd) {
  Ref<GameObject> bRef(b);
  Ref<Probe> cRef(pc);
  pa->onUpdate = [&] {
    Destroy(b);
    EXPECT_TRUE(bRef);  // still there during the frame
  };
  Frame(scene);
  // B.Update and C.Update are absent because B was destroyed before the pass reached them, and its
  // child goes with it. Both are disabled before either gets OnDestroy, parent first.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.OnDisable", "C.OnDisable", "B.OnDestroy", "C.OnDestroy"}));
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(cRef);
  EXPECT_EQ(scene.RootCount(), 1u);
  EXPECT_THROW(cRef->name, MissingReferenceError);
}

TEST_F(DestroyTest, DestroyingTwiceOrAnAncestorAndItsChildIsOneDestruction) {
  Destroy(child);
  Destroy(b);
  Destroy(child);
  scene.FlushDestroyed();
  EXPECT_EQ(std::count(log.begin(), log.end(), "C.OnDestroy"), 1);
  EXPECT_EQ(scene.RootCount(), 1u);
}

TEST_F(DestroyTest, OnDestroyMayDestroyMoreInTheSameFlush) {
  // A is queued while the flush is already running, so the flush must go on until its queue is
  // empty and not stop at what it held at the start.
  pb->onDestroy = [&] { Destroy(a); };
  Destroy(b);
  scene.FlushDestroyed();
  EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(DestroyTest, ComponentAloneAndTheTransformRule) {
  Destroy(pc);
  scene.FlushDestroyed();
  EXPECT_EQ(child->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(child->Alive());
  // A transform cannot be destroyed on its own; the call is refused at once with an exception,
  // without waiting for the flush.
  EXPECT_THROW(Destroy(&child->transform()), Error);
}

TEST_F(DestroyTest, DestroyImmediateOnlyBetweenFrames) {
  pa->onUpdate = [&] { DestroyImmediate(b); };
  scene.RunUpdates();
  // The refusal inside the pass ends up in the scene's error list and does not escape from
  // RunUpdates. Between frames the same call removes b immediately, with no flush.
  ASSERT_EQ(scene.Errors().size(), 1u);
  EXPECT_NE(scene.Errors()[0].find("use Destroy"), std::string::npos);
  EXPECT_TRUE(b->Alive());
  DestroyImmediate(b);
  EXPECT_EQ(scene.RootCount(), 1u);
}

TEST_F(DestroyTest, AddingAComponentDuringAPassDoesNotDisturbIt) {
  pa->onUpdate = [&] {
    // Fifty additions would make a growing array move its contents several times, which would
    // break a pass that held pointers into it. The new probes do not update until a later frame.
    for (int i = 0; i < 50; ++i) a->AddComponent<Probe>("extra");
  };
  Frame(scene);
  // The pass kept going over what was there when it began.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
}

}  // namespace
