// The effects page in a real window with the mixer (SDL's dummy sound driver):
// the game's own music and sound files decode and play, and the page's
// buttons switch the music.
#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Backend/Sdl/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/UI/Button.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Tolvane/Common/AudioCtrl.h"

using namespace Engine;
using Tolvane::AudioCtrl;
using Tolvane::MusicType;
using Tolvane::SoundType;

TEST(EffectsSound, TheGamesClipsPlayThroughTheMixer) {
  LogCapture log;
  Sdl::SdlBackendOptions options;
  options.hidden = true;
  options.vsync = false;
  Sdl::SdlBackend backend(options);
  auto* mixer = dynamic_cast<Sdl::SdlAudioDevice*>(backend.Audio().get());
  ASSERT_NE(mixer, nullptr);
  ASSERT_TRUE(mixer->Audible());
  Scene scene;
  Tolvane::Gallery::BuildGallery(scene);
  FrameLoop loop(scene, backend);
  loop.RunFrame(1.0 / 60);
  EXPECT_TRUE(AudioCtrl::IsMusicPlaying(MusicType::Lobby));
  scene.Find("EffectsGallery/Body/buttonShop")->GetComponent<Button>()->Press();
  scene.Find("EffectsGallery/Body/buttonPay")->GetComponent<Button>()->Press();
  loop.RunFrame(1.0 / 60);
  EXPECT_TRUE(AudioCtrl::IsMusicPlaying(MusicType::Shop));
  EXPECT_FALSE(AudioCtrl::IsMusicPlaying(MusicType::Lobby));
  EXPECT_TRUE(AudioCtrl::IsSoundPlaying(SoundType::Pay));
  // Two music files and one sound, each decoded by the mixer (music on a worker
  // thread: the frames go on meanwhile).
  for (int i = 0; i < 300 && mixer->ClipsDecoded() < 3u; ++i) {
    SDL_Delay(10);
    loop.RunFrame(1.0 / 60);
  }
  EXPECT_EQ(mixer->ClipsDecoded(), 3u);
  EXPECT_FALSE(log.Contains("Audio: cannot")) << "a clip of data/Audio is missing or does not decode";
}
