// The order of one frame, the fixed-step catch-up and its cap, the clock,
// the store's frame commits, pause and the quit path.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "UiFixture.h"

namespace {

using namespace Engine;

// The store, the components and the image all log here, so the sequence of phases in a frame can
// be compared as one list.
std::vector<std::string> order;

// A store that notes its commits and frame-mode changes.
class NotingStore : public Store {
 public:
  // The memory store does the real work; this class logs and forwards, and a test can ask the
  // inner store whether a call arrived.
  std::shared_ptr<Store> inner = MakeMemoryStore();
  std::string Get(std::string_view k) override { return inner->Get(k); }
  bool Has(std::string_view k) override { return inner->Has(k); }
  void Set(std::string_view k, std::string_view v) override { inner->Set(k, v); }
  void Remove(std::string_view k) override { inner->Remove(k); }
  void RemoveAll() override { inner->RemoveAll(); }
  std::vector<std::string> Keys(std::string_view p) override { return inner->Keys(p); }
  void SetFrameMode(bool on) override {
    order.push_back(on ? "frame mode on" : "frame mode off");
    inner->SetFrameMode(on);
  }
  bool FrameMode() const override { return inner->FrameMode(); }
  bool CommitFrame() override {
    order.push_back("commit");
    return inner->CommitFrame();
  }
  bool HasPending() const override { return inner->HasPending(); }
  std::string Describe() const override { return "noting"; }
};

class Stage : public Component, public PointerDownHandler, public LayoutController {
 public:
  // Destroyed from the first Update, to show at which point of the frame the destruction takes
  // effect.
  Ref<GameObject> doomed;
  void OnPointerDown(const PointerEvent&) override { order.push_back("input"); }
  void SetLayoutHorizontal() override { order.push_back("layout"); }
  // Left without a log entry, so one rebuild shows up as a single "layout".
  void SetLayoutVertical() override {}

 protected:
  void Start() override { order.push_back("Start"); }
  // The frame number in the entry lets a test count the fixed steps of one particular frame.
  void FixedUpdate() override { order.push_back("FixedUpdate " + std::to_string(Time::FrameCount())); }
  void Update() override {
    order.push_back("Update");
    // Marks the layout dirty in each Update, so a rebuild is due later in the same frame.
    Layout::MarkLayoutForRebuild(*rectTransform());
    if (doomed) Destroy(doomed.Get());
  }
  void LateUpdate() override { order.push_back("LateUpdate"); }
  void OnApplicationPause(bool paused) override { order.push_back(paused ? "paused" : "resumed"); }
  void OnApplicationQuit() override { order.push_back("quit"); }
};

class Doomed : public Component {
 protected:
  void OnDestroy() override { order.push_back("OnDestroy"); }
};

class Painted : public Image {
 public:
  void Draw(DrawList& list, const std::optional<Rect>& clip) const override {
    order.push_back("draw");
    Image::Draw(list, clip);
  }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    order.clear();
    store = std::make_shared<NotingStore>();
    // Must come before the host is built: building it already switches the current store to frame
    // mode, which OneFrameInOrder expects as the first entry.
    Store::SetCurrent(store);
    // Each Step advances 0.04 s, which makes two fixed steps of 0.02 s at normal time scale.
    host = std::make_unique<TestHost>(TestHost::Options{1080, 1920, 0.04});
    Scene& scene = host->GetScene();
    Scene::Loading loading(scene);
    GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    GameObject& box = EngineTest::MakeBox(scene, "stage", page, 0, 0, 100, 100);
    box.AddComponent<Painted>();
    stage = &box.AddComponent<Stage>();
    stage->doomed = &scene.CreateObject("Doomed");
    stage->doomed->AddComponent<Doomed>();
  }
  std::shared_ptr<NotingStore> store;
  std::unique_ptr<TestHost> host;
  Stage* stage = nullptr;
};

TEST_F(FrameLoopTest, OneFrameInOrder) {
  EXPECT_EQ(order, std::vector<std::string>{"frame mode on"});
  order.clear();
  // The point lies inside the 100 by 100 stage box. The press is queued ahead of the step, so it
  // is handled in that frame, even before Start.
  host->Backend().Queue(PointerPressed{{50, 50}, MouseButton::Left});
  host->Step();
  // OnDestroy follows LateUpdate although Destroy was called in Update, so destruction is
  // deferred. The commit comes last and therefore takes in whatever the frame wrote.
  EXPECT_EQ(order, (std::vector<std::string>{"input", "Start", "FixedUpdate 1", "FixedUpdate 1", "Update", "LateUpdate",
                                             "OnDestroy", "layout", "draw", "commit"}));
  EXPECT_TRUE(store->inner->FrameMode());
}

