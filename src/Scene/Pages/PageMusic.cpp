/*
 * Finds or builds the music source on demand and changes its clip only when a different piece is
 * asked for or the source has stopped.
 */
#include "Scene/Pages/PageMusic.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace Tolvane::Pages {
namespace {

Engine::AudioSource& Channel() {
  Engine::Scene& scene = Engine::Scene::Current();
  Engine::GameObject* root = scene.Find("Music");
  if (!root) root = &scene.CreateObject("Music");
  // A source already on the object is used as it is; only one added here is set to loop.
  if (auto* source = root->GetComponent<Engine::AudioSource>()) return *source;
  Engine::AudioSource& source = root->AddComponent<Engine::AudioSource>();
  source.SetLoop(true);
  return source;
}

}  // namespace

void PlayMusic(const std::string& name) {
  Engine::AudioSource& source = Channel();
  const Engine::AudioClip clip = Engine::AudioClip::Load("Audio/Music/" + name);
  if (source.GetClip() == clip && source.IsPlaying()) return;
  source.SetClip(clip);
  source.Play();
}

std::string MusicPlaying() {
  // Looked up without Channel(), so that merely asking creates nothing.
  Engine::GameObject* root = Engine::Scene::Current().Find("Music");
  auto* source = root ? root->GetComponent<Engine::AudioSource>() : nullptr;
  return source && source->IsPlaying() ? source->GetClip().Name() : "";
}

}  // namespace Tolvane::Pages
