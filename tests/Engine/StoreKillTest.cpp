// Killed at any moment, a save loses at most the frame being written: a
// program writing frame by frame through the frame loop on the headless
// backend is killed with SIGKILL at random moments; after each kill the save
// opens (passing its integrity check) and holds exactly one whole frame, the
// last one committed. TOLVANE_KILL_COUNT sets how many kills (20 by default),
// TOLVANE_KILL_SEED replays a run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Store/Store.h"
#include "KillChild.h"
#include "TestSupport.h"

namespace {

constexpr int kKeys = 24;

// What frame n leaves in the store: every key's value follows from n, so a
// save that mixes two frames is seen at once.
std::string ValueOf(int64_t frame, int key) {
  const size_t size = 50 + static_cast<size_t>((frame * 37 + key * 101) % 1800);
  return std::to_string(frame) + ":" + std::string(size, static_cast<char>('a' + (frame + key) % 26));
}

// The names and sizes of the files in a folder.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    out.push_back(e.path().filename().string() + " " + std::to_string(e.file_size()));
  std::sort(out.begin(), out.end());
  return out;
}

void CheckHoldsFrame(Engine::Store& store, int64_t frame) {
  for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.Get("k" + std::to_string(k)), ValueOf(frame, k)) << "key " << k;
  ASSERT_EQ(store.Has("odd"), frame % 2 == 1);
  ASSERT_EQ(store.Keys("big:").size(), frame > 0 ? 1u : 0u);
  if (frame > 0) {
    ASSERT_EQ(store.Get("big:" + std::to_string(frame % 7)), std::string(9000, 'b'));
  }
}

// Writes one frame's worth each Update, and tells the parent through a pipe
// which frame the last commit (at the end of the frame before) wrote.
class FrameWriter : public Engine::Component {
 public:
  int fd = -1;
  int64_t frame = 0;
  void Update() override {
    Engine::Store& store = Engine::Store::Current();
    const int64_t committed = frame;
    if (::write(fd, &committed, sizeof committed) != sizeof committed) std::_Exit(3);
    ++frame;
    store.Set("frame", std::to_string(frame));
    for (int k = 0; k < kKeys; ++k) store.Set("k" + std::to_string(k), ValueOf(frame, k));
    if (frame % 2 == 1)
      store.Set("odd", "1");
    else
      store.Remove("odd");
    store.Remove("big:" + std::to_string((frame - 1) % 7));
    store.Set("big:" + std::to_string(frame % 7), std::string(9000, 'b'));
  }
};

}  // namespace

// The writer, run by the test below in a child process of its own.
TEST(StoreKill, WriterChild) {
  const auto args = TestSupport::KillChildArgsFromEnvironment();
  if (!args) GTEST_SKIP() << "run by StoreKill.EverySigkillLeavesTheLastCommittedFrame";
  Engine::Store::SetCurrent(Engine::OpenSqliteStore(args->save));
  Engine::Scene scene;
  auto& writer = scene.CreateObject("writer").AddComponent<FrameWriter>();
  writer.fd = args->fd;
  writer.frame = std::atoll(Engine::Store::Current().Get("frame").c_str());
  Engine::HeadlessBackend backend;
  Engine::FrameLoop loop(scene, backend);
  for (;;) loop.RunFrame(1.0 / 60);
}

TEST(StoreKill, EverySigkillLeavesTheLastCommittedFrame) {
  const auto [kills, seed] = TestSupport::KillPlanFromEnvironment();
  std::mt19937 rng(seed);
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  int64_t lastFrame = 0, framesWritten = 0, unreported = 0;
  for (int kill = 0; kill < kills; ++kill) {
    // Wait for the writer's first frame, then let it run a random while.
    int64_t reported = lastFrame;
    ASSERT_TRUE(
        TestSupport::RunAndKillChild("StoreKill.WriterChild", save, rng, 200, 60000, [&](int64_t n) { reported = n; }))
        << "seed " << seed;

    // Inspection reads the save with the log the kill left, changing neither.
    {
      const auto before = Listing(dir.Path());
      auto inspected = Engine::OpenSqliteStoreReadOnly(save);
      const int64_t seen = std::atoll(inspected->Get("frame").c_str());
      ASSERT_TRUE(seen == reported || seen == reported + 1) << "seed " << seed;
      CheckHoldsFrame(*inspected, seen);
      inspected.reset();
      ASSERT_EQ(Listing(dir.Path()), before);
    }
    // Opening runs the integrity check: a torn file would be refused here.
    std::shared_ptr<Engine::Store> store;
    ASSERT_NO_THROW(store = Engine::OpenSqliteStore(save)) << "seed " << seed;
    const int64_t frame = std::atoll(store->Get("frame").c_str());
    // The commit of the frame after the last one told may have finished
    // just before the kill, unreported.
    ASSERT_TRUE(frame == reported || frame == reported + 1)
        << "kill " << kill << ", seed " << seed << ": the save holds frame " << frame << ", the last commit told "
        << reported;
    CheckHoldsFrame(*store, frame);
    unreported += frame - reported;
    framesWritten += frame - lastFrame;
    lastFrame = frame;
  }
  std::cout << "[ kill     ] " << kills << " SIGKILLs (seed " << seed << "), " << framesWritten
            << " frames committed, every save whole; " << unreported
            << " kills fell after a commit and before it was told\n";
}
