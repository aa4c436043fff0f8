// Audio sources on the headless device: what is played, stopped and changed,
// how long a clip counts as playing, and clip lengths from WAV files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Resources/Resources.h"

namespace {

using namespace Engine;
using Kind = AudioCall::Kind;

class AudioTest : public ::testing::Test {
 protected:
  // Each step is a frame of 0.1 s. The host must stay declared above source, which is initialised
  // from the host's scene.
  TestHost host{{1080, 1920, 0.1}};
  AudioSource& source = host.GetScene().CreateObject("sndPay").AddComponent<AudioSource>();
};

TEST_F(AudioTest, AClipPlaysForItsLengthUnlessItLoops) {
  source.SetClip(AudioClip::Create("Audio/Pay", 0.35f));
  host.Step();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // After three frames 0.3 s of the 0.35 s have played; the fourth frame reaches 0.4 s, and the
  // clip counts as ended without a call to Stop.
  host.Step(3);  // 0.3 s
  EXPECT_TRUE(source.IsPlaying());
  host.Step();
  EXPECT_FALSE(source.IsPlaying());
  source.SetLoop(true);
  source.Play();
  // One second is well past the clip's 0.35 s, so it is the loop setting that keeps it playing.
  host.Step(10);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(host.Audio().PlayedClips(), (std::vector<std::string>{"Audio/Pay", "Audio/Pay"}));
  EXPECT_EQ(host.AudioCalls().back().kind, Kind::Stop);
  EXPECT_EQ(host.AudioCalls().front().source, "sndPay");
}

TEST_F(AudioTest, UnknownLengthPlaysUntilStoppedAndPlayRestarts) {
  // A clip created without a length has no end to reach, so ten seconds of frames do not stop it.
  source.SetClip(AudioClip::Create("Audio/Lobby"));
  source.SetVolume(0.5f);
  source.Play();
  host.Step(100);
  EXPECT_TRUE(source.IsPlaying());
  source.Play();  // from the start again: the old voice stops
  source.SetVolume(2);
  EXPECT_EQ(source.Volume(), 1);
  std::vector<Kind> kinds;
  for (const AudioCall& c : host.AudioCalls()) kinds.push_back(c.kind);
  // The first SetVolume sends no call of its own, since nothing was playing yet; its 0.5 travels
  // with the Play. The later one is limited from 2 to 1 and is sent as a change to the playing
  // voice.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Volume}));
  EXPECT_EQ(host.AudioCalls()[0].volume, 0.5f);
  EXPECT_EQ(host.AudioCalls()[3].volume, 1);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysWhenEnabled) {
  source.SetClip(AudioClip::Create("Audio/Bgm"));
  source.SetPlayOnAwake(true);
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // Enabling the object again starts the clip because of play on awake; the earlier Play was ended
  // when the object was disabled.
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  // A one-shot is sent with its own clip's name and leaves the source's clip, Audio/Bgm, out of
  // the call.
  source.PlayOneShot(AudioClip::Create("Audio/Button", 0.1f), 0.5f);
  EXPECT_EQ(host.AudioCalls().back().clip, "Audio/Button");
  EXPECT_FALSE(host.AudioCalls().back().loop);
}

TEST(AudioClip, LengthFromAWavHeaderAndMissingFiles) {
  const auto dir = std::filesystem::temp_directory_path() / "tolvane-audio-test";
  std::filesystem::create_directories(dir / "Audio");
  {
    // 8000 Hz, mono, 16-bit: 16000 bytes a second; 4000 bytes of data.
    std::ofstream out(dir / "Audio" / "Beep.wav", std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // A RIFF size counts what follows its own 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples, 4036 in all.
    u32(36 + 4000);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(4000);
    out << std::string(4000, '\0');
  }
  Resources::SetDataRoot(dir.string());
  const AudioClip beep = AudioClip::Load("Audio/Beep");
  // 4000 bytes at 16000 a second last 0.25 s.
  EXPECT_FLOAT_EQ(beep.Length(), 0.25f);
  EXPECT_EQ(beep.Name(), "Beep");
  LogCapture log;
  const AudioClip missing = AudioClip::Load("Audio/Nothing");
  // A missing file still gives a usable clip object, of length 0, so callers have to look at the
  // log and not at the clip's truth value.
  EXPECT_TRUE(missing);
  EXPECT_EQ(missing.Length(), 0);
  EXPECT_TRUE(log.Contains("Audio clip not found: Audio/Nothing"));
  // The data root is shared by the whole process, so it is reset before its folder is removed.
  Resources::SetDataRoot("");
  std::filesystem::remove_all(dir);
}

}  // namespace
