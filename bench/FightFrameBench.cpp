// One frame of the fight page in the window's drawing, at 540 x 960 on SDL's
// software renderer, against the same picture drawn with bare SDL calls.
//
//  - FightFrame: a whole frame of the game scene during a walk (the fixed
//    steps, the fight service, the panels, layout, the draw list) and its
//    drawing by the engine's renderer.
//  - BareSdlSameList: the draw list of one such frame, drawn the way a careful
//    hand-written SDL program would (sdl/BareSdlList.h): textures made once
//    (pictures loaded, each text run rendered by SDL_ttf once), then every
//    frame a clear, the fills and copies with their clip rectangles.
// FightFrame is measured beside BareSdlSameList. FightFrameSceneOnly,
// EngineDrawSameList and EngineDrawImagesOnly split FightFrame into the
// scene's frame, the engine's drawing, and that drawing without the texts;
// EngineDrawSameList and BareSdlSameList draw one and the same list.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "Engine/Backend/Sdl/DrawListRenderer.h"
#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/Scrollbar.h"
#include "Scene/Fight/FightingPage.h"
#include "Scene/Game/GameScene.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"
#include "sdl/BareSdlList.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kFrame = 1.0 / 60;

// The game scene on the offscreen backend, a walk of 100 km under way.
struct FightScene {
  Engine::Sdl::OffscreenBackend backend{kWidth, kHeight};
  std::unique_ptr<Engine::Scene> scene;
  std::unique_ptr<Engine::FrameLoop> loop;

  FightScene() {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
    Vexlo::VxRand::Seed(1);
    Tolvane::PlayerService::EditName("Ayla");
    scene = std::make_unique<Engine::Scene>();
    Tolvane::Game::BuildGameScene(*scene);
    loop = std::make_unique<Engine::FrameLoop>(*scene, backend);
    loop->RunFrame(kFrame);
    Tolvane::FightingService::SetKmMax(100);
    Vexlo::VxPage::NextPage("FightingPage");
    for (int i = 0; i < 90; ++i) loop->RunFrame(kFrame);  // numbers, bars and log lines on the screen
  }
  // Keeps the walk going: a walk that ended starts again.
  void Frame() {
    if (Tolvane::FightingService::isEndFighting()) {
      Vexlo::VxPage::NextPage("MapPage");
      Vexlo::VxPage::NextPage("FightingPage");
    }
    loop->RunFrame(kFrame);
    backend.DrawLastFrame();
  }
};

FightScene& Fight() {
  static FightScene scene;
  return scene;
}

void FightFrame(benchmark::State& state) {
  FightScene& f = Fight();
  for (auto _ : state) f.Frame();
  state.counters["commands"] = static_cast<double>(f.backend.LastFrame().commands.size());
}
BENCHMARK(FightFrame)->Unit(benchmark::kMicrosecond);

// The two halves of FightFrame: the scene's frame without drawing, and the
// engine's drawing of one fixed list.
void FightFrameSceneOnly(benchmark::State& state) {
  FightScene& f = Fight();
  for (auto _ : state) {
    if (Tolvane::FightingService::isEndFighting()) {
      Vexlo::VxPage::NextPage("MapPage");
      Vexlo::VxPage::NextPage("FightingPage");
    }
    f.loop->RunFrame(kFrame);
  }
}
BENCHMARK(FightFrameSceneOnly)->Unit(benchmark::kMicrosecond);

// The same at battle speed 4x: four times the walk's game time and the
// panels' steps in each frame (it must stay far below a frame's 16.7 ms).
void FightFrameSceneOnlyAt4x(benchmark::State& state) {
  FightScene& f = Fight();
  Tolvane::BattleSpeed::SetSpeed(4);
  for (auto _ : state) {
    if (Tolvane::FightingService::isEndFighting()) {
      Vexlo::VxPage::NextPage("MapPage");
      Vexlo::VxPage::NextPage("FightingPage");
    }
    f.loop->RunFrame(kFrame);
  }
  Tolvane::BattleSpeed::SetSpeed(1);
}
BENCHMARK(FightFrameSceneOnlyAt4x)->Unit(benchmark::kMicrosecond);

// The one list both drawings below are measured on: a frame of the walk.
const Engine::DrawList& SameList() {
  static const Engine::DrawList list = [] {
    FightScene& f = Fight();
    f.Frame();
    return f.backend.LastFrame();
  }();
  return list;
}

void EngineDrawSameList(benchmark::State& state) {
  Engine::Sdl::OffscreenTarget target(kWidth, kHeight);
  Engine::Sdl::DrawListRenderer renderer(target.Renderer(), Engine::Sdl::SharedFontStack());
  for (auto _ : state) renderer.Render(SameList(), 1);
  state.counters["commands"] = static_cast<double>(SameList().commands.size());
}
BENCHMARK(EngineDrawSameList)->Unit(benchmark::kMicrosecond);

void EngineDrawImagesOnly(benchmark::State& state) {
  Engine::DrawList list = SameList();
  std::erase_if(list.commands,
                [](const Engine::DrawCommand& c) { return std::holds_alternative<Engine::DrawText>(c); });
  Engine::Sdl::OffscreenTarget target(kWidth, kHeight);
  Engine::Sdl::DrawListRenderer renderer(target.Renderer(), Engine::Sdl::SharedFontStack());
  for (auto _ : state) renderer.Render(list, 1);
}
BENCHMARK(EngineDrawImagesOnly)->Unit(benchmark::kMicrosecond);

// ---- the same list with bare SDL ----

void BareSdlSameList(benchmark::State& state) {
  Engine::Sdl::OffscreenTarget target(kWidth, kHeight);
  Bench::BareSdlList bare(target.Renderer(), SameList());
  for (auto _ : state) bare.Draw();
  state.counters["commands"] = static_cast<double>(SameList().commands.size());
}
BENCHMARK(BareSdlSameList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
