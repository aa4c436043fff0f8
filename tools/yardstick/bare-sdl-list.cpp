// The bare SDL yardstick of a fight in the window:
//   bare-sdl-list SAVE MAP SPEED SECONDS
// makes the draw list the game draws during a walk on road MAP watched at
// SPEED (the save SAVE, a copy it may write to, played on the offscreen
// backend at 540 x 960 until the walk has numbers, bars and effects on the
// screen), then opens a window like the game's on SDL's software renderer and
// draws that list with bare SDL calls (bench/sdl/BareSdlList.h) and presents
// it 60 times a second for SECONDS, as a careful program drawing the same
// picture at the game's rate would.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Store/Store.h"
#include "Scene/Game/GameScene.h"
#include "Scene/Game/WatchedWalk.h"
#include "sdl/BareSdlList.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

Engine::DrawList FightList(const std::string& save, int map, int speed) {
  Engine::Sdl::OffscreenBackend backend(kWidth, kHeight);
  Engine::Store::SetCurrent(Engine::OpenSqliteStore(save));
  Engine::Scene scene;
  Tolvane::Game::BuildGameScene(scene);
  Engine::FrameLoop loop(scene, backend);
  loop.RunFrame(1.0 / 60);
  Tolvane::Game::StartWatchedWalk(map, speed);
  for (int i = 0; i < 240; ++i) loop.RunFrame(1.0 / 60);
  return backend.LastFrame();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: bare-sdl-list SAVE MAP SPEED SECONDS\n");
    return 2;
  }
  Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
  Engine::DrawList list;
  try {
    list = FightList(argv[1], std::atoi(argv[2]), std::atoi(argv[3]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bare-sdl-list: %s\n", e.what());
    return 1;
  }
  const double seconds = std::atof(argv[4]);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare-sdl-list: %s\n", SDL_GetError());
    return 1;
  }
  int pixels = kWidth, h = 0;
  SDL_GetRendererOutputSize(renderer, &pixels, &h);
  std::fprintf(stderr, "bare-sdl-list: %zu commands\n", list.commands.size());
  {
    Bench::BareSdlList bare(renderer, list,
                            static_cast<float>(pixels) / (list.screenWidth > 0 ? list.screenWidth : kWidth));
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 frame = frequency / 60;
    Uint64 next = start;
    bool quit = false;
    while (!quit && static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < seconds) {
      SDL_Event e;
      while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) quit = true;
      bare.Draw();
      SDL_RenderPresent(renderer);
      next += frame;
      const Uint64 now = SDL_GetPerformanceCounter();
      if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
