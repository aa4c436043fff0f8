#pragma once
// VxAudio<M, S>: the game's one audio manager. Background music is chosen by a
// value of the enumeration M, sound effects by a value of S; one music volume
// and one sound volume, each with an on/off flag, live in the stored settings
// record VolumeLocal. Nearly everything is class-wide, so any code plays a
// sound or switches the music by naming a value:
//
//   AudioCtrl::PlayMusic(MusicType::Shop);
//   AudioCtrl::PlaySound(SoundType::Pay);
//
// The manager is a component placed once in the scene with its clips in
// bgmAr and soundAr; at creation it makes one child source per clip ("bgm" or
// "sound" followed by the value's name), music sources looping.
//
// Rules: one music plays at a time, and asking for the music that plays does
// not restart it. A music volume of 0 marks music off but keeps the current
// music running silently; raising the volume from 0 restarts it from its
// beginning. Every volume change and switch is stored at once.
//
// Sections: records, the manager, class-wide state, implementation.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Json/Record.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Common/VolumeLocal.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Vexlo {

class VxScrollbar;

// One clip of the manager, chosen by a value of T.
template <class T>
struct AudioData {
  T type{};
  Engine::AudioClip clip;
};

template <class M, class S>
class VxAudio : public Engine::Component {
 public:
  // ---- scene fields ----
  std::vector<AudioData<M>> bgmAr;
  std::vector<AudioData<S>> soundAr;
  bool isPlayOnAwake = true;  // start the first music when the manager starts

  // ---- settings ----
  static float MusicSize() { return Local().bgm; }
  static float SoundSize() { return Local().sound; }
  static bool IsMusic() { return Local().isBgm && Local().bgm > 0; }
  static bool IsSound() { return Local().isSound && Local().sound > 0; }
  // The loaded settings' volumes, without loading them.
  static float GetMusicVolume() { return St().audioLocal ? St().audioLocal->bgm : 0.0f; }
  static float GetSoundVolume() { return St().audioLocal ? St().audioLocal->sound : 0.0f; }

  // ---- music ----
  static Engine::AudioSource* PlayMusic(M type);
  static void OnPlayMusic(M type) { PlayMusic(type); }
  static Engine::AudioSource* StopMusic(M type);
  static bool IsMusicPlaying(M type);
  static void StopBgm();
  // The music chosen last (none until the first is chosen).
  static Engine::AudioSource* AudioNow() { return St().audioNow.Get(); }

  // ---- sounds ----
  // Plays from the start (a playing sound restarts) when sounds are on.
  static Engine::AudioSource* PlaySound(S type);
  // Plays only when it is not playing already.
  static Engine::AudioSource* TryPlaySound(S type);
  // By member name ("Pay"); a name that is not a member does nothing.
  static void PlaySound(const std::string& typeName);
  static void OnPlaySound(S type) { PlaySound(type); }
  static Engine::AudioSource* StopSound(S type);
  static bool IsSoundPlaying(S type);

  // ---- volumes and switches ----
  static void SetMusicValue(float volume);
  static void SetSoundValue(float volume);
  static void SwitchMusic(bool enabled);
  static void SwitchSound(bool enabled);
  // Binds the two bars to the volumes and moves them to the stored values.
  static void SetScrollbar(VxScrollbar& scrollbarMusic, VxScrollbar& scrollbarSound);
  static Engine::Event<float>& musicEvent() { return St().musicEvent; }
  static Engine::Event<float>& soundEvent() { return St().soundEvent; }

  // ---- per component, for binding to widget events ----
  void RunSound(S type) { PlaySound(type); }
  void RunSound(const std::string& typeName) { PlaySound(typeName); }
  void ClickButton();
  void EnabledMusic(bool enabled) { SwitchMusic(enabled); }
  void EnabledSound(bool enabled) { SwitchSound(enabled); }

