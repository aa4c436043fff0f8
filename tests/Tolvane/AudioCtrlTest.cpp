// The game's audio manager against the headless device's record: which music
// plays, the volume rules, the stored settings and the sound look-ups.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Host/TestHost.h"
#include "TestSupport.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Vexlo/ErrorCases.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

using namespace Tolvane;
using Engine::AudioCall;

namespace {

// A manager with every music and sound of the game (clips of known length, no files).
class AudioCtrlTest : public ::testing::Test {
 protected:
  Engine::TestHost host;
  AudioCtrl* ctrl = nullptr;

  void Build(bool playOnAwake = true) {
    // The play-on-awake flag and both clip lists must be filled inside the loading scope, since
    // the manager reads them when it wakes and starts. A test sees the first music only after a
    // step.
    Engine::Scene::Loading loading(host.GetScene());
    auto& object = host.GetScene().CreateObject("AudioCtrl");
    ctrl = &object.AddComponent<AudioCtrl>();
    ctrl->isPlayOnAwake = playOnAwake;
    for (MusicType m : {MusicType::Lobby, MusicType::Shop, MusicType::MapFighting})
      ctrl->bgmAr.push_back({m, Engine::AudioClip::Create(AudioCtrl::MusicPath(m), 30)});
    // Half a second is the length that the repeat test waits out with its 0.6 seconds. Fire,
    // Attack and Undo are left out on purpose for the tests: the error cases need types without a
    // clip.
    for (SoundType s : {SoundType::Button, SoundType::Pay, SoundType::Reload})
      ctrl->soundAr.push_back({s, Engine::AudioClip::Create(AudioCtrl::SoundPath(s), 0.5f)});
  }
  std::vector<std::string> Playing() {
    // Sorted, so that comparisons do not depend on the order in which the device lists its
    // sources.
    auto p = host.Audio().Playing();
    std::sort(p.begin(), p.end());
    return p;
  }
  int PlaysOf(const std::string& clip) {
    // Counts the plays recorded since the last ClearCalls(), including those that have already
    // ended.
    auto played = host.Audio().PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
};

TEST_F(AudioCtrlTest, FirstRunStoresTheDefaultsAndPlaysTheFirstMusic) {
  EXPECT_EQ(TestSupport::store().Get("VolumeLocal"), "");
  Build();
  // The first step starts the manager, which writes the defaults and plays the first entry of
  // bgmAr.
  host.Step();
  EXPECT_EQ(TestSupport::store().Get("VolumeLocal"), R"({"bgm":0.5,"sound":0.5,"isBgm":true,"isSound":true})");
  EXPECT_EQ(Playing(), std::vector<std::string>{"Audio/Music/Lobby"});
  EXPECT_TRUE(AudioCtrl::IsMusic());
  EXPECT_TRUE(AudioCtrl::IsSound());
  EXPECT_FLOAT_EQ(AudioCtrl::AudioNow()->Volume(), 0.5f);
  // Each clip gets a child object named "bgm" or "sound" plus its type. Music loops and sounds do
  // not.
  EXPECT_EQ(host.Find("AudioCtrl/bgmShop").GetComponent<Engine::AudioSource>()->Loop(), true);
  EXPECT_EQ(host.Find("AudioCtrl/soundPay").GetComponent<Engine::AudioSource>()->Loop(), false);
}

TEST_F(AudioCtrlTest, OneMusicAtATimeAndTheSameMusicDoesNotRestart) {
  Build();
  host.Step();
  AudioCtrl::PlayMusic(MusicType::Shop);
  EXPECT_EQ(Playing(), std::vector<std::string>{"Audio/Music/Shop"});
  // Asking for the music that already plays must not begin it again, so the count of plays stays
  // at 1.
  AudioCtrl::PlayMusic(MusicType::Shop);
  host.Step();
  EXPECT_EQ(PlaysOf("Audio/Music/Shop"), 1);
  EXPECT_TRUE(AudioCtrl::IsMusicPlaying(MusicType::Shop));
  EXPECT_FALSE(AudioCtrl::IsMusicPlaying(MusicType::Lobby));
}

TEST_F(AudioCtrlTest, VolumeZeroKeepsPlayingSilentlyAndRaisingItRestarts) {
  Build();
  host.Step();
  // Volume 0 marks the music as off and stores that, but the source goes on playing at volume 0.
  // SwitchMusic(false) differs: it stops the source.
  AudioCtrl::SetMusicValue(0);
  EXPECT_FALSE(AudioCtrl::IsMusic());
  EXPECT_EQ(TestSupport::store().Get("VolumeLocal"), R"({"bgm":0,"sound":0.5,"isBgm":false,"isSound":true})");
  EXPECT_EQ(Playing(), std::vector<std::string>{"Audio/Music/Lobby"});
  EXPECT_FLOAT_EQ(AudioCtrl::AudioNow()->Volume(), 0);
  // The record is emptied so that a play found below can only come from raising the volume.
  host.Audio().ClearCalls();
  AudioCtrl::SetMusicValue(0.3f);
  // Started again from its beginning: a new play of the same music.
  EXPECT_EQ(host.Audio().PlayedClips(), std::vector<std::string>{"Audio/Music/Lobby"});
  EXPECT_FLOAT_EQ(AudioCtrl::AudioNow()->Volume(), 0.3f);
  // Raising it again while on does not restart.
  AudioCtrl::SetMusicValue(0.6f);
  // Still the one play from the change of 0 to 0.3: going from 0.3 to 0.6 changes only the volume.
  EXPECT_EQ(host.Audio().PlayedClips().size(), 1u);
}

TEST_F(AudioCtrlTest, WithMusicOffPlayMusicReturnsTheSourceWithoutPlaying) {
  Build();
  host.Step();
  AudioCtrl::SwitchMusic(false);
  EXPECT_TRUE(Playing().empty());
  // The source is returned for the caller to use, but the request does not become the current
  // music. That is why switching the music on again below brings back the lobby's.
  Engine::AudioSource* shop = AudioCtrl::PlayMusic(MusicType::Shop);
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->IsPlaying());
  EXPECT_EQ(AudioCtrl::AudioNow()->gameObject().Name(), "bgmLobby");
  AudioCtrl::SwitchMusic(true);
  EXPECT_EQ(Playing(), std::vector<std::string>{"Audio/Music/Lobby"});
}

TEST_F(AudioCtrlTest, MusicSwitchedOffComesBackAtTheNextStartWhenItsVolumeIsAboveZero) {
  Build();
  host.Step();
  AudioCtrl::SwitchMusic(false);
  EXPECT_EQ(TestSupport::store().Get("VolumeLocal"), R"({"bgm":0.5,"sound":0.5,"isBgm":false,"isSound":true})");
  // The stored settings outlive the restart, while the static state of the first manager must not
  // reach the second.
  Engine::Runtime::Restart();  // a new start of the program, the same store
  Engine::TestHost again;
  {
    Engine::Scene::Loading loading(again.GetScene());
    auto& c = again.GetScene().CreateObject("AudioCtrl").AddComponent<AudioCtrl>();
    c.bgmAr.push_back({MusicType::Lobby, Engine::AudioClip::Create("Audio/Music/Lobby", 30)});
  }
  again.Step();
  // At the start the volume decides, not the stored flag: 0.5 is above zero, so the music is on
  // although isBgm was stored as false.
  EXPECT_TRUE(AudioCtrl::IsMusic());
  EXPECT_EQ(again.Audio().Playing(), std::vector<std::string>{"Audio/Music/Lobby"});
}

TEST_F(AudioCtrlTest, StoredSettingsAreAppliedAtStart) {
  // The opposite case: isBgm is stored as true, but a volume of 0 turns the music off.
  TestSupport::store().Set("VolumeLocal", R"({"bgm":0,"sound":0.25,"isBgm":true,"isSound":true})");
  Build();
  host.Step();
  EXPECT_FALSE(AudioCtrl::IsMusic());
  // With the volume at 0 from the start no source is started at all, unlike a volume lowered to 0
  // during play.
  EXPECT_TRUE(Playing().empty());
  EXPECT_FLOAT_EQ(AudioCtrl::SoundSize(), 0.25f);
  AudioCtrl::PlaySound(SoundType::Pay);
  EXPECT_FLOAT_EQ(host.Audio().Calls().back().volume, 0.25f);
}

TEST_F(AudioCtrlTest, SoundsByValueAndByName) {
  Build();
  host.Step();
  host.Audio().ClearCalls();
  AudioCtrl::PlaySound("Pay");
  // Names are matched with their case, and a name that fits no sound, or an empty one, is passed
  // over without an error. An unknown enum value raises one instead.
  AudioCtrl::PlaySound("pay");
  AudioCtrl::PlaySound("");
  EXPECT_EQ(host.Audio().PlayedClips(), std::vector<std::string>{"Audio/Sound/Pay"});
  // Panels know only the name of their sound; the manager listens to this static event and plays
  // it.
  Vexlo::VxPanel::playSoundEvent().Raise("Reload");  // a panel button naming its sound
  EXPECT_EQ(PlaysOf("Audio/Sound/Reload"), 1);
  host.Audio().ClearCalls();
  // A playing sound restarts with PlaySound and is left alone by TryPlaySound.
  AudioCtrl::PlaySound(SoundType::Pay);
  AudioCtrl::PlaySound(SoundType::Pay);
  AudioCtrl::TryPlaySound(SoundType::Pay);
  // Two from PlaySound(), which starts the clip anew each time. TryPlaySound() adds none while the
  // clip is still playing.
  EXPECT_EQ(PlaysOf("Audio/Sound/Pay"), 2);
  // Longer than the clip's half second, so the source has ended.
  host.StepSeconds(0.6);
  AudioCtrl::TryPlaySound(SoundType::Pay);  // finished: plays again
  EXPECT_EQ(PlaysOf("Audio/Sound/Pay"), 3);
  // Sounds off: nothing plays, the source is still returned.
  AudioCtrl::SetSoundValue(0);
  EXPECT_NE(AudioCtrl::PlaySound(SoundType::Reload), nullptr);
  EXPECT_EQ(PlaysOf("Audio/Sound/Reload"), 0);
  ctrl->ClickButton();
  EXPECT_EQ(PlaysOf("Audio/Sound/Button"), 0);
  AudioCtrl::SetSoundValue(1);
  ctrl->ClickButton();
  EXPECT_EQ(PlaysOf("Audio/Sound/Button"), 1);
}

// A page that asks for its music before the manager has started keeps it as
// the one music, at the stored volume.
class EarlyMusic : public Engine::Component {
 protected:
  // Runs in the same first step as the manager's start but ahead of it, because this object is
  // created first.
  void Start() override { AudioCtrl::PlayMusic(MusicType::MapFighting); }
};

TEST_F(AudioCtrlTest, AMusicChosenBeforeTheManagerStartsStaysTheOnlyOne) {
  TestSupport::store().Set("VolumeLocal", R"({"bgm":0.2,"sound":0.5,"isBgm":true,"isSound":true})");
  {
    Engine::Scene::Loading loading(host.GetScene());
    // Must come before Build(): the order of creation puts this Start() ahead of the manager's.
    host.GetScene().CreateObject("FightingPage").AddComponent<EarlyMusic>();
  }
  Build();
  host.Step();
  // The manager finds a music already chosen and leaves out its own first one, the lobby's,
  // despite the play-on-awake flag.
  EXPECT_EQ(Playing(), std::vector<std::string>{"Audio/Music/MapFighting"});
  // The first recorded call already has the stored 0.2, so the music is never heard at the default
  // 0.5 first.
  EXPECT_FLOAT_EQ(host.Audio().Calls().front().volume, 0.2f);
}

TEST_F(AudioCtrlTest, StoppingMusicKeepsTheCurrentChoice) {
  Build();
  host.Step();
  AudioCtrl::StopMusic(MusicType::Lobby);
  EXPECT_FALSE(AudioCtrl::IsMusicPlaying(MusicType::Lobby));
  // Stopping ends the playback only. The lobby's source stays the current one, so AudioNow() still
  // has something to return.
  EXPECT_EQ(AudioCtrl::AudioNow()->gameObject().Name(), "bgmLobby");
  AudioCtrl::PlayMusic(MusicType::MapFighting);
  AudioCtrl::StopBgm();
  EXPECT_TRUE(Playing().empty());
  // Stopping does not touch the volume setting either.
  EXPECT_FLOAT_EQ(AudioCtrl::GetMusicVolume(), 0.5f);
  AudioCtrl::PlaySound(SoundType::Reload);
  AudioCtrl::StopSound(SoundType::Reload);
  EXPECT_FALSE(AudioCtrl::IsSoundPlaying(SoundType::Reload));
}

TEST_F(AudioCtrlTest, UnknownValuesRaiseTheirMessages) {
  Build();
  host.Step();
  // The texts are compared as they are raised, so the last one says IsSoundPlay() although the
  // method is IsSoundPlaying().
  const std::vector<VexloTest::ErrorCase> cases = {
      {[] { AudioCtrl::PlaySound(SoundType::Fire); }, "PlaySound() type is not find. type = Fire"},
      {[] { AudioCtrl::TryPlaySound(SoundType::Fire); }, "TryPlaySound() type is not find. type = Fire"},
      {[] { AudioCtrl::StopSound(SoundType::Attack); }, "StopSound() type is not find. type = Attack"},
      {[] { AudioCtrl::IsSoundPlaying(SoundType::Undo); }, "IsSoundPlay() type is not find. type = Undo"},
  };
  VexloTest::ExpectErrors(cases);
}

TEST(AudioCtrlRules, UnknownMusicAndAMissingClickNameAreErrors) {
  Engine::TestHost host;
  {
    Engine::Scene::Loading loading(host.GetScene());
    // The base template is used directly, without clips and without a click sound name, to reach
    // the errors that a filled AudioCtrl does not raise.
    host.GetScene().CreateObject("AudioCtrl").AddComponent<Vexlo::VxAudio<MusicType, SoundType>>();
  }
  host.Step();
  try {
    Vexlo::VxAudio<MusicType, SoundType>::PlayMusic(MusicType::Shop);
    // Reached only if the call above did not throw.
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "PlayMusic() type is not find. type = Shop");
  }
  auto* manager = host.Find("AudioCtrl").GetComponent<Vexlo::VxAudio<MusicType, SoundType>>();
  try {
    manager->ClickButton();
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Please set the button click name, call SetButtonClickName().");
  }
}

