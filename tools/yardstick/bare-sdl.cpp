// The bare SDL yardsticks the game's window is measured against:
//   bare-sdl first-frame [--software]
//                          a window and renderer like the game's (540 x 960,
//                          resizable, high-DPI, accelerated with vsync where
//                          there is one, SDL_RENDER_DRIVER choosing as it
//                          does for the game), one cleared frame presented,
//                          exit. --software makes SDL's software renderer on
//                          a plain window surface, as the game does where
//                          OpenGL draws in software.
//   bare-sdl idle SECONDS  the same window, then SDL_WaitEvent until SECONDS
//                          have passed (a timer event ends the wait) or the
//                          window closes
// The first frame's line gives the wall clock too, so that a script can time
// it from the moment it ran the program, as it does the game.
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
  const bool software = argc >= 3 && !idle && std::strcmp(argv[2], "--software") == 0;
  if (argc < 2 || (!idle && std::strcmp(argv[1], "first-frame") != 0) || (!idle && argc >= 3 && !software)) {
    std::fprintf(stderr, "usage: bare-sdl first-frame [--software] | idle SECONDS\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "bare-sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window && !software
                               ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                               : nullptr;
  if (window && !renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    std::fprintf(stderr, "bare-sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 24, 28, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fprintf(stderr, "bare-sdl: first frame shown %.1f ms after the program started (wall clock %.6f s)\n",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count(),
               std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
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