 protected:
  static void SetButtonClickName(std::string name) { St().buttonClickName = std::move(name); }
  // Runs at the end of creation; empty here.
  virtual void OnAwake() {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  template <class T>
  using SourceList = std::vector<std::pair<T, Engine::Ref<Engine::AudioSource>>>;

  struct State {
    SourceList<M> bgmDict;
    SourceList<S> soundDict;
    std::optional<VolumeLocal> audioLocal;
    Engine::Ref<Engine::AudioSource> audioNow;
    std::string buttonClickName;
    Engine::Event<float> musicEvent;
    Engine::Event<float> soundEvent;
    Engine::Ref<Engine::Component> owner;  // the manager whose sources these are
  };
  static State& St() {
    static Engine::Lazy<State> state;
    return state.Get();
  }
  static VolumeLocal& Local() {
    CreateLocal();
    return *St().audioLocal;
  }
  static void CreateLocal() {
    State& s = St();
    if (!s.audioLocal) s.audioLocal = VxLocalFile::Load<VolumeLocal>().value_or(VolumeLocal{});
  }
  static void UpdateLocal() { VxLocalFile::Save(Local()); }

  // The source of `type`; an unknown value raises the message `format` with its name.
  template <class T>
  static Engine::AudioSource* Find(const SourceList<T>& list, T type, const char* format) {
    for (const auto& [t, source] : list)
      if (t == type) return source.Get();
    throw Engine::Error(Engine::Format(format, Engine::Json::EnumName(type)));
  }
  template <class T>
  static void AddSource(SourceList<T>& list, const AudioData<T>& data, Engine::GameObject& parent,
                        const std::string& prefix, bool loop, float volume);
  static void PlayFirstMusic(bool isPlay);
};

// ---- implementation ---------------------------------------------------------

template <class M, class S>
template <class T>
void VxAudio<M, S>::AddSource(SourceList<T>& list, const AudioData<T>& data, Engine::GameObject& parent,
                              const std::string& prefix, bool loop, float volume) {
  for (const auto& entry : list)
    if (entry.first == data.type)
      throw Engine::Error(
          Engine::Format("VxAudio::Awake() the type is repeated, type = {0}", Engine::Json::EnumName(data.type)));
  Engine::GameObject& child = parent.GetScene().CreateObject(prefix + Engine::Json::EnumName(data.type), &parent);
  auto& source = child.AddComponent<Engine::AudioSource>();
  source.SetClip(data.clip);
  source.SetLoop(loop);
  // At the stored volume already: a page that plays before the manager starts is not loud.
  source.SetVolume(volume);
  list.emplace_back(data.type, &source);
}

template <class M, class S>
void VxAudio<M, S>::Awake() {
  State& s = St();
  if (s.owner && s.owner.Get() != this)
    throw Engine::Error("VxAudio::Awake() a second audio manager, nodeObject.name = " + gameObject().Name());
  // A manager of an earlier scene left only dead sources behind.
  s.bgmDict.clear();
  s.soundDict.clear();
  s.audioNow = nullptr;
  s.owner = this;
  CreateLocal();
  UpdateLocal();
  for (const auto& data : bgmAr) AddSource(s.bgmDict, data, gameObject(), "bgm", true, Local().bgm);
  for (const auto& data : soundAr) AddSource(s.soundDict, data, gameObject(), "sound", false, Local().sound);
  // Panel buttons name their sounds; the panels' event belongs to this scene.
  VxPanel::playSoundEvent().Add([](const std::string& name) { PlaySound(name); });
  OnAwake();
}

template <class M, class S>
void VxAudio<M, S>::Start() {
  SetMusicValue(Local().bgm);
  SetSoundValue(Local().sound);
  PlayFirstMusic(isPlayOnAwake ? IsMusic() : false);
}

template <class M, class S>
void VxAudio<M, S>::OnDestroy() {
  State& s = St();
  if (s.owner.Get() != this) return;
  s.bgmDict.clear();
  s.soundDict.clear();
  s.audioNow = nullptr;
  s.owner = nullptr;
}

template <class M, class S>
void VxAudio<M, S>::PlayFirstMusic(bool isPlay) {
  State& s = St();
  // A music chosen before the manager started stays the one music.
  if (s.bgmDict.empty() || s.audioNow) return;
  s.audioNow = s.bgmDict.front().second;
  if (isPlay && s.audioNow) s.audioNow->Play();
}

template <class M, class S>
Engine::AudioSource* VxAudio<M, S>::PlayMusic(M type) {
  State& s = St();
  Engine::AudioSource* source = Find(s.bgmDict, type, "PlayMusic() type is not find. type = {0}");
  if (!source || !Local().isBgm || source->IsPlaying()) return source;
  if (s.audioNow) s.audioNow->Stop();
  s.audioNow = source;
  source->Play();
  return source;
}

template <class M, class S>
Engine::AudioSource* VxAudio<M, S>::StopMusic(M type) {
  Engine::AudioSource* source = Find(St().bgmDict, type, "StopMusic() type is not find. type = {0}");
  if (source) source->Stop();
  return source;
}

template <class M, class S>
bool VxAudio<M, S>::IsMusicPlaying(M type) {
  Engine::AudioSource* source = Find(St().bgmDict, type, "IsMusicPlay() type is not find. type = {0}");
  return source && source->IsPlaying();
}

template <class M, class S>
void VxAudio<M, S>::StopBgm() {
  for (const auto& entry : St().bgmDict)
    if (entry.second) entry.second->Stop();
}

template <class M, class S>
Engine::AudioSource* VxAudio<M, S>::PlaySound(S type) {
  Engine::AudioSource* source = Find(St().soundDict, type, "PlaySound() type is not find. type = {0}");
  if (source && Local().isSound) source->Play();
  return source;
}

template <class M, class S>
Engine::AudioSource* VxAudio<M, S>::TryPlaySound(S type) {
  Engine::AudioSource* source = Find(St().soundDict, type, "TryPlaySound() type is not find. type = {0}");
  if (source && Local().isSound && !source->IsPlaying()) source->Play();
  return source;
}

template <class M, class S>
void VxAudio<M, S>::PlaySound(const std::string& typeName) {
  if (typeName.empty()) return;
  bool found = false;
  S value{};
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<S>>([&](auto d) {
    if (!found && typeName == d.name) {
      found = true;
      value = d.value;
    }
  });
  if (found) PlaySound(value);
}

template <class M, class S>
Engine::AudioSource* VxAudio<M, S>::StopSound(S type) {
  Engine::AudioSource* source = Find(St().soundDict, type, "StopSound() type is not find. type = {0}");
  if (source) source->Stop();
  return source;
}

template <class M, class S>
bool VxAudio<M, S>::IsSoundPlaying(S type) {
  Engine::AudioSource* source = Find(St().soundDict, type, "IsSoundPlay() type is not find. type = {0}");
  return source && source->IsPlaying();
}

template <class M, class S>
void VxAudio<M, S>::SetMusicValue(float volume) {
  State& s = St();
  VolumeLocal& local = Local();
  for (const auto& entry : s.bgmDict)
    if (entry.second) entry.second->SetVolume(volume);
  if (volume > 0 && !local.isBgm && s.audioNow) s.audioNow->Play();
  local.isBgm = volume > 0;
  local.bgm = volume;
  UpdateLocal();
  s.musicEvent.Raise(volume);
}

template <class M, class S>
void VxAudio<M, S>::SetSoundValue(float volume) {
  State& s = St();
  VolumeLocal& local = Local();
  for (const auto& entry : s.soundDict)
    if (entry.second) entry.second->SetVolume(volume);
  local.isSound = volume > 0;
  local.sound = volume;
  UpdateLocal();
  s.soundEvent.Raise(volume);
}

template <class M, class S>
void VxAudio<M, S>::SwitchMusic(bool enabled) {
  State& s = St();
  Local().isBgm = enabled;
  UpdateLocal();
  if (!enabled)
    StopBgm();
  else if (s.audioNow)
    s.audioNow->Play();
  else
    PlayFirstMusic(true);
}

template <class M, class S>
void VxAudio<M, S>::SwitchSound(bool enabled) {
  Local().isSound = enabled;
  UpdateLocal();
}

template <class M, class S>
void VxAudio<M, S>::ClickButton() {
  const std::string& name = St().buttonClickName;
  if (name.empty()) throw Engine::Error("Please set the button click name, call SetButtonClickName().");
  PlaySound(name);
}

}  // namespace Vexlo

// SetScrollbar needs the scroll bar's definition.
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

template <class M, class S>
void Vexlo::VxAudio<M, S>::SetScrollbar(VxScrollbar& scrollbarMusic, VxScrollbar& scrollbarSound) {
  scrollbarMusic.UpdatePointNowEvent.Add([](float volume) { SetMusicValue(volume); });
  scrollbarSound.UpdatePointNowEvent.Add([](float volume) { SetSoundValue(volume); });
  scrollbarMusic.SetScrollPoint(MusicSize());
  scrollbarSound.SetScrollPoint(SoundSize());
}
