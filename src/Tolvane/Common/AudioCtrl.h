#pragma once
// AudioCtrl: the game's audio manager over MusicType and SoundType. Placed
// once in the scene (BuildAudioCtrl in Scene/Audio gives it every clip of
// data/Audio); at creation it keeps the screen from going to sleep and makes
// Button the sound of ClickButton. Everything else is VxAudio's:
//
//   AudioCtrl::PlayMusic(MusicType::Lobby);    // a page opens
//   AudioCtrl::PlaySound(SoundType::Reload);   // an effect
//   AudioCtrl::SetScrollbar(musicBar, soundBar);  // the settings sliders
#include "Tolvane/Common/AudioType.h"
#include "Vexlo/Stageworks/Common/VxAudio.h"

namespace Tolvane {

class AudioCtrl : public Vexlo::VxAudio<MusicType, SoundType> {
 public:
  // The clip of each value ("Audio/Music/Lobby", "Audio/Sound/Pay").
  static std::string MusicPath(MusicType type);
  static std::string SoundPath(SoundType type);
  // Fills bgmAr and soundAr with the clips of every value, in value order.
  void LoadClips();

 protected:
  void OnAwake() override;
};

}  // namespace Tolvane
