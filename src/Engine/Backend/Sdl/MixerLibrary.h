#pragma once
// SDL_mixer, loaded by dlopen when sound is first started (a start loads it
// ahead on another thread while the display opens): the codec libraries it
// brings (fourteen that nothing else uses) are then not loaded before the
// program's main. Its header is used as it stands; the functions the sound
// device calls are found by name.
#include <SDL_mixer.h>

#include <string>

namespace Engine::Sdl {

struct MixerLibrary {
  std::string error;  // why it could not be loaded; empty when it is
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_ExpireChannel) ExpireChannel = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;

  bool Loaded() const { return error.empty(); }
  Mix_Chunk* LoadFile(const std::string& file) const { return LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1); }
  int Play(int channel, Mix_Chunk* chunk, int loops) const { return PlayChannelTimed(channel, chunk, loops, -1); }
};

// Loaded on the first call (from any thread; the others wait for it).
const MixerLibrary& Mixer();

}  // namespace Engine::Sdl
