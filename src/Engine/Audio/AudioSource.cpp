/*
 * Drives one tracked voice on the current audio device from the component's clip, loop flag and
 * volume. voice_ ties the calls together: Play stores the id, the setters forward to it while it
 * is nonzero, and Stop clears it. A voice that ran out by itself keeps its id until the next Play
 * or Stop.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace Engine {

// voice_ is left at 0: with a copied id, stopping one source would silence the other.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetClip(AudioClip clip) {
  // Setting the same clip again returns before Stop, so the sound goes on uninterrupted.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) AudioDevice::Current().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) AudioDevice::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!clip_) return;
  AudioDevice& device = AudioDevice::Current();
  if (voice_) device.Stop(voice_);
  voice_ = device.Play(clip_, loop_, volume_, gameObject().Path());
}

void AudioSource::Stop() {
  if (!voice_) return;
  AudioDevice::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && AudioDevice::Current().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!clip) return;
  AudioDevice::Current().Play(clip, false, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), gameObject().Path());
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
