#include "Engine/Backend/Sdl/PictureWarmup.h"

#include <SDL_image.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "Engine/Backend/Sdl/SpriteCache.h"
#include "Engine/Core/FileRead.h"

namespace Engine::Sdl::PictureWarmup {
namespace {

struct State {
  std::mutex lock;  // guards the thread's start and end, not its work
  std::thread thread;
  std::unordered_map<std::string, SDL_Surface*> decoded;  // the thread's, until it is joined
  // What the thread waits for once it has decoded: the renderer, or the end.
  std::mutex waitLock;
  std::condition_variable wake;
  std::optional<SDL_RendererInfo> renderer;
  bool stop = false;
};

State& Held() {
  static State state;
  return state;
}

void JoinLocked(State& s) {
  {
    std::lock_guard guard(s.waitLock);
    s.stop = true;
  }
  s.wake.notify_all();
  if (s.thread.joinable()) s.thread.join();
}

// On the thread: each decoded picture in its texture's format, once the
// renderer is known (nothing when the pictures are taken before).
void ConvertWhenTheRendererIsKnown(State& s) {
  SDL_RendererInfo info;
  {
    std::unique_lock wait(s.waitLock);
    s.wake.wait(wait, [&] { return s.renderer.has_value() || s.stop; });
    if (!s.renderer) return;
    info = *s.renderer;
  }
  for (auto& [path, surface] : s.decoded) {
    const Uint32 format = TextureFormatFor(*surface, info);
    if (format == surface->format->format) continue;
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0)) {
      SDL_FreeSurface(surface);
      surface = converted;
    }
  }
}

void FreeLocked(State& s) {
  JoinLocked(s);
  for (auto& [path, surface] : s.decoded) SDL_FreeSurface(surface);
  s.decoded.clear();
}

}  // namespace

void Start(std::vector<std::string> resourcePaths) {
  State& s = Held();
  std::lock_guard guard(s.lock);
  FreeLocked(s);
  if (resourcePaths.size() > kMostPictures) resourcePaths.resize(kMostPictures);
  if (resourcePaths.empty()) return;
  IMG_Init(IMG_INIT_PNG);  // here: the loader's own first set-up is not for threads
  {
    std::lock_guard guard(s.waitLock);
    s.renderer.reset();
    s.stop = false;
  }
  s.thread = std::thread([&s, paths = std::move(resourcePaths)] {
    for (const std::string& path : paths) {
      const std::string file = SpriteCache::FileOf(path);
      std::string why;
      if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0 ||
          !CheckRegularFile(file, kPictureFileMax, why) || s.decoded.count(path))
        continue;
      if (SDL_Surface* surface = IMG_Load(file.c_str())) s.decoded.emplace(path, surface);
    }
    ConvertWhenTheRendererIsKnown(s);
  });
}

void UseRenderer(const SDL_RendererInfo& info) {
  State& s = Held();
  {
    std::lock_guard guard(s.waitLock);
    s.renderer = info;
  }
  s.wake.notify_all();
}

SDL_Surface* Take(const std::string& resourcePath) {
  State& s = Held();
  std::lock_guard guard(s.lock);
  JoinLocked(s);
  const auto it = s.decoded.find(resourcePath);
  if (it == s.decoded.end()) return nullptr;
  SDL_Surface* surface = it->second;
  s.decoded.erase(it);
  return surface;
}

void Clear() {
  State& s = Held();
  std::lock_guard guard(s.lock);
  FreeLocked(s);
}

}  // namespace Engine::Sdl::PictureWarmup
