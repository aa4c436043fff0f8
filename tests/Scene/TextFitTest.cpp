// Labels shrink in 2 px steps before a word is split, in every script, and
// never below the least size (headless metrics: 0.55 font sizes per narrow
// character, 1.0 per wide one, 1.2 per line).
#include <gtest/gtest.h>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"
#include "Scene/Game/TextFit.h"

using namespace Engine;
using Tolvane::Game::FitFontSize;

TEST(TextFit, ShrinksBeforeItSplitsAWordAndNeverBelowTheLeast) {
  struct Case {
    const char* name;
    std::string text;
    SystemLanguage language;
    Vector2 box;
    int fitted;
  };
  const std::vector<Case> cases = {
      {"fits as it is", "Gun hand", SystemLanguage::English, {300, 100}, 40},
      // 7 letters are 154 at 40: the word shrinks rather than breaking.
      {"a Latin word", "Gunhand", SystemLanguage::English, {142, 100}, 36},
      // ダメージ, one word of four, 160 at 40: at 36 it fits on one line,
      // where at 40 the line would end inside the word ("ダメー / ジ").
      {"a Japanese word", "\u30C0\u30E1\u30FC\u30B8", SystemLanguage::Japanese, {150, 100}, 36},
      // ガンハンド is two words to ICU (ガン, ハンド): they may wrap between.
      {"two Japanese words", "\u30AC\u30F3\u30CF\u30F3\u30C9", SystemLanguage::Japanese, {182, 100}, 40},
      // Two words on two lines fit at 40: a wrap between words is no split.
      {"Korean words", "\uBAA8\uD5D8\uC744 \uC2DC\uC791", SystemLanguage::Korean, {130, 100}, 40},
      // Too tall at every size down to the least: the least it is.
      {"the least size", "Gunhand gunhand gunhand gunhand", SystemLanguage::English, {40, 40}, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text::SetLanguage(c.language);
    Scene scene;
    GameObject& o = scene.CreateUIObject("label");
    o.rectTransform()->SetSizeDelta(c.box);
    Text& text = o.AddComponent<Text>();
    text.SetText(c.text);
    EXPECT_EQ(FitFontSize(text, o.rectTransform()->Size(), 40, 32), c.fitted);
    EXPECT_EQ(text.FontSize(), c.fitted);
  }
  Text::SetLanguage(SystemLanguage::English);
}
