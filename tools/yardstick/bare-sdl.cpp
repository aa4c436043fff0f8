// The bare SDL yardsticks the game's window is measured against:
//   bare-sdl first-frame   a window and renderer like the game's (540 x 960,
//                          resizable, high-DPI, accelerated with vsync where
//                          there is one), one cleared frame presented, exit
//   bare-sdl idle SECONDS  the same window, then SDL_WaitEvent until SECONDS
//                          have passed (a timer event ends the wait) or the
//                          window closes
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// About when the program started (static objects are made before main).
const auto kProgramStart = std::chrono::steady_clock::now();

Uint32 Quit(Uint32, void*) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool idle = argc >= 2 && std::strcmp(argv[1], "idle") == 0;
  if (argc < 2 || (!idle && std::strcmp(argv[1], "first-frame") != 0)) {
    std::fprintf(stderr, "usage: bare-sdl first-frame | idle SECONDS\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "bare-sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bare-sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 24, 28, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fprintf(stderr, "bare-sdl: first frame shown %.1f ms after the program started\n",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count());
  if (idle) {
    const double seconds = argc >= 3 ? std::atof(argv[2]) : 20;
    SDL_AddTimer(static_cast<Uint32>(seconds * 1000), Quit, nullptr);
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
