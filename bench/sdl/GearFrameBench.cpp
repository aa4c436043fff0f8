// The gear page of the game scene with a pack of 85 or 5,000 items, at
// 540 x 960 on SDL's software renderer, beside bare SDL drawing the same
// visible list:
//   GearFrame/N         a frame of the open page and its drawing
//   GearScroll/5000     the same while the list scrolls (a wheel step a frame)
//   GearIdleSecond/N    what one second of an idle page costs the frame loop:
//                       the frames it runs after a heartbeat's sleep (the
//                       clock's largest steps, the last one presented and
//                       found unchanged); its time over one second is the
//                       share of a core an idle page costs
//   GearOpen/N          from the lobby to the gear page's first frame, drawn
//   LobbyFirstFrame/N   the save opened, the game scene built, its first
//                       frame (the lobby) laid out and drawn
//   BareSdlSameList     the yardstick: the draw list of GearFrame/5000 drawn
//                       with bare SDL calls (textures made once)
// Goals: GearFrame/5000 at most 1.2 x GearFrame/85 and 1.5 x BareSdlSameList;
// GearScroll/5000 at most 8 ms; GearIdleSecond/5000 at most 5 ms (0.5 %);
// LobbyFirstFrame/5000 at most 1.1 x LobbyFirstFrame/85.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "../BenchSaves.h"
#include "BareSdlList.h"
#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Backend/Sdl/SameFrame.h"
#include "Engine/Backend/Sdl/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/ScrollRect.h"
#include "Scene/Game/GameScene.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kFrame = 1.0 / 60;

// A save file of a named player holding `items` unequipped items of every
// kind and level, written once per size.
const std::string& SaveWith(int items) {
  static Bench::TempFolder folder("gear-bench");
  static std::map<int, std::string> saves;
  auto [it, fresh] = saves.emplace(items, folder.File(("save" + std::to_string(items) + ".db").c_str()));
  if (!fresh) return it->second;
  Engine::Runtime::Restart();
  Engine::Store::SetCurrent(Engine::OpenSqliteStore(it->second));
  Vexlo::VxRand::Seed(1);
  Tolvane::PlayerService::EditName("Ayla");
  Tolvane::EquipService::Init();
  std::vector<int64_t> ids;
  for (const auto& row : Tolvane::TableManager::item().Rows())
    if (row->itemId / 100000 != 7) ids.push_back(row->itemId);  // not the ammunition
  for (int i = 0; i < items; ++i) {
    auto item = Tolvane::ItemService::Add(ids[static_cast<size_t>(i * 7) % ids.size()], false);
    item->itemLv = 1 + (i * 13) % 40;
    Tolvane::ItemService::Update(item->itemUid, item);
  }
  Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  Engine::Runtime::Restart();
  return it->second;
}

// The game scene on the offscreen backend over a save with `items` items.
struct GameOn {
  Engine::Sdl::OffscreenBackend backend{kWidth, kHeight};
  std::unique_ptr<Engine::Scene> scene;
  std::unique_ptr<Engine::FrameLoop> loop;

  explicit GameOn(int items) {
    const std::string& save = SaveWith(items);
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(Engine::OpenSqliteStore(save));
    scene = std::make_unique<Engine::Scene>();
    Tolvane::Game::BuildGameScene(*scene);
    loop = std::make_unique<Engine::FrameLoop>(*scene, backend);
    loop->RunFrame(kFrame);
  }
  ~GameOn() {
    loop.reset();
    scene.reset();
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  }
  void Frame() {
    loop->RunFrame(kFrame);
    backend.DrawLastFrame();
  }
  void OpenGear() {
    Vexlo::VxPage::NextPage(Tolvane::PageName::PageEquip);
    for (int i = 0; i < 10; ++i) Frame();
  }
  Engine::ScrollRect& List() { return *scene->Find("EquipPage/ItemMenu")->GetComponent<Engine::ScrollRect>(); }
};

void GearFrame(benchmark::State& state) {
  GameOn game(static_cast<int>(state.range(0)));
  game.OpenGear();
  for (auto _ : state) game.Frame();
  state.counters["commands"] = static_cast<double>(game.backend.LastFrame().commands.size());
}
BENCHMARK(GearFrame)->Arg(85)->Arg(5000)->Unit(benchmark::kMicrosecond);

void GearScroll(benchmark::State& state) {
  GameOn game(static_cast<int>(state.range(0)));
  game.OpenGear();
  Engine::ScrollRect& list = game.List();
  float position = 1;
  for (auto _ : state) {
    // About a wheel step a frame, down and back up again.
    position -= 0.0005f;
    if (position < 0) position = 1;
    list.SetVerticalNormalizedPosition(position);
    game.Frame();
  }
  state.counters["commands"] = static_cast<double>(game.backend.LastFrame().commands.size());
}
BENCHMARK(GearScroll)->Arg(5000)->Unit(benchmark::kMicrosecond);

void GearIdleSecond(benchmark::State& state) {
  GameOn game(static_cast<int>(state.range(0)));
  game.OpenGear();
  Engine::DrawList shown = game.backend.LastFrame();
  const double step = Engine::Time::MaximumDeltaTime();
  for (auto _ : state) {
    for (double owed = 1.0; owed > 1e-9; owed -= step) game.loop->RunFrame(std::min(step, owed));
    if (!Engine::Sdl::SameFrame(game.backend.LastFrame(), shown)) {
      shown = game.backend.LastFrame();
      game.backend.DrawLastFrame();
    }
  }
}
BENCHMARK(GearIdleSecond)->Arg(85)->Arg(5000)->Unit(benchmark::kMicrosecond);

void GearOpen(benchmark::State& state) {
  GameOn game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Vexlo::VxPage::NextPage(Tolvane::PageName::PageEquip);
    game.Frame();
    state.PauseTiming();
    Vexlo::VxPage::BackPage();
    for (int i = 0; i < 3; ++i) game.loop->RunFrame(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(GearOpen)->Arg(85)->Arg(5000)->Unit(benchmark::kMicrosecond);

void LobbyFirstFrame(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  SaveWith(items);
  for (auto _ : state) {
    auto game = std::make_unique<GameOn>(items);
    game->backend.DrawLastFrame();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LobbyFirstFrame)->Arg(85)->Arg(5000)->Unit(benchmark::kMillisecond);

void BareSdlSameList(benchmark::State& state) {
  static const Engine::DrawList list = [] {
    GameOn game(5000);
    game.OpenGear();
    return game.backend.LastFrame();
  }();
  static Bench::BareSdlList bare(list, kWidth, kHeight);
  for (auto _ : state) bare.Draw();
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BareSdlSameList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  Engine::Sdl::UseHeadlessDrivers();
  Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
