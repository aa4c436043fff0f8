#pragma once
// The audio device on SDL2_mixer: each voice plays on a mixer channel of its
// own (channels are added as voices need them), with the clip's file decoded
// once and kept. Without a sound device (as on a build machine) every call
// goes to the headless device, which plays nothing and keeps time for
// is-playing: the game runs the same, silently. A clip whose file is missing
// or cannot be decoded is logged once and plays silently the same way.
//
// A large file (music) is decoded on a worker thread, so that starting it
// never holds up a frame: its voice counts as playing at once and is heard
// from the first Pump after the decoding ends.
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Backend/Headless/HeadlessAudioDevice.h"

namespace Engine::Sdl {

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  VoiceId Play(const AudioClip& clip, bool loop, float volume, std::string_view source) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsPlaying(VoiceId voice) const override;

  // Whether sound reaches a device.
  bool Audible() const { return open_; }
  // Restarts voices that were told to loop after their clip had started once
  // (the mixer cannot change the repeat count of a playing channel). The
  // backend calls it every frame.
  void Pump();

  int Channels() const { return channels_; }
  size_t ClipsDecoded() const { return chunks_.size(); }
  // Files of at least this many bytes are decoded on a worker thread.
  static constexpr uintmax_t kBackgroundDecodeBytes = 256 * 1024;

 private:
  struct Voice {
    int channel = -1;  // -1: a silent voice of `silent_`; kWaiting: its clip is being decoded
    VoiceId silentId = 0;
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
    bool stopped = false;
    Uint64 started = 0;  // SDL ticks
    // While waiting for its clip: what it plays, and how, once decoded.
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    std::string source;
  };
  static constexpr int kWaiting = -2;
  // Starts `chunk` on a free channel for voice `id`; false when none can be had.
  bool StartOnChannel(VoiceId id, Voice& v, Mix_Chunk* chunk, const std::string& path);
  // Takes the clips whose decoding ended and starts the voices that waited for them.
  void CollectDecoded();
  Mix_Chunk* Chunk(const AudioClip& clip);
  VoiceId AddSilent(const AudioClip& clip, bool loop, float volume, std::string_view source);
  bool OwnsChannel(VoiceId id, const Voice& v) const;
  Uint32 ChunkMilliseconds(const Mix_Chunk* chunk) const;
  void Forget();

  bool open_ = false;
  int channels_ = 0;
  int frequency_ = 0, outputChannels_ = 0, bytesPerSample_ = 2;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; nothing for a file that failed
  // By file: the decoded clip, or nothing and the reason.
  std::unordered_map<std::string, std::future<std::pair<Mix_Chunk*, std::string>>> decoding_;
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;
  HeadlessAudioDevice silent_;
  VoiceId next_ = 1;
};

}  // namespace Engine::Sdl
