/*
 * Creates the AudioCtrl object under the given parent and loads its clips before handing the
 * component back.
 */
#include "Scene/Audio/AudioScene.h"

namespace Tolvane::SceneAudio {

AudioCtrl& BuildAudioCtrl(Engine::Scene& scene, Engine::GameObject* parent) {
  Engine::GameObject& object = scene.CreateObject("AudioCtrl", parent);
  AudioCtrl& ctrl = object.AddComponent<AudioCtrl>();
  ctrl.LoadClips();
  return ctrl;
}

}  // namespace Tolvane::SceneAudio
