// The fight at full speed through the game's services and data: frames per
// second of walks on map 1 (each frame the owed 0.02 s fixed steps of the paced
// display, then the fight service's frame of 1/60 s), and whole walks per
// second. A new player walks 100 km; when a walk ends the world is put back
// to the same start (outside the timing) so that the figures do not drift as
// the inventory grows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/Store.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/FightingDisplay.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Helper/VxRand.h"

namespace {

using namespace Tolvane;

constexpr float kFrameSeconds = 1.0f / 60;

// A new player on a store of its own, ready to walk map 1, and the display.
class World {
 public:
  World() {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    Vexlo::VxRand::Seed(1);
    Reset();
  }
  ~World() {
    display_.reset();
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  }

  void Reset() {
    display_.reset();
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
    Engine::Runtime::Restart();
    EquipService::Init();
    PlayerService::EditName("Bench");
    MapService::SelectMapId(1);
    display_ = std::make_unique<FightingDisplay>();
    FightingService::SetKmMax(100);
    FightingService::StartFighting();
    owed_ = 0;
  }

  // One engine frame: the fixed steps it owes (in 1/300 s: a frame is 5, a step 6), then the update.
  void Frame() {
    owed_ += 5;
    while (owed_ >= 6) {
      owed_ -= 6;
      display_->FixedUpdate();
    }
    FightingService::UpdateAction(kFrameSeconds);
  }

 private:
  std::unique_ptr<FightingDisplay> display_;
  int owed_ = 0;
};

void BM_FightFrames(benchmark::State& state) {
  World world;
  int64_t walks = 0;
  for (auto _ : state) {
    if (FightingService::isEndFighting()) {
      state.PauseTiming();
      world.Reset();
      ++walks;
      state.ResumeTiming();
    }
    world.Frame();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["walks"] = static_cast<double>(walks);
  // Simulated seconds per second of this benchmark: the yardstick is real
  // time (1x) and the simulator's goal for whole fresh walks (50,000x).
  state.counters["xRealTime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightFrames);

void BM_FightWalks(benchmark::State& state) {
  World world;
  int64_t frames = 0;
  for (auto _ : state) {
    while (!FightingService::isEndFighting()) {
      world.Frame();
      ++frames;
    }
    state.PauseTiming();
    world.Reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["framesPerWalk"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_FightWalks)->Unit(benchmark::kMillisecond);

// The fixed cost of a fresh walk: a new store, a restart (every service built
// again from the store, the tables kept), a new player and the walk's start.
void BM_FreshWalkSetUp(benchmark::State& state) {
  World world;
  for (auto _ : state) world.Reset();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FreshWalkSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace

// bench_FightBench [--data PATH] [benchmark options]: PATH is a data folder
// other than the game's own (for example a copy that does not change while
// it runs).
int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--data" && i + 1 < argc) {
      Engine::Resources::SetDataRoot(argv[++i]);
      continue;
    }
    args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
