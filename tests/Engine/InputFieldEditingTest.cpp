// Editing in a text input as on a desktop: the caret and its keys, select
// all, copy and paste through the clipboard, an input method's composition,
// Enter, and the character limit wherever the caret is.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "UiFixture.h"

namespace {

using namespace Engine;

class Editing : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& scene = host.GetScene();
    GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    GameObject& field = EngineTest::MakeBox(scene, "name", page, 0, 0, 600, 80);
    field.AddComponent<Image>();
    input = &field.AddComponent<InputField>();
    Text& text = EngineTest::MakeLabel(scene, "Text", field, 0, 0, 600, 80, "");
    input->textComponent = &text;
    input->placeholder = &EngineTest::MakeLabel(scene, "Placeholder", field, 0, 0, 600, 80, "Your name");
    GameObject& caret = EngineTest::MakeBox(scene, "Caret", text.gameObject(), 0, 0, 4, 40);
    input->caret = &caret.AddComponent<Image>();
    input->SetCharacterLimit(8);
    host.Step();
    host.Click("Page/name");
    Clipboard::Set("");
  }
  void Ctrl(Key key) {
    host.HoldKey(Key::LeftControl);
    host.PressKey(key);
    host.ReleaseKey(Key::LeftControl);
  }
  void Compose(const std::string& text) {
    host.Backend().Queue(TextEditing{text});
    host.Step();
  }
  TestHost host;
  InputField* input = nullptr;
};

}  // namespace

TEST_F(Editing, TheCaretKeysMoveAndDeleteWhereTheCaretIs) {
  host.TypeText("ab\xc3\xa9");  // "abé": the last a two-byte character
  ASSERT_EQ(input->CaretPosition(), 3u);
  struct Step {
    Key key;
    const char* typed;  // typed after the key (nothing: none)
    const char* text;
    size_t caret;
  };
  for (const Step& s :
       {Step{Key::LeftArrow, "X", "abX\xc3\xa9", 3}, Step{Key::Home, nullptr, "abX\xc3\xa9", 0},
        Step{Key::LeftArrow, nullptr, "abX\xc3\xa9", 0}, Step{Key::Delete, nullptr, "bX\xc3\xa9", 0},
        Step{Key::Backspace, nullptr, "bX\xc3\xa9", 0}, Step{Key::End, nullptr, "bX\xc3\xa9", 3},
        Step{Key::RightArrow, nullptr, "bX\xc3\xa9", 3}, Step{Key::Delete, nullptr, "bX\xc3\xa9", 3},
        Step{Key::Backspace, nullptr, "bX", 2}, Step{Key::LeftArrow, "\xe5\x8b\x87", "b\xe5\x8b\x87X", 2}}) {
    SCOPED_TRACE(KeyName(s.key));
    host.PressKey(s.key);
    if (s.typed) host.TypeText(s.typed);
    EXPECT_EQ(input->GetText(), s.text);
    EXPECT_EQ(input->CaretPosition(), s.caret);
  }
}

TEST_F(Editing, NothingGoesInPastTheLimitWhereverTheCaretIs) {
  host.TypeText("abcdef");
  host.PressKey(Key::Home);
  host.TypeText("XYZ");  // room for two
  EXPECT_EQ(input->GetText(), "XYabcdef");
  EXPECT_EQ(input->CaretPosition(), 2u);
  host.TypeText("Q");
  EXPECT_EQ(input->GetText(), "XYabcdef");
}

TEST_F(Editing, SelectAllCopyAndAFilteredPasteAtTheCaret) {
  input->pasteFilter = [](std::string_view point) { return point != "<" && point != ">"; };
  host.TypeText("Ayla");
  Ctrl(Key::C);  // nothing selected: nothing copied
  EXPECT_EQ(Clipboard::Get(), "");
  Ctrl(Key::A);
  EXPECT_TRUE(input->AllSelected());
  Ctrl(Key::C);
  EXPECT_EQ(Clipboard::Get(), "Ayla");
  host.TypeText("Bo");  // typing replaces the selection
  EXPECT_EQ(input->GetText(), "Bo");
  EXPECT_FALSE(input->AllSelected());

  Clipboard::Set("<b>\nRin and more");
  host.PressKey(Key::Home);
  Ctrl(Key::V);
  // Tags' brackets dropped, the break a space, cut at the limit of 8.
  EXPECT_EQ(input->GetText(), "b Rin Bo");
  EXPECT_EQ(input->CaretPosition(), 6u);

  Ctrl(Key::A);
  host.PressKey(Key::Backspace);
  EXPECT_EQ(input->GetText(), "");
  EXPECT_TRUE(host.IsShown("Page/name/Placeholder"));
}