TEST_F(FrameLoopTest, ClockFollowsTheTimeScaleAndCapsCatchUp) {
  host->Step();
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.04f);
  // At half speed a 0.04 s frame gives 0.02 s of scaled time, enough for one fixed step instead of
  // two. The scaled clock then reads 0.04 + 0.02 = 0.06, the unscaled one 0.08.
  Time::SetTimeScale(0.5f);
  order.clear();
  host->Step();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.04f);
  EXPECT_EQ(std::count(order.begin(), order.end(), "FixedUpdate 2"), 1);
  EXPECT_NEAR(Time::ElapsedTime(), 0.06, 1e-6);
  EXPECT_NEAR(Time::UnscaledElapsedTime(), 0.08, 1e-6);
  // The scale is global state, so it is put back before the stall is measured and before other
  // tests run.
  Time::SetTimeScale(1);
  // A ten-second stall counts as MaximumDeltaTime: 16 steps of 0.02 s, not 500.
  order.clear();
  // Calls the loop directly to pass a frame length of its own instead of the host's 0.04 s.
  host->Loop().RunFrame(10);
  EXPECT_EQ(std::count(order.begin(), order.end(), "FixedUpdate 3"), 16);
  EXPECT_THROW(Time::SetTimeScale(-1), ArgumentError);
}

TEST_F(FrameLoopTest, PauseStopsDrawingButNotTimeAndQuitCommitsAndEnds) {
  host->Step();
  order.clear();
  const int frames = Time::FrameCount();
  host->Pause();
  host->Step(2);
  EXPECT_EQ(order.front(), "paused");
  EXPECT_EQ(std::count(order.begin(), order.end(), "draw"), 0);
  // Updates and commits go on while paused, so data written in the background is still committed.
  // The counts are lower bounds, which leaves room for a frame run by Pause itself.
  EXPECT_GE(std::count(order.begin(), order.end(), "Update"), 2);
  EXPECT_GE(std::count(order.begin(), order.end(), "commit"), 2);
  EXPECT_GT(Time::FrameCount(), frames + 1);
  EXPECT_TRUE(Application::IsPaused());
  order.clear();
  host->Resume();
  EXPECT_EQ(order.front(), "resumed");
  // No Step comes between, so Resume itself runs the frame that draws again.
  EXPECT_EQ(std::count(order.begin(), order.end(), "draw"), 1);

  order.clear();
  Application::Quit();
  host->Step();
  EXPECT_EQ(order.back(), "frame mode off");
  // Components hear the quit while the store is still in frame mode; only afterwards is the mode
  // switched off.
  EXPECT_EQ(order[order.size() - 2], "quit");
  EXPECT_TRUE(host->Loop().Finished());
  order.clear();
  // A finished loop ignores further steps: nothing is logged, not even a commit.
  host->Step();
  EXPECT_TRUE(order.empty());
}

TEST(Application, WebAddressesAreCheckedBeforeOpening) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"https://example.org/store?id=1", true},
      {"HTTP://example.org", true},
      {"ftp://example.org", false},
      {"file:///etc/passwd", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"javascript:alert(1)", false},
      {"https://", false},
  };
  std::vector<std::string> opened;
  // Records addresses instead of opening them. It returns true each time, so a false from OpenURL
  // can only come from the check before it.
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
  // Refused addresses never reach the opener, and accepted ones arrive unchanged, upper-case
  // scheme included.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/store?id=1", "HTTP://example.org"}));
  // The opener holds a reference to the local vector, so it must be removed before the test
  // returns.
  Application::SetUrlOpener(nullptr);
}

TEST(Application, TheFrameLoopRoutesScreenSizeAndUrlsToTheBackend) {
  TestHost host({720, 1280});
  EXPECT_EQ(Application::ScreenWidth(), 720);
  host.Resize(800, 1000);
  EXPECT_EQ(Application::ScreenHeight(), 1000);
  EXPECT_TRUE(Application::OpenURL("https://example.org"));
  EXPECT_EQ(host.Backend().OpenedUrls(), std::vector<std::string>{"https://example.org"});
  Application::KeepScreenAwake(true);
  // The wake request is checked on the backend after a frame has run.
  host.Step();
  EXPECT_TRUE(host.Backend().ScreenAwake());
  // Reset because the request is made through a static call and could otherwise carry over into
  // later tests.
  Application::KeepScreenAwake(false);
}

}  // namespace
