// A frame of the widget gallery at 540 x 960 and 1080 x 1920, drawn by SDL's
// software renderer into a picture of that size (no display needed):
//   GalleryFrameUnchanged  the frame loop's frame, and the comparison that
//                          finds it draws what is on screen (nothing drawn)
//   GalleryFrameChanged    a label changes every frame: the frame and its drawing
//   BareSdlSameList        the yardstick: the gallery's own draw list drawn
//                          with bare SDL calls as a careful program would
//                          (BareSdlList.h): opaque fills with blending off,
//                          the real pictures, one texture per text run
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BareSdlList.h"
#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Backend/Sdl/SameFrame.h"
#include "Engine/Backend/Sdl/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"

namespace {

struct Gallery {
  Engine::Sdl::OffscreenBackend backend;
  Engine::Scene scene;
  std::unique_ptr<Engine::FrameLoop> loop;
  Engine::Text* label = nullptr;
  Gallery(int width, int height) : backend(width, height) {
    Tolvane::Gallery::BuildGallery(scene);
    loop = std::make_unique<Engine::FrameLoop>(scene, backend);
    for (int i = 0; i < 3; ++i) loop->RunFrame(1.0 / 60);
    label = scene.FindComponent<Engine::Text>();
    backend.DrawLastFrame();  // fonts and glyph caches warm
  }
};

void BM_GalleryFrameUnchanged(benchmark::State& state) {
  Gallery g(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Engine::DrawList shown = g.backend.LastFrame();
  for (auto _ : state) {
    g.loop->RunFrame(1.0 / 60);
    if (!Engine::Sdl::SameFrame(g.backend.LastFrame(), shown)) {
      shown = g.backend.LastFrame();
      g.backend.DrawLastFrame();
    }
  }
}
BENCHMARK(BM_GalleryFrameUnchanged)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

void BM_GalleryFrameChanged(benchmark::State& state) {
  Gallery g(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int n = 0;
  for (auto _ : state) {
    if (g.label) g.label->SetText(++n % 2 ? "Widget gallery" : "Widget galler!");
    g.loop->RunFrame(1.0 / 60);
    g.backend.DrawLastFrame();
  }
}
BENCHMARK(BM_GalleryFrameChanged)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

void BM_BareSdlSameList(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Engine::DrawList list;
  {
    Gallery g(w, h);
    list = g.backend.LastFrame();
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    Bench::BareSdlList bare(renderer, list);
    for (auto _ : state) {
      bare.Draw();
      SDL_RenderFlush(renderer);
    }
    state.counters["steps"] = static_cast<double>(bare.Steps());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlSameList)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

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
