// A frame of the widget gallery at 540 x 960 and 1080 x 1920, drawn by SDL's
// software renderer into a picture of that size (no display needed):
//   GalleryFrameUnchanged  the frame loop's frame, and the comparison that
//                          finds it draws what is on screen (nothing drawn)
//   GalleryFrameChanged    a label changes every frame: the frame and its drawing
//   BareSdlSameList        the yardstick: bare SDL draws the gallery's own
//                          draw list as textured quads (one stretched white
//                          texture per image, one ready texture per text run)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // One white texture stretched and tinted per image.
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  SDL_Texture* plain = SDL_CreateTextureFromSurface(renderer, white);
  SDL_FreeSurface(white);
  SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_BLEND);
  struct Quad {
    SDL_Texture* texture;
    SDL_Rect rect;
    SDL_Color color;
  };
  std::vector<Quad> quads;
  std::vector<SDL_Texture*> owned;
  auto flip = [h](const Engine::Rect& r) {
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(h - r.y - r.height), static_cast<int>(r.width),
                    static_cast<int>(r.height)};
  };
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
  for (const Engine::DrawCommand& command : list.commands) {
    if (const auto* image = std::get_if<Engine::DrawImage>(&command)) {
      quads.push_back({plain,
                       flip(image->rect),
                       {byte(image->color.r), byte(image->color.g), byte(image->color.b), byte(image->color.a)}});
    } else if (const auto* text = std::get_if<Engine::DrawText>(&command)) {
      // A ready texture the size of each run, as a glyph cache would hold it.
      for (const Engine::DrawTextLine& line : text->lines)
        for (const Engine::DrawTextRun& run : line.runs) {
          const int rw = std::max(1, static_cast<int>(run.width)), rh = std::max(1, static_cast<int>(line.rect.height));
          SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 32, SDL_PIXELFORMAT_RGBA32);
          SDL_FillRect(glyphs, nullptr, SDL_MapRGBA(glyphs->format, 255, 255, 255, 160));
          SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, glyphs);
          SDL_FreeSurface(glyphs);
          SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
          owned.push_back(texture);
          Engine::Rect box{run.x, line.rect.y, static_cast<float>(rw), static_cast<float>(rh)};
          quads.push_back({texture, flip(box), {byte(run.color.r), byte(run.color.g), byte(run.color.b), 255}});
        }
    }
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, byte(list.clearColor.r), byte(list.clearColor.g), byte(list.clearColor.b), 255);
    SDL_RenderClear(renderer);
    for (const Quad& q : quads) {
      SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
      SDL_SetTextureAlphaMod(q.texture, q.color.a);
      SDL_RenderCopy(renderer, q.texture, nullptr, &q.rect);
    }
    SDL_RenderFlush(renderer);
  }
  state.counters["quads"] = static_cast<double>(quads.size());
  for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
  SDL_DestroyTexture(plain);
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
