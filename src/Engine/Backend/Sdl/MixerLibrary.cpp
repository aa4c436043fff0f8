#include "Engine/Backend/Sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace Engine::Sdl {
namespace {

template <class F>
bool Find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

const MixerLibrary& Mixer() {
  static const MixerLibrary mixer = [] {
    MixerLibrary m;
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      m.error = std::string("SDL_mixer cannot be loaded: ") + (why ? why : "not found");
      return m;
    }
    if (!Find(library, "Mix_Init", m.Init) || !Find(library, "Mix_Quit", m.Quit) ||
        !Find(library, "Mix_OpenAudio", m.OpenAudio) || !Find(library, "Mix_CloseAudio", m.CloseAudio) ||
        !Find(library, "Mix_QuerySpec", m.QuerySpec) || !Find(library, "Mix_AllocateChannels", m.AllocateChannels) ||
        !Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) || !Find(library, "Mix_FreeChunk", m.FreeChunk) ||
        !Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) ||
        !Find(library, "Mix_HaltChannel", m.HaltChannel) || !Find(library, "Mix_ExpireChannel", m.ExpireChannel) ||
        !Find(library, "Mix_Playing", m.Playing) || !Find(library, "Mix_Volume", m.Volume))
      m.error = "SDL_mixer lacks a function the game needs";
    return m;
  }();
  return mixer;
}

}  // namespace Engine::Sdl
