// The login page, the lobby with its top bar and the settings panel, played
// through the test host and checked against the save afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Scrollbar.h"
#include "GameSceneFixture.h"
#include "Scene/Game/Theme.h"
#include "TestSupport.h"
#include "Tolvane/Ads/AdResidentBanner.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Lobby/ExpProgress.h"
#include "Tolvane/Player/PlayerService.h"

using namespace Tolvane;
using GameSceneFixture::GameScreens;

namespace {
class Lobby : public GameScreens {
 protected:
  // Names the character on the login page and goes to the lobby.
  void Login(const std::string& name) {
    Host().Type("LoginPage/inName", name);
    Host().Click("LoginPage/btnLogin");
  }
};
}  // namespace

TEST_F(Lobby, AFirstStartAsksForANameAndRefusesAnEmptyOne) {
  ASSERT_TRUE(Host().IsShown("LoginPage/inName"));
  EXPECT_FALSE(Host().IsShown("LobbyPage/buttonStart"));
  // The starting weapon is already equipped, before the lobby opens.
  ASSERT_EQ(ItemService::Count(), 1);
  EXPECT_TRUE(ItemService::ToArray().front()->isEquip);
  EXPECT_EQ(ItemService::ToArray().front()->itemId, EquipService::InitItems().front());

  for (const char* empty : {"", "    "}) {
    Login(empty);
    EXPECT_TRUE(Host().IsShown("LoginPage/btnLogin")) << "[" << empty << "]";
    EXPECT_EQ(Host().TextOf("LoginPage/txtNameError"), Text("login_name_empty"));
  }
  // A bidi override is refused with its reason, and nothing is stored.
  Login("Ay\u202Ela");
  EXPECT_EQ(Host().TextOf("LoginPage/txtNameError"), Text("login_name_control"));
  EXPECT_FALSE(PlayerService::IsEditName());
  EXPECT_EQ(TestSupport::store().Get("PlayerSchema").find("\"name\":\"Ay"), std::string::npos);
}

TEST_F(Lobby, TheNameFieldStopsTakingInputAtSixteenCharacters) {
  // Fifteen letters and a flag (two regional indicators, one character) fill
  // the field; what is typed after it is not taken.
  Host().Type("LoginPage/inName", "Ana Maria Souza\U0001F1E7\U0001F1F7 and more");
  auto* field = Host().Find("LoginPage/inName").GetComponent<Engine::InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetText(), "Ana Maria Souza\U0001F1E7\U0001F1F7");
  Host().Click("LoginPage/btnLogin");
  EXPECT_TRUE(PlayerService::IsEditName());
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textUser"), "Ana Maria Souza\U0001F1E7\U0001F1F7");
  // A save holding the name starts again and draws it.
  Restart();
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textUser"), "Ana Maria Souza\U0001F1E7\U0001F1F7");
}

TEST_F(Lobby, TheNameFieldTakesEnterPastesByTheRuleAndDropsAStaleRefusal) {
  Host().Click("LoginPage/inName");
  Host().PressKey(Engine::Key::Return);  // an empty name: refused, and said so
  EXPECT_EQ(Host().TextOf("LoginPage/txtNameError"), Text("login_name_empty"));
  Host().Click("LoginPage/inName");
  Host().TypeText("A");
  EXPECT_EQ(Host().TextOf("LoginPage/txtNameError"), "");  // the name changed
  // A pasted control character is dropped: the rule refuses it in a name.
  Engine::Clipboard::Set("y\x07la");
  Host().HoldKey(Engine::Key::LeftControl);
  Host().PressKey(Engine::Key::V);
  Host().ReleaseKey(Engine::Key::LeftControl);
  EXPECT_EQ(Host().Get<Engine::InputField>("LoginPage/inName").GetText(), "Ayla");
  Host().PressKey(Engine::Key::KeypadEnter);
  EXPECT_TRUE(Host().IsShown("LobbyPage/buttonStart"));
  EXPECT_EQ(PlayerService::player().name, "Ayla");
}

TEST_F(Lobby, AGoodNameIsStoredTrimmedAndTheLobbyOpens) {
  Login("  Ayla  ");
  EXPECT_TRUE(Host().IsShown("LobbyPage/buttonStart"));
  EXPECT_FALSE(Host().IsShown("LoginPage/btnLogin"));
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textUser"), "Ayla");
  // A later start goes straight to the lobby with the name unchanged.
  Restart();
  EXPECT_EQ(PlayerService::player().name, "Ayla");
  EXPECT_TRUE(Host().IsShown("LobbyPage/buttonStart"));
  EXPECT_FALSE(Host().IsShown("LoginPage/btnLogin"));
  EXPECT_FALSE(Host().Find("LoginPage/inName").ActiveSelf());
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textUser"), "Ayla");
  EXPECT_EQ(ItemService::Count(), 1);  // the starting weapon is given once
}