TEST(AudioCtrlRules, ARepeatedClipTypeOrASecondManagerIsRefused) {
  Engine::TestHost host;
  {
    // Errors raised while objects load are collected by the scene instead of leaving this block,
    // so both mistakes can be made in one scene.
    Engine::Scene::Loading loading(host.GetScene());
    auto& first = host.GetScene().CreateObject("AudioCtrl").AddComponent<AudioCtrl>();
    first.soundAr.push_back({SoundType::Pay, Engine::AudioClip::Create("Audio/Sound/Pay", 1)});
    first.soundAr.push_back({SoundType::Pay, Engine::AudioClip::Create("Audio/Sound/Pay", 1)});
    host.GetScene().CreateObject("AudioCtrl2").AddComponent<AudioCtrl>();
  }
  // The errors are there as soon as the loading scope has closed, without a step, in the order in
  // which the objects were created.
  const std::vector<std::string> errors = host.GetScene().TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("the type is repeated, type = Pay"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("a second audio manager, nodeObject.name = AudioCtrl2"), std::string::npos) << errors[1];
}

// A manager of a scene that is gone leaves nothing behind for the next scene's manager.
TEST(AudioCtrlRules, ANewSceneGetsAFreshManager) {
  // The host dies at the end of each round. A manager still registered from the first round would
  // make the second one count as a second manager and be refused.
  for (int round = 0; round < 2; ++round) {
    Engine::TestHost host;
    {
      Engine::Scene::Loading loading(host.GetScene());
      auto& c = host.GetScene().CreateObject("AudioCtrl").AddComponent<AudioCtrl>();
      c.bgmAr.push_back({MusicType::Lobby, Engine::AudioClip::Create("Audio/Music/Lobby", 30)});
    }
    host.Step();
    EXPECT_TRUE(host.GetScene().Errors().empty());
    EXPECT_EQ(host.Audio().Playing(), std::vector<std::string>{"Audio/Music/Lobby"});
  }
}

