// The gallery's effects page played headless: what each piece does on the
// stepped clock and what the buttons and sliders do to it and to the audio.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"

using namespace Engine;
using Tolvane::AudioCtrl;

namespace {

class EffectsPageTest : public ::testing::Test {
 protected:
  TestHost host;
  void SetUp() override {
    Tolvane::Gallery::BuildGallery(host.GetScene());
    host.Step();
    host.Click("Gallery/Body/buttonPageEffectsGallery");
  }
  Vexlo::AniPowerBar& Bar() { return host.Get<Vexlo::AniPowerBar>("EffectsGallery/Body/hpBar"); }
};

TEST_F(EffectsPageTest, TheGalleryButtonsSwitchPages) {
  EXPECT_TRUE(host.IsShown("EffectsGallery/Body/buttonHit"));
  host.Click("EffectsGallery/Body/buttonBack");
  EXPECT_FALSE(host.IsShown("EffectsGallery/Body/buttonHit"));
  EXPECT_TRUE(host.IsShown("Gallery/Body/buttonCount"));
}

TEST_F(EffectsPageTest, EverythingMovesFromTheFirstFrame) {
  host.StepSeconds(0.5);
  EXPECT_NEAR(Bar().FillAmount(), 0.4f, 1e-5);
  EXPECT_EQ(host.PlainTextOf("EffectsGallery/Body/txtCountdown"), "01:14");
  EXPECT_NE(host.ImageOf("EffectsGallery/Body/effectHit").GetSprite().Name(), "");
  EXPECT_TRUE(host.IsShown("EffectsGallery/Body/HurtSpawner/HurtNumber1"));
  host.StepSeconds(0.5);  // 1 s: the first number has ended, the second rises
  EXPECT_EQ(host.Find("EffectsGallery/Body/HurtSpawner/HurtNumber1").Parent()->Name(), "Pool");
  EXPECT_TRUE(host.IsShown("EffectsGallery/Body/HurtSpawner/HurtNumber2"));
  host.StepSeconds(0.5);  // 1.5 s: the third number reuses the first copy
  EXPECT_TRUE(host.IsShown("EffectsGallery/Body/HurtSpawner/HurtNumber1"));
  EXPECT_EQ(host.GetScene().Find("EffectsGallery/Body/HurtSpawner/HurtNumber3"), nullptr);
  EXPECT_EQ(host.PlainTextOf("EffectsGallery/Body/txtScore"), "1234");
}

TEST_F(EffectsPageTest, HitsSpawnNumbersAndTheBarButtonsMoveTheBar) {
  host.Click("EffectsGallery/Body/buttonHit");  // the player takes over: no more numbers on their own
  host.StepSeconds(1.5);
  EXPECT_EQ(host.GetScene().Find("EffectsGallery/Body/HurtSpawner/HurtNumber3"), nullptr);
  host.Click("EffectsGallery/Body/buttonHit");
  host.Click("EffectsGallery/Body/buttonHit");
  host.Step();
  EXPECT_TRUE(host.IsShown("EffectsGallery/Body/HurtSpawner/HurtNumber1"));
  EXPECT_TRUE(host.IsShown("EffectsGallery/Body/HurtSpawner/HurtNumber2"));
  host.Click("EffectsGallery/Body/buttonGain");
  EXPECT_NEAR(host.ImageOf("EffectsGallery/Body/hpBar/down").FillAmount(), 0.9f, 1e-5);
  host.StepSeconds(3);  // past the next automatic change: there is none now
  EXPECT_NEAR(Bar().FillAmount(), 0.9f, 1e-5);
  EXPECT_EQ(host.PlainTextOf("EffectsGallery/Body/hpBar/txtHp"), "90%");
  host.Click("EffectsGallery/Body/buttonLoss");
  EXPECT_NEAR(Bar().FillAmount(), 0.6f, 1e-5);
}

TEST_F(EffectsPageTest, TheSlidersAndButtonsDriveTheMusic) {
  EXPECT_EQ(host.Audio().Playing(), std::vector<std::string>{"Audio/Music/Lobby"});
  host.Click("EffectsGallery/Body/buttonShop");
  EXPECT_EQ(host.Audio().Playing(), std::vector<std::string>{"Audio/Music/Shop"});
  EXPECT_EQ(host.PlainTextOf("EffectsGallery/Body/scrollbarMusicValue"), "50%");
  host.ClickAt({240 + 2, 810 + 32});  // the music bar's left end
  EXPECT_FLOAT_EQ(AudioCtrl::MusicSize(), 0);
  EXPECT_FALSE(AudioCtrl::IsMusic());
  EXPECT_EQ(host.PlainTextOf("EffectsGallery/Body/scrollbarMusicValue"), "0%");
  EXPECT_EQ(host.Audio().Playing(), std::vector<std::string>{"Audio/Music/Shop"});  // silent, not stopped
  host.Audio().ClearCalls();
  host.ClickAt({240 + 450, 810 + 32});
  EXPECT_TRUE(AudioCtrl::IsMusic());
  EXPECT_EQ(host.Audio().PlayedClips(), std::vector<std::string>{"Audio/Music/Shop"});  // back from its start
  host.Click("EffectsGallery/Body/buttonPay");
  EXPECT_EQ(host.Audio().PlayedClips().back(), "Audio/Sound/Pay");
}

}  // namespace
