#pragma once
// The game's audio manager as the scene holds it: the object "AudioCtrl"
// with one clip per music (data/Audio/Music/<name>.ogg) and per sound
// (data/Audio/Sound/<name>.wav). Build it once per scene, before the pages,
// inside the scene's loading block.
#include "Engine/Core/Scene.h"
#include "Tolvane/Common/AudioCtrl.h"

namespace Tolvane::SceneAudio {

AudioCtrl& BuildAudioCtrl(Engine::Scene& scene, Engine::GameObject* parent = nullptr);

}  // namespace Tolvane::SceneAudio
