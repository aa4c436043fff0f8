/*
 * Builds clip paths from the enumerators' names and loads one clip for each described music and
 * sound enumerator, so renaming an enumerator also changes which resource is asked for.
 */
#include "Tolvane/Common/AudioCtrl.h"

#include "Vexlo/Helper/VxHelper.h"

namespace Tolvane {

std::string AudioCtrl::MusicPath(MusicType type) { return "Audio/Music/" + Engine::Json::EnumName(type); }
std::string AudioCtrl::SoundPath(SoundType type) { return "Audio/Sound/" + Engine::Json::EnumName(type); }

void AudioCtrl::LoadClips() {
  // Emptied first, so a second load replaces the entries instead of doubling them.
  bgmAr.clear();
  soundAr.clear();
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<MusicType>>([&](auto d) {
    bgmAr.push_back({d.value, Engine::AudioClip::Load(MusicPath(d.value))});
  });
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundType>>([&](auto d) {
    soundAr.push_back({d.value, Engine::AudioClip::Load(SoundPath(d.value))});
  });
}

void AudioCtrl::OnAwake() {
  Vexlo::VxHelper::CloseSleepMode();
  SetButtonClickName(Engine::Json::EnumName(SoundType::Button));
}

}  // namespace Tolvane