TEST_F(AudioCtrlTest, TheSettingsSlidersDriveTheVolumes) {
  Build();
  Vexlo::VxScrollbar* bars[2] = {};
  {
    Engine::Scene::Loading loading(host.GetScene());
    for (int i = 0; i < 2; ++i) {
      auto& o = host.GetScene().CreateUIObject(i == 0 ? "music" : "sound");
      // The engine's scrollbar and the wrapper share one object. The test later moves the engine's
      // one through the wrapper's scrollbar field, as a drag would.
      o.AddComponent<Engine::Scrollbar>();
      bars[i] = &o.AddComponent<Vexlo::VxScrollbar>();
    }
  }
  host.Step();
  std::vector<float> heard;
  // Added before the bars are connected, because connecting already reports the music volume once.
  AudioCtrl::musicEvent().Add([&](float v) { heard.push_back(v); });
  // Puts the current volumes into the bars and from then on passes their changes to the settings,
  // the music bar first and the sound bar second.
  AudioCtrl::SetScrollbar(*bars[0], *bars[1]);
  EXPECT_FLOAT_EQ(bars[0]->scrollbar->Value(), 0.5f);
  bars[0]->scrollbar->SetValue(0.8f);  // the player drags the music bar
  EXPECT_FLOAT_EQ(AudioCtrl::MusicSize(), 0.8f);
  EXPECT_FLOAT_EQ(AudioCtrl::AudioNow()->Volume(), 0.8f);
  // A sound bar at 0 switches the sounds off, just as SetSoundValue(0) does.
  bars[1]->scrollbar->SetValue(0);
  EXPECT_FALSE(AudioCtrl::IsSound());
  // 0.5 came from connecting the bar and 0.8 from the drag. The sound bar's 0 is absent, as it
  // does not go through the music event.
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.8f}));
}

}  // namespace
