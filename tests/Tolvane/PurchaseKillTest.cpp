// Killed at any moment, a confirmed purchase is credited exactly once: a
// program that buys and confirms a diamond package every frame is killed
// with SIGKILL at random moments; after each kill the next start credits
// what was confirmed and not yet credited, and the diamonds then count each
// confirmed purchase once. TOLVANE_KILL_COUNT sets how many kills (20 by
// default), TOLVANE_KILL_SEED replays a run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Purchase/SimulatedStore.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/Store.h"
#include "KillChild.h"
#include "TestSupport.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Shop/PurchaseCredit.h"
#include "Tolvane/Table/TableManager.h"

using namespace Tolvane;

namespace {

const StoreItemTableData& Package() { return TableManager::storeItem().ToArray().front(); }

// The start of the game as far as purchases go: the save, the store's
// journal beside it, and the credit of what a killed run left unfinished.
void StartOn(const std::string& save, const std::string& journal) {
  Engine::Runtime::Restart();
  Engine::Resources::SetDataRoot(Engine::BuildInfo::SourceDataDir);
  Engine::Store::SetCurrent(Engine::OpenSqliteStore(save));
  auto store = std::make_unique<Engine::Purchase::SimulatedStore>();
  store->UseJournal(journal);
  Engine::Purchase::SetProvider(std::move(store));
  PurchaseCredit::CreditUnfinished();
}

int64_t PurchasesCredited() { return PlayerService::GetCoin() / Package().pointCount; }

constexpr int64_t kHeard = int64_t{1} << 40;

// Buys and confirms one package each frame. Tells the parent the number of
// each purchase before it is confirmed (k), when the store's answer is heard
// (kHeard + k: the confirmation is final) and once it was credited (-k).
class Buyer : public Engine::Component {
 public:
  int fd = -1;
  int64_t bought = 0;
  void Update() override {
    const int64_t next = bought + 1;
    Tell(next);
    Engine::Purchase::Provider().Buy(
        {Package().shopName, "pack", "US$0.99"}, [this, next](const Engine::Purchase::PurchaseResult& r) {
          Tell(kHeard + next);
          // A busy moment before the credit, so that kills fall here too.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          if (!PurchaseCredit::Credit(r, [] { PlayerService::AddCoin(Package().pointCount); })) std::_Exit(4);
          bought = next;
          Tell(-next);
        });
    Engine::Purchase::Simulation()->Confirm();
  }
  void Tell(int64_t n) const {
    if (::write(fd, &n, sizeof n) != sizeof n) std::_Exit(3);
  }
};

}  // namespace

// The buyer, run by the test below in a child process of its own.
TEST(PurchaseKill, BuyerChild) {
  const auto args = TestSupport::KillChildArgsFromEnvironment();
  if (!args) GTEST_SKIP() << "run by PurchaseKill.EveryConfirmedPurchaseIsCreditedOnce";
  StartOn(args->save, args->save + ".journal");
  Engine::Scene scene;
  auto& buyer = scene.CreateObject("buyer").AddComponent<Buyer>();
  buyer.fd = args->fd;
  buyer.bought = PurchasesCredited();
  Engine::HeadlessBackend backend;
  Engine::FrameLoop loop(scene, backend);
  for (;;) loop.RunFrame(1.0 / 60);
}

TEST(PurchaseKill, EveryConfirmedPurchaseIsCreditedOnce) {
  const auto [kills, seed] = TestSupport::KillPlanFromEnvironment();
  std::mt19937 rng(seed);
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  int64_t credited = 0, betweenConfirmAndCredit = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int64_t started = credited, heard = credited, done = credited;
    ASSERT_TRUE(TestSupport::RunAndKillChild("PurchaseKill.BuyerChild", save, rng, 200, 40000,
                                             [&](int64_t n) {
                                               if (n >= kHeard)
                                                 heard = n - kHeard;
                                               else
                                                 (n > 0 ? started : done) = n > 0 ? n : -n;
                                             }))
        << "seed " << seed;

    // The next start: every purchase credited once, none lost, none twice.
    StartOn(save, save + ".journal");
    const int64_t now = PurchasesCredited();
    ASSERT_GE(now, done) << "kill " << kill << ", seed " << seed << ": a credited purchase was lost";
    ASSERT_GE(now, heard) << "kill " << kill << ", seed " << seed << ": a confirmed purchase was never credited";
    ASSERT_LE(now, started) << "kill " << kill << ", seed " << seed << ": a purchase was credited twice";
    ASSERT_TRUE(Engine::Purchase::Provider().Unfinished().empty()) << "seed " << seed;
    ASSERT_EQ(PurchaseCredit::CreditUnfinished(), 0) << "seed " << seed;
    betweenConfirmAndCredit += heard > done ? 1 : 0;
    credited = now;
    Engine::Purchase::SetProvider(nullptr);
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  }
  std::cout << "[ kill     ] " << kills << " SIGKILLs (seed " << seed << "), " << credited
            << " purchases credited once each; " << betweenConfirmAndCredit
            << " kills fell between a confirmation and its credit\n";
}
