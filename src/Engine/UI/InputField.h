#pragma once
// InputField: a one-line text the user types into. A press on it focuses it
// (it becomes the selected object); typed text is appended, Backspace removes
// the last character. Editing ends with Return (onEndEdit, then onSubmit),
// Escape or a press elsewhere (onEndEdit).
// The text is shown in `textComponent`; `placeholder` is shown while the text
// is empty.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

class InputField : public Selectable, public KeyboardHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;

  const std::string& GetText() const { return text_; }
  // Replaces the text (cut to the character limit); onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // Characters (grapheme clusters) at most; 0 for no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on) { readOnly_ = on; }

  bool IsFocused() const { return focused_; }
  // Focuses it (selects it in the event system).
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnTextTyped(const std::string& text) override;
  void OnKeyPressed(Key key) override;

 protected:
  void Start() override { Show(); }
  void OnDisable() override;

 private:
  void Show();
  void EndEdit();
  std::string Limited(std::string text) const;
  std::string text_;
  int characterLimit_ = 0;
  bool readOnly_ = false;
  bool focused_ = false;
};

}  // namespace Engine
