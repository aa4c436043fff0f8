/*
 * Gives each started sound a voice id and keeps the voice in one of three states, told by its
 * channel: a mixer channel (0 or more), silent (-1) or waiting for a decode (kWaiting). Play
 * chooses the state, CollectDecoded moves waiting voices on, and the other calls look the voice up
 * and act by its state. chunks_ holds what each file decoded to, and channelOwner_ tells which
 * voice last started on a channel. Pump must be called regularly, because waiting voices start and
 * ended loops restart only there.
 */
#include "Engine/Backend/Sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "Engine/Backend/Sdl/MixerLibrary.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Wake.h"

namespace Engine::Sdl {
namespace {
constexpr int kFirstChannels = 16;
// SDL_mixer's full volume is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

// Each early return leaves open_ false, which sends every later Play to the silent device.
SdlAudioDevice::SdlAudioDevice() {
  if (!Mixer().Loaded()) {
    Log::Info(Format("Audio: no sound ({0}); sound is off", Mixer().error));
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(Format("Audio: no sound device ({0}); sound is off", SDL_GetError()));
    return;
  }
  Mixer().Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The audio subsystem is left running: stopping it joins a device thread
    // that sleeps 100 ms at a time, which would delay the first frame. The
    // program's exit stops it.
    Log::Info(Format("Audio: no sound device ({0}); sound is off", Mix_GetError()));
    Mixer().Quit();
    return;
  }
  open_ = true;
  Uint16 format = 0;
  Mixer().QuerySpec(&frequency_, &format, &outputChannels_);
  // The low byte of an SDL audio format is its sample size in bits: 16 gives 2 bytes.
  bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
  channels_ = Mixer().AllocateChannels(kFirstChannels);
  channelOwner_.assign(channels_, 0);
}

// The order matters: get() waits for decodes still running, then all channels halt (-1) before the
// chunks they read are freed, and the mixer closes last.
SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  for (auto& [file, decoding] : decoding_)
    if (Mix_Chunk* chunk = decoding.get().first) Mixer().FreeChunk(chunk);
  Mixer().HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mixer().FreeChunk(chunk);
  Mixer().CloseAudio();
  Mixer().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
  const std::string& file = clip.File();
  // A clip without a file gets a key of its own, so its failure is remembered too and the warning
  // below comes once.
  const std::string key = file.empty() ? "?" + clip.Path() : file;
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = file.empty() ? nullptr : Mixer().LoadFile(file);
  if (!chunk)
    Log::Warning(Format("Audio: cannot load clip \"{0}\" ({1}): {2}; it plays silently", clip.Path(),
                        file.empty() ? std::string("no file") : file, file.empty() ? "not found" : Mix_GetError()));
  chunks_.emplace(key, chunk);
  return chunk;
}

// The silent device numbers its voices itself, so its id is kept inside a voice with an id from
// next_; otherwise ids from the two sources could collide.
VoiceId SdlAudioDevice::AddSilent(const AudioClip& clip, bool loop, float volume, std::string_view source) {
  const VoiceId silent = silent_.Play(clip, loop, volume, source);
  if (!silent) return 0;
  const VoiceId id = next_++;
  Voice v;
  v.silentId = silent;
  v.loop = loop;
  v.volume = volume;
  voices_[id] = std::move(v);
  return id;
}

Uint32 SdlAudioDevice::ChunkMilliseconds(const Mix_Chunk* chunk) const {
  // At 44100 Hz, 2 channels and 2 bytes per sample this is 176400 bytes a second, so a chunk of
  // 352800 bytes lasts 2000 ms.
  const double bytesPerSecond = static_cast<double>(frequency_) * outputChannels_ * bytesPerSample_;
  return bytesPerSecond > 0 ? static_cast<Uint32>(chunk->alen / bytesPerSecond * 1000) : 0;
}

