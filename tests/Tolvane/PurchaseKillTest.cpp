// Killed at any moment, a confirmed purchase is credited exactly once: a
// program that buys and confirms a diamond package every frame is killed
// with SIGKILL at random moments; after each kill the next start credits
// what was confirmed and not yet credited, and the diamonds then count each
// confirmed purchase once. TOLVANE_KILL_COUNT sets how many kills (20 by
// default), TOLVANE_KILL_SEED replays a run.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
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
  const char* save = std::getenv("TOLVANE_KILL_BUYER_SAVE");
  const char* pipeFd = std::getenv("TOLVANE_KILL_BUYER_FD");
  if (!save || !pipeFd) GTEST_SKIP() << "run by PurchaseKill.EveryConfirmedPurchaseIsCreditedOnce";
  StartOn(save, std::string(save) + ".journal");
  Engine::Scene scene;
  auto& buyer = scene.CreateObject("buyer").AddComponent<Buyer>();
  buyer.fd = std::atoi(pipeFd);
  buyer.bought = PurchasesCredited();
  Engine::HeadlessBackend backend;
  Engine::FrameLoop loop(scene, backend);
  for (;;) loop.RunFrame(1.0 / 60);
}

TEST(PurchaseKill, EveryConfirmedPurchaseIsCreditedOnce) {
  const int kills = std::getenv("TOLVANE_KILL_COUNT") ? std::atoi(std::getenv("TOLVANE_KILL_COUNT")) : 20;
  const unsigned seed = std::getenv("TOLVANE_KILL_SEED")
                            ? static_cast<unsigned>(std::atoll(std::getenv("TOLVANE_KILL_SEED")))
                            : std::random_device{}();
  std::mt19937 rng(seed);
  TestSupport::TempDir dir;
  const std::string save = dir.File("save.db");
  int64_t credited = 0, betweenConfirmAndCredit = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      ::setenv("TOLVANE_KILL_BUYER_SAVE", save.c_str(), 1);
      ::setenv("TOLVANE_KILL_BUYER_FD", std::to_string(fds[1]).c_str(), 1);
      const char* argv[] = {"/proc/self/exe", "--gtest_filter=PurchaseKill.BuyerChild", nullptr};
      ::execv(argv[0], const_cast<char* const*>(argv));
      std::_Exit(127);
    }
    ::close(fds[1]);
    int64_t started = credited, heard = credited, done = credited, n = 0;
    const auto readReports = [&](int timeoutMs) {
      pollfd p{fds[0], POLLIN, 0};
      while (::poll(&p, 1, timeoutMs) > 0) {
        if (::read(fds[0], &n, sizeof n) != sizeof n) return;
        if (n >= kHeard)
          heard = n - kHeard;
        else
          (n > 0 ? started : done) = n > 0 ? n : -n;
        timeoutMs = 0;
      }
    };
    pollfd first{fds[0], POLLIN, 0};
    ASSERT_GT(::poll(&first, 1, 10000), 0) << "the buyer did not start";
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(std::uniform_int_distribution<int>(200, 40000)(rng));
    while (std::chrono::steady_clock::now() < until) readReports(1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    readReports(0);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "seed " << seed << ", status " << status;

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
