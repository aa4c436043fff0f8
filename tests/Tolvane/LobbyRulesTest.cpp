// The rules behind the login page and the top bar: the character-name check
// and the experience bar's progress within a level.
#include <gtest/gtest.h>

#include "Engine/UI/ApproximateFontMetrics.h"
#include "ProgressionFixture.h"
#include "Tolvane/Lobby/ExpProgress.h"
#include "Tolvane/Player/CharacterName.h"

using namespace Tolvane;

TEST(CharacterName, TrimsAndChecksLengthAndCharacters) {
  struct Case {
    const char* typed;
    bool ok;
    const char* nameOrReason;
  };
  const std::vector<Case> cases = {
      {"Ayla", true, "Ayla"},
      {"  Ayla Vance \t", true, "Ayla Vance"},
      {"\xe3\x80\x80"
       "千尋"
       "\xe3\x80\x80",
       true, "千尋"},  // ideographic spaces trimmed
      {"", false, "login_name_empty"},
      {"   ", false, "login_name_empty"},
      {"Sixteen chars ok", true, "Sixteen chars ok"},
      {"Seventeen chars!!", false, "login_name_long"},
      // Sixteen Hangul syllables are sixteen characters, not 48 bytes.
      {"가나다라마바사아자차카타파하가나", true, "가나다라마바사아자차카타파하가나"},
      {"가나다라마바사아자차카타파하가나다", false, "login_name_long"},
      {"Ay\nla", false, "login_name_control"},
      {"Ay\x7fla", false, "login_name_control"},
      {"Ay\xc2\x85la", false, "login_name_control"},  // NEL, a C1 control
      {"Ay\xffla", false, "login_name_control"},      // not UTF-8
      {"Ay\xc0\xafla", false, "login_name_control"},  // overlong
      {"<color=red>Ay</color>", false, "login_name_long"},
      {"<b>Ay</b>", true, "<b>Ay</b>"},  // kept as typed; screens show it as plain text
      // Counted as a player sees them: a flag, an emoji with a skin tone, a
      // letter with a combining accent are one character each.
      {"Ana \U0001F1E7\U0001F1F7", true, "Ana \U0001F1E7\U0001F1F7"},
      {"Fifteen letters\U0001F1E7\U0001F1F7", true, "Fifteen letters\U0001F1E7\U0001F1F7"},
      {"Sixteen letters!\U0001F1E7\U0001F1F7", false, "login_name_long"},
      {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
       "\u0301",
       true,
       "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
       "\u0301"},
      {"\U0001F44B\U0001F3FD", true, "\U0001F44B\U0001F3FD"},
      // A joined emoji family holds joiners, format characters; nine accents
      // on a letter are one character, eleven are refused rather than stored.
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", false, "login_name_control"},  // joiners
      {"a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", true,
       "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"},
      {"a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", false, "login_name_marks"},
      // Format characters change how the text around them reads.
      {"Ay\u202Ela", false, "login_name_control"},        // right-to-left override
      {"Ay\u2067la", false, "login_name_control"},        // right-to-left isolate
      {"Ay\u200Dla", false, "login_name_control"},        // zero-width joiner
      {"Ay\u00ADla", false, "login_name_control"},        // soft hyphen
      {"Ay\u2028la", false, "login_name_control"},        // line separator
      {"Ay\xed\xa0\x80la", false, "login_name_control"},  // a surrogate in UTF-8
      // Nothing to draw them with.
      {"Ay\uE000", false, "login_name_undrawable"},      // private use
      {"Ay\U000E0080", false, "login_name_undrawable"},  // unassigned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const NameCheck check = CheckCharacterName(c.typed);
    EXPECT_EQ(check.ok, c.ok);
    EXPECT_EQ(c.ok ? check.name : check.reasonKey, c.nameOrReason);
    if (check.reasonKey == "login_name_long") {
      EXPECT_EQ(check.reasonArg, 16);
    }
  }
}

TEST(CharacterName, RefusesWhatTheFontsCannotDrawAndSaysWhich) {
  // Fonts with Latin letters and Hangul only.
  struct LatinAndHangul : Engine::ApproximateFontMetrics {
    bool Draws(char32_t c, Engine::SystemLanguage) const override { return c < 0x250 || (c >= 0xAC00 && c <= 0xD7A3); }
  } fonts;
  EXPECT_TRUE(CheckCharacterName("Ayla \uAC00", fonts).ok);
  const NameCheck flag = CheckCharacterName("Ana \U0001F1E7\U0001F1F7", fonts);
  EXPECT_FALSE(flag.ok);
  EXPECT_EQ(flag.reasonKey, "login_name_undrawable");
  EXPECT_EQ(flag.reasonText, "U+1F1E7");
  // A variation selector draws nothing and needs no glyph.
  EXPECT_TRUE(CheckCharacterName("Ayla\uFE0F", fonts).ok);
}

namespace {
// Level 1 from 0 (100 to go), level 2 from 100 (200 to go), level 3 from 300
// (a step of 0), the table ends at 300.
class ExpBar : public ProgressionFixture::Game {
 protected:
  void SetUp() override {
    data.Write("Json/PlayerLvUpTableData", R"([{"playerLv":1,"expUp":100,"expTotal":0},
      {"playerLv":2,"expUp":200,"expTotal":100},{"playerLv":3,"expUp":0,"expTotal":300}])");
  }
};
}  // namespace

TEST_F(ExpBar, ShowsTheProgressWithinTheLevel) {
  struct Case {
    int64_t exp;
    float fraction;
    int percent;
  };
  const std::vector<Case> cases = {
      {0, 0, 0},         {50, 0.5f, 50},   {99, 0.99f, 99},
      {100, 0, 0},       {150, 0.25f, 25},  // a quarter of the 200 of level 2
      {299, 0.995f, 99},                    // floored, never rounded up to a full bar
      {300, 1, 100},     {100000, 1, 100},  // beyond the table: a full bar, not a failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    const ExpProgress p = ExpProgressOf(c.exp);
    EXPECT_NEAR(p.fraction, c.fraction, 1e-4);
    EXPECT_EQ(p.percent, c.percent);
  }
}