TEST_F(Lobby, ANameIsShownAsPlainText) {
  Login("<b>Ay</b>");
  ASSERT_TRUE(Host().IsShown("LobbyPage/buttonStart"));
  const Engine::DrawText* name = Host().LastFrame().FindText("LobbyPage/TopBar/textUser");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(Engine::DrawList::PlainText(*name), "<b>Ay</b>");
  ASSERT_EQ(name->lines.size(), 1u);
  ASSERT_EQ(name->lines[0].runs.size(), 1u);
  EXPECT_FALSE(name->lines[0].runs[0].bold);
}

// WCAG's contrast of two opaque colours.
static double Contrast(Engine::Color a, Engine::Color b) {
  auto channel = [](float c) { return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  auto lum = [&](Engine::Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); };
  const double la = lum(a), lb = lum(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Lobby, TheExperienceNumberReadsOverAFullBar) {
  Login("Ayla");
  Host().Step();
  const Engine::DrawText* number = Host().LastFrame().FindText("LobbyPage/TopBar/textExp");
  const Engine::DrawImage* plate = Host().LastFrame().FindImage("LobbyPage/TopBar/plateExp");
  ASSERT_NE(number, nullptr);
  ASSERT_NE(plate, nullptr);
  ASSERT_FALSE(number->lines.empty());
  const Engine::Rect line = number->lines[0].rect, under = plate->rect;
  EXPECT_LE(under.x, line.x);
  EXPECT_GE(under.x + under.width, line.x + line.width);
  // The plate over the brightest fill there could be (white), and the ink on it.
  const float a = plate->color.a;
  const Engine::Color behind{plate->color.r * a + (1 - a), plate->color.g * a + (1 - a), plate->color.b * a + (1 - a),
                             1};
  EXPECT_GE(Contrast(number->lines[0].runs[0].color, behind), 4.5);
}

TEST_F(Lobby, AStoredNameLongerThanTheRuleIsDrawnShortenedAndLeftAsItIs) {
  Login("Ayla");
  // A save edited by hand: five megabytes of name.
  const std::string huge(5 * 1024 * 1024, 'n');
  PlayerService::player().name = huge;
  PlayerService::Save();
  Engine::LogCapture log;
  Restart();
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textUser"), std::string(16, 'n') + "\u2026");
  Restart();
  EXPECT_EQ(PlayerService::player().name, huge);               // the record as it was
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);  // told once
  EXPECT_TRUE(log.Contains("shown shortened"));
}

TEST_F(Lobby, TheTopBarFollowsKillsAndPurchases) {
  Login("Ayla");
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textMoney"), "0");
  PlayerService::AddMoney(1250);
  PlayerService::AddCoin(7);
  Host().Step();
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textMoney"), "1250");
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textCrystal"), "7");

  // A kill in a walk pays experience; the bar shows it at once.
  FightingService::StartFighting();
  FightingService::killEnemy();
  Host().Step();
  const int32_t exp = CareerService::CareerNow()->exp;
  ASSERT_GT(exp, 0);
  const ExpProgress progress = ExpProgressOf(exp);
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textExp"), std::to_string(exp));
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textExpPer"), "(" + std::to_string(progress.percent) + "%)");
  EXPECT_FLOAT_EQ(Host().ImageOf("LobbyPage/TopBar/barExpNow").FillAmount(), progress.fraction);
  FightingService::EndFighting();

  PlayerService::UpdateLife(2);
  Host().Step();
  EXPECT_TRUE(Host().IsShown("LobbyPage/TopBar/lifeAr/life1"));
  EXPECT_FALSE(Host().IsShown("LobbyPage/TopBar/lifeAr/life2"));

  // The store button goes to the store page (or says it opens soon).
  Host().Click("LobbyPage/TopBar/btnGotoStroePage");
  EXPECT_TRUE(Host().GetScene().Find("StorePage") ? !Host().IsShown("LobbyPage/buttonStart")
                                                  : Host().IsShown("Panels/MessagePanel"));
}

