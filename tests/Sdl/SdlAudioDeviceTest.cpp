// The mixer device with SDL's dummy sound driver (it consumes sound in real
// time, so clips end when they should), and without any sound device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Backend/Sdl/SdlAudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Wake.h"
#include "TestSupport.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// A mono 16-bit PCM WAV of `seconds` of a quiet tone.
void WriteWav(const std::string& file, float seconds) {
  const int rate = 22050;
  // The fraction is cut off: 0.05 seconds is 1102.5 samples, written as 1102.
  const int samples = static_cast<int>(rate * seconds);
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream out(file, std::ios::binary);
  // WAV fields are little-endian and these helpers write the machine's own byte order, so they
  // rely on a little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 of remaining header plus two bytes per
  // sample. For 1102 samples that is 2240.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  // The format chunk: its length of 16, PCM, one channel, sample rate, bytes per second, bytes per
  // sample frame, bits per sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  // A square wave with a period of 50 samples, which at 22050 per second is 441 Hz.
  for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50 < 25) ? 800 : -800));
}

// Waits (at most a few seconds) until `done` holds.
template <class F>
bool Eventually(F done) {
  // 300 waits of 10 ms make about three seconds. The last check after the loop covers a condition
  // that comes true during the final wait.
  for (int i = 0; i < 300; ++i) {
    if (done()) return true;
    SDL_Delay(10);
  }
  return done();
}

}  // namespace

// While a sound plays, an idle window is asked to wake when it ends; a loop asks nothing.
TEST(SdlAudioDevice, AsksForAFrameWhenASoundEnds) {
  TestSupport::DataFolder data;
  WriteWav(data.Path() + "/Audio/long.wav", 0.6f);
  SdlAudioDevice device;
  ASSERT_TRUE(device.Audible());
  const AudioClip clip = AudioClip::Load("Audio/long");
  Wake::Loop::Begin();
  const VoiceId loop = device.Play(clip, true, 1, "Test/loop");
  device.Pump();
  EXPECT_GT(Wake::Loop::Next(), 1e9);
  device.Stop(loop);
  device.Play(clip, false, 1, "Test/once");
  Wake::Loop::Begin();
  device.Pump();
  EXPECT_GT(Wake::Loop::Next(), 0.3);
  EXPECT_LE(Wake::Loop::Next(), 0.6);
  Wake::Loop::Begin();
}

// A large clip is decoded on a worker thread: Play returns at once with a voice
// that counts as playing, and the clip is heard after a Pump once decoded; a
// voice stopped while it waits never starts.
TEST(SdlAudioDevice, ALargeClipDecodesInTheBackground) {
  TestSupport::DataFolder data;
  WriteWav(data.Path() + "/Audio/music.wav", 7.0f);  // 22050 Hz mono 16-bit: over 300 KB
  ASSERT_GE(std::filesystem::file_size(data.Path() + "/Audio/music.wav"), SdlAudioDevice::kBackgroundDecodeBytes);
  SdlAudioDevice device;
  ASSERT_TRUE(device.Audible());
  const AudioClip music = AudioClip::Load("Audio/music");
  const VoiceId stopped = device.Play(music, false, 1, "Test/first");
  const VoiceId heard = device.Play(music, true, 0.5f, "Test/second");
  EXPECT_TRUE(device.IsPlaying(stopped));
  EXPECT_TRUE(device.IsPlaying(heard));
  device.Stop(stopped);
  EXPECT_FALSE(device.IsPlaying(stopped));
  ASSERT_TRUE(Eventually([&] {
    device.Pump();
    return device.ClipsDecoded() == 1;
  }));
  EXPECT_TRUE(device.IsPlaying(heard));
  EXPECT_FALSE(device.IsPlaying(stopped));
  EXPECT_EQ(Mix_Playing(-1), 1);  // the loop plays; the stopped voice never started
  device.Stop(heard);
  EXPECT_FALSE(device.IsPlaying(heard));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudioDevice, PlaysStopsAndEndsClipsOnTheirOwnChannels) {
  TestSupport::DataFolder data;
  WriteWav(data.Path() + "/Audio/beep.wav", 0.05f);
  WriteWav(data.Path() + "/Audio/music.wav", 0.05f);
  SdlAudioDevice device;
  ASSERT_TRUE(device.Audible());
  const AudioClip beep = AudioClip::Load("Audio/beep");
  const AudioClip music = AudioClip::Load("Audio/music");

  const VoiceId once = device.Play(beep, false, 1, "Test/beep");
  const VoiceId loop = device.Play(music, true, 0.5f, "Test/music");
  ASSERT_NE(once, 0u);
  ASSERT_NE(loop, 0u);
  EXPECT_NE(once, loop);
  EXPECT_TRUE(device.IsPlaying(once));
  // Polled instead of slept for, since the clip ends in real time and the exact moment varies.
  EXPECT_TRUE(Eventually([&] { return !device.IsPlaying(once); }));
  SDL_Delay(100);  // twice the loop's length
  EXPECT_TRUE(device.IsPlaying(loop));
  device.Stop(loop);
  EXPECT_FALSE(device.IsPlaying(loop));
  // Decoded once for both plays of each clip.
  device.Play(beep, false, 1, "Test/beep");
  // Three plays of two clips, two decodes: replaying the beep reuses what was decoded before.
  EXPECT_EQ(device.ClipsDecoded(), 2u);
}

