#pragma once
// The headless audio device: plays nothing, records every call, and counts
// a voice as playing for its clip's length (when known and not looping) of
// the frame clock's real time, or until stopped.
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

struct AudioCall {
  enum class Kind { Play, Stop, Volume, Loop };
  Kind kind = Kind::Play;
  VoiceId voice = 0;
  std::string clip;    // resource path of the voice's clip
  std::string source;  // the source's object path
  float volume = 1;
  bool loop = false;
  int frame = 0;  // Time::FrameCount() at the call
};

class HeadlessAudioDevice : public AudioDevice {
 public:
  VoiceId Play(const AudioClip& clip, bool loop, float volume, std::string_view source) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsPlaying(VoiceId voice) const override;

  const std::vector<AudioCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // The clips started so far, in order ("Audio/Pay", ...).
  std::vector<std::string> PlayedClips() const;
  // The clip paths of the voices playing now.
  std::vector<std::string> Playing() const;
  float VolumeOf(VoiceId voice) const;

 private:
  struct Voice {
    std::string clip, source;
    float length = 0;
    bool loop = false;
    float volume = 1;
    double start = 0;
    bool stopped = false;
  };
  void Record(AudioCall::Kind kind, VoiceId id, const Voice& v);
  std::map<VoiceId, Voice> voices_;
  std::vector<AudioCall> calls_;
  VoiceId next_ = 1;
};

}  // namespace Engine