TEST_F(Lobby, EveryDestinationOpensItsPageOrSaysItOpensSoon) {
  Login("Ayla");
  for (const char* button : {"buttonStart", "buttonJob", "buttonSkill", "buttonStore", "buttonQuest", "buttonItem"}) {
    SCOPED_TRACE(button);
    Host().Click(std::string("LobbyPage/") + button);
    if (Host().IsShown("Panels/MessagePanel")) {
      EXPECT_EQ(Host().TextOf("Panels/MessagePanel/Box/txtContent"), Text("page_coming"));
      EXPECT_EQ(Host().TextOf("Panels/MessagePanel/Box/txtTitle"), Text("message_title"));
      Host().Click("Panels/MessagePanel/Box/btnOK");
      EXPECT_FALSE(Host().IsShown("Panels/MessagePanel"));
    } else {
      EXPECT_FALSE(Host().IsShown("LobbyPage/buttonStart"));
      Host().PressKey(Engine::Key::Escape);
      Host().Step();
    }
    EXPECT_TRUE(Host().IsShown("LobbyPage/buttonStart"));
  }
  EXPECT_EQ(Host().Audio().PlayedClips().back(), AudioCtrl::SoundPath(SoundType::Button));
}

TEST_F(Lobby, TheBannerShowsWhileTheLobbyIsOpen) {
  Login("Ayla");
  Host().StepSeconds(1);  // the simulated network answers after half a second
  EXPECT_NE(Host().GetScene().Find("BannerLayer/Banner"), nullptr);
  Host().Click("LobbyPage/buttonQuest");
  Host().Step();
  EXPECT_EQ(Host().GetScene().Find("BannerLayer/Banner"), nullptr);
  Host().Click("QuestPage/btnBack");
  Host().StepSeconds(1);
  EXPECT_NE(Host().GetScene().Find("BannerLayer/Banner"), nullptr);
}

TEST_F(Lobby, TheBannerScalesWithTheWindowAndLiesUnderEveryPanel) {
  Login("Ayla");
  Host().StepSeconds(1);  // the simulated network answers after half a second
  ASSERT_TRUE(AdResidentBanner::bannerView() && AdResidentBanner::bannerView()->ScreenRect());
  struct Case {
    int width, height;
    Engine::Rect expected;  // bottom centre, in the canvas units of the pages
  };
  for (const Case& c : {Case{1080, 1920, {60, 0, 960, 150}}, Case{540, 960, {30, 0, 480, 75}}}) {
    Host().Resize(c.width, c.height);
    Host().Step();
    EXPECT_EQ(*AdResidentBanner::bannerView()->ScreenRect(), c.expected) << c.width;
  }
  // A landscape window: centred at the bottom, as tall as the pages' units make it.
  Host().Resize(900, 700);
  Host().Step();
  const Engine::Rect wide = *AdResidentBanner::bannerView()->ScreenRect();
  EXPECT_NEAR(wide.x + wide.width / 2, 450, 1);
  EXPECT_NEAR(wide.y, 0, 1);
  EXPECT_NEAR(wide.height, 150 * 700.0f / 1920, 2);

  // A small window with the settings open: the banner is drawn first, the
  // panel's dimming and box over it.
  Host().Resize(320, 400);
  Host().Click("LobbyPage/buttonSetting");
  Host().Step();
  ASSERT_TRUE(Host().IsShown("Panels/SettingPanel/Box/btnLanguage"));
  size_t lastBanner = 0, firstPanel = SIZE_MAX;
  const auto& commands = Host().LastFrame().commands;
  for (size_t i = 0; i < commands.size(); ++i) {
    const std::string& object = std::visit([](const auto& c) -> const std::string& { return c.object; }, commands[i]);
    if (object.starts_with("BannerLayer/Banner")) lastBanner = i;
    if (object.starts_with("Panels/SettingPanel") && firstPanel == SIZE_MAX) firstPanel = i;
  }
  ASSERT_GT(lastBanner, 0u);
  EXPECT_LT(lastBanner, firstPanel);
}

