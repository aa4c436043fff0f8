#pragma once
// AudioSource: plays a clip on the current audio device. Play starts the
// clip from its beginning (again, if it is playing); the volume (0..1) and
// loop flag apply at once to what is playing. A source stops when it is
// disabled or its object deactivated; PlayOnAwake plays it whenever it is
// enabled (off unless set).
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  AudioClip GetClip() const { return clip_; }
  void SetClip(AudioClip clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  void Play();
  void Stop();
  bool IsPlaying() const;
  // Plays a clip once beside the current one, at the source's volume times
  // `volumeScale`; not counted by IsPlaying and not stopped by Stop.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

  // Copies do not share the playing voice.
  AudioSource() = default;
  AudioSource(const AudioSource& other);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioClip clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool playOnAwake_ = false;
  VoiceId voice_ = 0;
};

}  // namespace Engine