// A channel whose sound has ended is given to later voices, while the old voice still holds its
// number. This check keeps a call with the old id from touching the newer sound.
bool SdlAudioDevice::OwnsChannel(VoiceId id, const Voice& v) const {
  return v.channel >= 0 && v.channel < static_cast<int>(channelOwner_.size()) && channelOwner_[v.channel] == id;
}

void SdlAudioDevice::Forget() {
  // Voices whose sound is over and that nobody can restart are dropped now and then.
  if (voices_.size() < 512) return;
  // Looping and waiting voices count as playing and stay. An erased id is simply unknown
  // afterwards, and the other calls ignore it.
  for (auto it = voices_.begin(); it != voices_.end();) it = IsPlaying(it->first) ? std::next(it) : voices_.erase(it);
}

// Returns 0, which is no voice, for an empty clip or when no channel can be had. A file of 300000
// bytes not yet decoded goes to a worker, one of 100000 is decoded right here.
VoiceId SdlAudioDevice::Play(const AudioClip& clip, bool loop, float volume, std::string_view source) {
  if (!clip) return 0;
  Forget();
  if (!open_) return AddSilent(clip, loop, volume, source);
  const std::string& file = clip.File();
  if (!file.empty() && !chunks_.count(file)) {
    std::error_code ec;
    const uintmax_t bytes = std::filesystem::file_size(file, ec);
    // A file already being decoded takes another waiting voice instead of a second decode. If the
    // size cannot be read, Chunk below tries the file and logs the failure.
    if (decoding_.count(file) || (!ec && bytes >= kBackgroundDecodeBytes)) {
      if (!decoding_.count(file))
        decoding_.emplace(file, std::async(std::launch::async, [file] {
                            Mix_Chunk* chunk = Mixer().LoadFile(file);
                            // SDL keeps its error text per thread, so the reason must be read on
                            // the worker and carried back with the result.
                            return std::make_pair(chunk, chunk ? std::string() : std::string(Mix_GetError()));
                          }));
      const VoiceId id = next_++;
      Voice v;
      v.channel = kWaiting;
      v.loop = loop;
      v.clip = std::make_shared<AudioClip>(clip);
      v.volume = volume;
      v.source = std::string(source);
      voices_[id] = std::move(v);
      return id;
    }
  }
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return AddSilent(clip, loop, volume, source);
  const VoiceId id = next_++;
  Voice v;
  v.loop = loop;
  v.volume = volume;
  if (!StartOnChannel(id, v, chunk, clip.Path())) return 0;
  voices_[id] = std::move(v);
  return id;
}

bool SdlAudioDevice::StartOnChannel(VoiceId id, Voice& v, Mix_Chunk* chunk, const std::string& path) {
  // Channel -1 asks for any free one; a repeat count of -1 plays without end, 0 plays once.
  int channel = Mixer().Play(-1, chunk, v.loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: add more.
    channels_ = Mixer().AllocateChannels(channels_ * 2);
    // New channels start with owner 0, which matches no voice because ids begin at 1.
    channelOwner_.resize(channels_, 0);
    channel = Mixer().Play(-1, chunk, v.loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Warning(Format("Audio: cannot play \"{0}\": {1}", path, Mix_GetError()));
    return false;
  }
  Mixer().Volume(channel, MixVolume(v.volume));
  channelOwner_[channel] = id;
  v.channel = channel;
  v.chunk = chunk;
  v.started = SDL_GetTicks64();
  return true;
}

// Works in two passes: finished decodes move to chunks_, a null for a failed one, then the voices
// waiting for those files start.
void SdlAudioDevice::CollectDecoded() {
  if (decoding_.empty()) return;
  for (auto it = decoding_.begin(); it != decoding_.end();) {
    // A zero timeout only asks whether the result is there, so the frame is not held up.
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    auto [chunk, why] = it->second.get();
    if (!chunk) Log::Warning(Format("Audio: cannot load clip file {0}: {1}; it plays silently", it->first, why));
    chunks_.emplace(it->first, chunk);
    it = decoding_.erase(it);
  }
  for (auto& [id, v] : voices_) {
    if (v.channel != kWaiting || v.stopped) continue;
    auto held = chunks_.find(v.clip->File());
    if (held == chunks_.end()) continue;
    // Copied because the reset below may free the clip, while its path and the silent fallback
    // still need it.
    const AudioClip clip = *v.clip;
    v.clip.reset();
    if (!held->second || !StartOnChannel(id, v, held->second, clip.Path())) {
      // The voice keeps its id but turns silent, so IsPlaying still keeps time for it.
      v.channel = -1;
      v.silentId = silent_.Play(clip, v.loop, v.volume, v.source);
    }
  }
}

void SdlAudioDevice::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  v.stopped = true;
  // kWaiting is below 0 as well, so this test has to come before the one for silent voices.
  if (v.channel == kWaiting) return;  // it will never start
  if (v.channel < 0) {
    silent_.Stop(v.silentId);
  } else if (OwnsChannel(voice, v)) {
    Mixer().HaltChannel(v.channel);
    channelOwner_[v.channel] = 0;
  }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  // Stored in every state, because a waiting voice starts with this volume once its clip is
  // decoded.
  v.volume = volume;
  if (v.channel == kWaiting) return;
  if (v.channel < 0)
    silent_.SetVolume(v.silentId, volume);
  else if (OwnsChannel(voice, v))
    Mixer().Volume(v.channel, MixVolume(volume));
}