TEST_F(Lobby, LanguageCyclingChangesTheShownTextsAndIsKept) {
  Login("Ayla");
  Host().Click("LobbyPage/buttonSetting");
  ASSERT_TRUE(Host().IsShown("Panels/SettingPanel/Box/btnLanguage"));
  const auto& languages = Vexlo::VxLanguageManager::useLanguageHashSet().Items();
  ASSERT_EQ(languages.size(), 7u);
  std::set<std::string> seen;
  for (size_t i = 1; i <= languages.size(); ++i) {
    Host().Click("Panels/SettingPanel/Box/btnLanguage");
    const Engine::SystemLanguage now = languages[i % languages.size()];
    EXPECT_EQ(Vexlo::VxLanguageManager::schema().languageType, now);
    EXPECT_EQ(Engine::Text::Language(), now);  // the fonts follow
    // The language button names its language; the lobby behind follows too.
    EXPECT_EQ(Host().TextOf("Panels/SettingPanel/Box/btnLanguage"), Text("language_name"));
    EXPECT_EQ(Host().TextOf("LobbyPage/buttonJob"), Text("ui_lobby_career"));
    EXPECT_EQ(Host().TextOf("Panels/SettingPanel/Box/txtMusic"), Text("ui_setting_music"));
    seen.insert(Host().TextOf("LobbyPage/buttonJob"));
  }
  EXPECT_GE(seen.size(), 5u);  // some languages may share a word (職業)
  // Back at English; one more step, then a restart keeps the choice.
  Host().Click("Panels/SettingPanel/Box/btnLanguage");
  const Engine::SystemLanguage chosen = Vexlo::VxLanguageManager::schema().languageType;
  Restart();
  EXPECT_EQ(Vexlo::VxLanguageManager::schema().languageType, chosen);
  EXPECT_EQ(Host().TextOf("LobbyPage/buttonJob"), Text("ui_lobby_career"));
}

TEST_F(Lobby, VolumesFollowTheSlidersAndAreKept) {
  Login("Ayla");
  Host().Click("LobbyPage/buttonSetting");
  const std::string bar = "Panels/SettingPanel/Box/scrollbarMusic";
  EXPECT_FLOAT_EQ(Host().Get<Engine::Scrollbar>(bar).Value(), AudioCtrl::MusicSize());
  // Drag the music handle to the left end, the sound handle a little right.
  Host().Press(bar + "/Sliding Area/Handle");
  Host().DragBy({-800, 0});
  Host().Release();
  EXPECT_FLOAT_EQ(AudioCtrl::MusicSize(), 0);
  const float soundBefore = AudioCtrl::SoundSize();
  Host().Press("Panels/SettingPanel/Box/scrollbarSound/Sliding Area/Handle");
  Host().DragBy({-150, 0});
  Host().Release();
  const float sound = AudioCtrl::SoundSize();
  EXPECT_LT(sound, soundBefore);
  EXPECT_GT(sound, 0);
  Host().Click("Panels/SettingPanel/Box/btnOK");
  EXPECT_FALSE(Host().IsShown("Panels/SettingPanel"));
  Restart();
  EXPECT_FLOAT_EQ(AudioCtrl::MusicSize(), 0);
  EXPECT_FLOAT_EQ(AudioCtrl::SoundSize(), sound);
  Host().Click("LobbyPage/buttonSetting");
  EXPECT_FLOAT_EQ(Host().Get<Engine::Scrollbar>(bar).Value(), 0);
}

TEST_F(Lobby, TextSizePaletteAndLessMotionStepShowTheirChoiceAndAreKept) {
  Login("Ayla");
  Host().Click("LobbyPage/buttonSetting");
  const std::string box = "Panels/SettingPanel/Box/";
  EXPECT_EQ(Host().TextOf(box + "btnTextSize"), "100 %");
  EXPECT_EQ(Host().TextOf(box + "btnPalette"), Text("ui_setting_palette_0"));
  const Engine::Color usual = Host().ImageOf("ShopPage/btnAds").GetColor();
  EXPECT_EQ((Engine::Color{usual.r, usual.g, usual.b, 1}), Tolvane::Game::Theme::kPaletteUsual.gain);
  EXPECT_EQ(Host().TextOf(box + "btnLessMotion"), Text("ui_setting_off"));
  auto shownSize = [&](const std::string& object) {
    const Engine::DrawText* text = Host().LastFrame().FindText(object);
    return text && !text->lines.empty() && !text->lines[0].runs.empty() ? text->lines[0].runs[0].fontSize : 0.0f;
  };
  const float music = shownSize("Panels/SettingPanel/Box/txtMusic");
  ASSERT_GT(music, 0);
  Host().Click(box + "btnTextSize");
  Host().Click(box + "btnTextSize");
  // Every text follows at once, the panel's own labels and the lobby behind.
  EXPECT_NEAR(shownSize("Panels/SettingPanel/Box/txtMusic"), music * 1.5f, 1);
  Host().Click(box + "btnPalette");
  Host().Click(box + "btnLessMotion");
  EXPECT_EQ(Host().TextOf(box + "btnTextSize"), "150 %");
  EXPECT_EQ(Host().TextOf(box + "btnPalette"), Text("ui_setting_palette_1"));
  EXPECT_EQ(Host().TextOf(box + "btnLessMotion"), Text("ui_setting_on"));
  // The meaningful colours follow the palette at once, on every page.
  Engine::Color gain = Host().ImageOf("ShopPage/btnAds").GetColor();
  EXPECT_EQ((Engine::Color{gain.r, gain.g, gain.b, 1}), Tolvane::Game::Theme::kPaletteRedGreen.gain);
  // The buttons' words follow a change of language.
  Host().Click(box + "btnLanguage");
  EXPECT_EQ(Host().TextOf(box + "btnLessMotion"), Text("ui_setting_on"));
  Restart();
  EXPECT_EQ(ViewSettings::TextSize(), 150);
  EXPECT_EQ(ViewSettings::GetPalette(), Palette::RedGreen);
  EXPECT_TRUE(ViewSettings::LessMotion());
  Host().Click("LobbyPage/buttonSetting");
  EXPECT_EQ(Host().TextOf(box + "btnPalette"), Text("ui_setting_palette_1"));
  EXPECT_EQ(Host().TextOf(box + "btnLessMotion"), Text("ui_setting_on"));
}