TEST_F(Editing, AnInputMethodsCompositionShowsAtTheCaretUntilCommitted) {
  host.TypeText("ab");
  host.PressKey(Key::LeftArrow);
  Compose("\xe3\x81\x8b");  // か, being composed
  EXPECT_EQ(input->GetText(), "ab");
  EXPECT_EQ(host.TextOf("Page/name/Text"),
            "a\xe3\x81\x8b"
            "b");
  host.PressKey(Key::Backspace);  // the input method's own key: the text stays
  EXPECT_EQ(input->GetText(), "ab");
  host.TypeText("\xe6\xbc\xa2");  // 漢 committed
  EXPECT_EQ(input->GetText(),
            "a\xe6\xbc\xa2"
            "b");
  EXPECT_EQ(input->Composition(), "");
  EXPECT_EQ(host.TextOf("Page/name/Text"),
            "a\xe6\xbc\xa2"
            "b");

  // A composition alone hides the placeholder; ending it brings it back.
  Ctrl(Key::A);
  host.PressKey(Key::Delete);
  Compose("\xe3\x81\x8b");
  EXPECT_FALSE(host.IsShown("Page/name/Placeholder"));
  Compose("");
  EXPECT_TRUE(host.IsShown("Page/name/Placeholder"));
}

TEST_F(Editing, TheCaretShowsAfterTheTextWhileFocusedAndBlinks) {
  ASSERT_TRUE(host.IsShown("Page/name/Text/Caret"));
  const float empty = host.Find("Page/name/Text/Caret").rectTransform()->AnchoredPosition().x;
  host.TypeText("Ayla");
  const float after = host.Find("Page/name/Text/Caret").rectTransform()->AnchoredPosition().x;
  EXPECT_GT(after, empty + 10);
  host.PressKey(Key::Home);
  EXPECT_EQ(host.Find("Page/name/Text/Caret").rectTransform()->AnchoredPosition().x, empty);
  host.StepSeconds(0.6);
  const bool shown = host.IsShown("Page/name/Text/Caret");
  host.StepSeconds(0.5);
  EXPECT_NE(host.IsShown("Page/name/Text/Caret"), shown);  // it blinks
  host.ClickAt({900, 1500});
  host.StepSeconds(0.5);
  EXPECT_FALSE(host.IsShown("Page/name/Text/Caret"));
  host.StepSeconds(0.5);
  EXPECT_FALSE(host.IsShown("Page/name/Text/Caret"));
}

TEST_F(Editing, EnterAndKeypadEnterSubmit) {
  std::vector<std::string> submitted;
  input->onSubmit += [&](std::string s) { submitted.push_back(s); };
  for (Key key : {Key::Return, Key::KeypadEnter}) {
    host.Click("Page/name");
    host.TypeText("a");
    host.PressKey(key);
    EXPECT_FALSE(input->IsFocused());
  }
  EXPECT_EQ(submitted, (std::vector<std::string>{"a", "aa"}));
}

TEST_F(Editing, AFlagAnEmojiAndAnAccentedLetterAreOneCharacterEach) {
  const std::string flag = "\U0001F1E7\U0001F1F7", wave = "\U0001F44B\U0001F3FD", e = "e\xcc\x81";
  host.TypeText("a" + flag + wave + e);
  EXPECT_EQ(input->CaretPosition(), 7u);  // code points
  // Left steps over the accented letter, then the emoji with its skin tone.
  host.PressKey(Key::LeftArrow);
  EXPECT_EQ(input->CaretPosition(), 5u);
  host.PressKey(Key::LeftArrow);
  EXPECT_EQ(input->CaretPosition(), 3u);
  // Backspace takes the whole flag, Delete the whole emoji.
  host.PressKey(Key::Backspace);
  EXPECT_EQ(input->GetText(), "a" + wave + e);
  host.PressKey(Key::Delete);
  EXPECT_EQ(input->GetText(), "a" + e);
  // The limit (8) counts characters: six flags more fill it, the seventh is not taken.
  host.PressKey(Key::End);
  for (int i = 0; i < 7; ++i) host.TypeText(flag);
  EXPECT_EQ(input->GetText(), "a" + e + flag + flag + flag + flag + flag + flag);
}