TEST(SdlAudioDevice, MoreVoicesThanChannelsAddChannels) {
  TestSupport::DataFolder data;
  WriteWav(data.Path() + "/Audio/hum.wav", 0.5f);
  SdlAudioDevice device;
  const AudioClip hum = AudioClip::Load("Audio/hum");
  std::vector<VoiceId> voices;
  // Looping keeps the early voices alive while the later ones start, so 40 really are needed at
  // once and no channel comes free for reuse.
  for (int i = 0; i < 40; ++i) voices.push_back(device.Play(hum, true, 0.1f, "Test"));
  EXPECT_GE(device.Channels(), 40);
  for (VoiceId v : voices) EXPECT_TRUE(device.IsPlaying(v));
}

TEST(SdlAudioDevice, LoopingCanBeTurnedOffAndOnWhilePlaying) {
  TestSupport::DataFolder data;
  WriteWav(data.Path() + "/Audio/tick.wav", 0.05f);
  SdlAudioDevice device;
  const AudioClip tick = AudioClip::Load("Audio/tick");
  const VoiceId v = device.Play(tick, true, 1, "Test");
  device.SetLoop(v, false);  // ends after the repetition playing now
  EXPECT_TRUE(Eventually([&] { return !device.IsPlaying(v); }));
  const VoiceId w = device.Play(tick, false, 1, "Test");
  device.SetLoop(w, true);
  // More than twice the clip's 50 ms. Without the loop it would have ended by now.
  SDL_Delay(120);
  device.Pump();
  EXPECT_TRUE(device.IsPlaying(w));
}

TEST(SdlAudioDevice, AMissingClipIsLoggedAndPlaysSilently) {
  TestSupport::DataFolder data;
  SdlAudioDevice device;
  LogCapture log;
  // No file stands behind this clip; its length is given by hand.
  const AudioClip missing = AudioClip::Create("Audio/Nowhere", 0.05f);
  const VoiceId v = device.Play(missing, false, 1, "Test");
  device.Play(missing, false, 1, "Test");
  EXPECT_NE(v, 0u);
  // Two plays of the same missing clip give one warning, and the voice still gets a nonzero id.
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(log.Contains("Audio/Nowhere"));
  // A silent looping voice keeps playing until stopped, as on the headless device.
  const VoiceId loop = device.Play(missing, true, 1, "Test");
  EXPECT_TRUE(device.IsPlaying(loop));
  device.Stop(loop);
  EXPECT_FALSE(device.IsPlaying(loop));
}

TEST(SdlAudioDevice, WithoutASoundDeviceEverythingStillWorksSilently) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Must exist before the device, because the message is logged while the device is being
  // constructed.
  LogCapture log;
  {
    SdlAudioDevice device;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver was chosen in the constructor, so putting the variable back afterwards does not
    // make this device audible.
    EXPECT_FALSE(device.Audible());
    EXPECT_TRUE(log.Contains("no sound device"));
    const VoiceId v = device.Play(AudioClip::Create("Audio/Theme"), true, 1, "Test");
    EXPECT_TRUE(device.IsPlaying(v));
    // Callers need not ask whether there is sound: volume and stop have to work on a silent voice
    // too.
    device.SetVolume(v, 0.2f);
    device.Stop(v);
    EXPECT_FALSE(device.IsPlaying(v));
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}
