/*
 * Fills a table of SDL_mixer's functions on the first call to Mixer and hands out that same table
 * ever after.
 */
#include "Engine/Backend/Sdl/MixerLibrary.h"

#include "Engine/Core/SharedLibrary.h"

namespace Engine::Sdl {

const MixerLibrary& Mixer() {
  // A failure is kept as well and not tried again, so callers check Loaded before calling through
  // the table.
  static const MixerLibrary mixer = [] {
    MixerLibrary m;
    const SharedLibrary library("libSDL2_mixer-2.0.so.0", "SDL_mixer");
    if (!library.Loaded()) {
      m.error = library.error();
      return m;
    }
    // The chain stops at the first missing name, leaving the pointers after it null.
    if (!library.Find("Mix_Init", m.Init) || !library.Find("Mix_Quit", m.Quit) ||
        !library.Find("Mix_OpenAudio", m.OpenAudio) || !library.Find("Mix_CloseAudio", m.CloseAudio) ||
        !library.Find("Mix_QuerySpec", m.QuerySpec) || !library.Find("Mix_AllocateChannels", m.AllocateChannels) ||
        !library.Find("Mix_LoadWAV_RW", m.LoadWAV_RW) || !library.Find("Mix_FreeChunk", m.FreeChunk) ||
        !library.Find("Mix_PlayChannelTimed", m.PlayChannelTimed) || !library.Find("Mix_HaltChannel", m.HaltChannel) ||
        !library.Find("Mix_ExpireChannel", m.ExpireChannel) || !library.Find("Mix_Playing", m.Playing) ||
        !library.Find("Mix_Volume", m.Volume))
      m.error = "SDL_mixer lacks a function the game needs";
    return m;
  }();
  return mixer;
}

}  // namespace Engine::Sdl
