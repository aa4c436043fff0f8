#pragma once
// AudioDevice: where sources play. The SDL backend mixes real sound; the
// headless device (the default until a platform sets one) records the calls
// and keeps time for is-playing.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

using VoiceId = uint64_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts `clip` from its beginning on a new voice; 0 when nothing can play.
  // `source` names the source (its object's path) for logs and tests.
  virtual VoiceId Play(const AudioClip& clip, bool loop, float volume, std::string_view source) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // A voice plays until stopped, or until the end of its clip unless it loops.
  virtual bool IsPlaying(VoiceId voice) const = 0;

  static AudioDevice& Current();
  // Nothing restores the headless device.
  static void SetCurrent(std::shared_ptr<AudioDevice> device);
};

}  // namespace Engine