void SdlAudioDevice::SetLoop(VoiceId voice, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  if (v.loop == loop) return;
  v.loop = loop;
  if (v.channel == kWaiting) return;
  if (v.channel < 0) {
    silent_.SetLoop(v.silentId, loop);
    return;
  }
  if (!OwnsChannel(voice, v) || !Mixer().Playing(v.channel)) return;
  if (!loop) {
    // Let the repetition now playing finish, then stop.
    const Uint32 length = ChunkMilliseconds(v.chunk);
    if (length > 0) {
      // For a 2000 ms clip started 5000 ms ago, 5000 % 2000 is 1000, so the channel expires in
      // 1000 ms, at the end of the current repetition.
      const Uint64 elapsed = SDL_GetTicks64() - v.started;
      Mixer().ExpireChannel(v.channel, static_cast<int>(length - elapsed % length));
    }
  }
  // Turned on: Pump restarts the clip when this play of it ends.
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return false;
  const Voice& v = it->second;
  if (v.channel == kWaiting) return true;  // heard once its clip is decoded
  if (v.channel < 0) return silent_.IsPlaying(v.silentId);
  if (!OwnsChannel(voice, v)) return false;
  return Mixer().Playing(v.channel) != 0 || v.loop;  // a loop between its end and Pump's restart still plays
}

void SdlAudioDevice::Pump() {
  if (!open_) return;
  CollectDecoded();
  if (!decoding_.empty()) Wake::FrameIn(0.05);  // look again soon for what is being decoded
  const Uint64 now = SDL_GetTicks64();
  for (auto& [id, v] : voices_) {
    // Leaves out silent and waiting voices, whose channels are negative, and those whose channel
    // has passed to another voice.
    if (v.channel < 0 || v.stopped || !OwnsChannel(id, v)) continue;
    if (Mixer().Playing(v.channel)) {
      // An idle window wakes when a sound ends: what waits for it hears of it in time.
      if (!v.loop && v.chunk) {
        const Uint64 end = v.started + ChunkMilliseconds(v.chunk);
        // A sound still playing past its computed end asks for a frame at once rather than for a
        // negative delay.
        Wake::FrameIn(end > now ? static_cast<double>(end - now) / 1000.0 : 0.0);
      }
      continue;
    }
    if (!v.loop) continue;
    // The restart repeats without end (-1), so the mixer carries the loop from here; `started` is
    // reset because SetLoop measures the current repetition from it.
    Mixer().Play(v.channel, v.chunk, -1);
    v.started = now;
  }
}

}  // namespace Engine::Sdl
