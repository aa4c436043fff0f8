/*
 * Stands in for a sound device by keeping a table of voices and a log of calls, both stamped from
 * the engine's clock. Play adds a voice, the other calls look it up by id and change it, and
 * IsPlaying works out its state from the clock when asked, so nothing has to be updated per frame.
 */
#include "Engine/Backend/Headless/HeadlessAudioDevice.h"

#include "Engine/Core/Time.h"

namespace Engine {

void HeadlessAudioDevice::Record(AudioCall::Kind kind, VoiceId id, const Voice& v) {
  calls_.push_back({kind, id, v.clip, v.source, v.volume, v.loop, Time::FrameCount()});
  // The 10001st entry drops the oldest 5000 and leaves 5001, so PlayedClips may miss the early
  // calls of a long run.
  if (calls_.size() > 10000) calls_.erase(calls_.begin(), calls_.begin() + 5000);
}

VoiceId HeadlessAudioDevice::Play(const AudioClip& clip, bool loop, float volume, std::string_view source) {
  if (!clip) return 0;
  // Ids count up from 1, which keeps 0 free for "no voice".
  const VoiceId id = next_++;
  Voice v{clip.Path(), std::string(source), clip.Length(), loop, volume, Time::UnscaledElapsedTime(), false};
  voices_[id] = v;
  Record(AudioCall::Kind::Play, id, v);
  // Finished one-shot voices are forgotten now and then.
  if (voices_.size() > 256)
    for (auto it = voices_.begin(); it != voices_.end();) it = IsPlaying(it->first) ? std::next(it) : voices_.erase(it);
  return id;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // The voice is only marked, so VolumeOf still answers for it until a later Play sweeps it out.
  it->second.stopped = true;
  Record(AudioCall::Kind::Stop, voice, it->second);
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  Record(AudioCall::Kind::Volume, voice, it->second);
}

void HeadlessAudioDevice::SetLoop(VoiceId voice, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.loop = loop;
  Record(AudioCall::Kind::Loop, voice, it->second);
}

bool HeadlessAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return false;
  const Voice& v = it->second;
  if (v.loop || v.length <= 0) return true;
  // A 2 second clip started at 10.0 plays at 11.9 and has ended at 12.0.
  return Time::UnscaledElapsedTime() - v.start < v.length;
}

std::vector<std::string> HeadlessAudioDevice::PlayedClips() const {
  std::vector<std::string> out;
  for (const AudioCall& c : calls_)
    if (c.kind == AudioCall::Kind::Play) out.push_back(c.clip);
  return out;
}

std::vector<std::string> HeadlessAudioDevice::Playing() const {
  std::vector<std::string> out;
  for (const auto& [id, v] : voices_)
    if (IsPlaying(id)) out.push_back(v.clip);
  return out;
}

float HeadlessAudioDevice::VolumeOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.volume;
}

}  // namespace Engine