TEST_F(Lobby, SettingsShowTheVersionAndTheCredits) {
  Login("Ayla");
  Host().Click("LobbyPage/buttonSetting");
  EXPECT_EQ(Host().TextOf("Panels/SettingPanel/Box/txtVer"), "v" + Engine::Application::Version());
  Host().Click("Panels/SettingPanel/Box/btnCredits");
  ASSERT_TRUE(Host().IsShown("Panels/CreditsPanel"));
  const char* path = "Panels/CreditsPanel/Box/txtCredits/Viewport/Content/Text";
  // Written for players: who made it, the licence of the borrowed icons and
  // where the full list lives; no build notes.
  const std::string credits = Host().TextOf(path);
  EXPECT_EQ(credits, Text("ui_credits_text"));
  EXPECT_NE(credits.find("CC BY 3.0"), std::string::npos) << credits;
  EXPECT_NE(credits.find("CREDITS.md"), std::string::npos) << credits;
  EXPECT_EQ(credits.find("tools/"), std::string::npos) << credits;
  // It follows the language.
  Vexlo::VxLanguageManager::SelectLanguage(Engine::SystemLanguage::Portuguese);
  EXPECT_EQ(Host().TextOf(path), Vexlo::VxLanguageManager::GetLanguageText("ui_credits_text"));
  EXPECT_NE(Host().TextOf(path), credits);
  Vexlo::VxLanguageManager::SelectLanguage(Engine::SystemLanguage::English);
}

namespace {
// Level 2 starts at 100 experience and lasts 200.
class LobbyWithSmallLevels : public GameScreens {
 protected:
  LobbyWithSmallLevels() : GameScreens(false) {
    GameSceneFixture::CopyRealTables(data);
    data.Write("Json/PlayerLvUpTableData", R"([{"playerLv":1,"expUp":100,"expTotal":0},
      {"playerLv":2,"expUp":200,"expTotal":100},{"playerLv":3,"expUp":300,"expTotal":300}])");
    Build();
  }
  TestSupport::DataFolder data;
};
}  // namespace

TEST_F(LobbyWithSmallLevels, AQuarterOfTheLevelShowsAQuarterBarAnd25Percent) {
  PlayerService::EditName("Ayla");
  CareerService::AddExp(150);
  Restart();
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textExp"), "150");
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textExpPer"), "(25%)");
  EXPECT_FLOAT_EQ(Host().ImageOf("LobbyPage/TopBar/barExpNow").FillAmount(), 0.25f);
  // Past the last row of the table the bar is full rather than failing.
  CareerService::AddExp(1000);
  Restart();
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textExpPer"), "(100%)");
  EXPECT_FLOAT_EQ(Host().ImageOf("LobbyPage/TopBar/barExpNow").FillAmount(), 1);
}

TEST_F(Lobby, LargeCountsInTheTopBarTakeTheLanguagesGrouping) {
  Login("Ayla");
  PlayerService::UpdateMoney(12480);
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textMoney"), "12,480");
  Vexlo::VxLanguageManager::SelectLanguage(Engine::SystemLanguage::Portuguese);
  PlayerService::UpdateMoney(1234567);
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textMoney"), "1.234.567");
  PlayerService::UpdateMoney(999);
  EXPECT_EQ(Host().TextOf("LobbyPage/TopBar/textMoney"), "999");
  Vexlo::VxLanguageManager::SelectLanguage(Engine::SystemLanguage::English);
}
