#pragma once
// InputField: a one-line text the user types into. A press on it focuses it
// (it becomes the selected object). While focused:
//   typed text       goes in at the caret (replacing all of it when all is
//                    selected), never past the character limit
//   Left, Right      move the caret one character; Home and End to the ends
//   Backspace        removes the character before the caret, Delete the one after
//   Ctrl+A           selects all; Ctrl+C copies the selection; Ctrl+V pastes
//                    the clipboard at the caret, keeping only the characters
//                    `pasteFilter` allows
//   an input method's composition is shown at the caret until committed
//   Return, keypad Enter   end the edit (onEndEdit, then onSubmit)
//   Escape, a press elsewhere   end the edit (onEndEdit)
// The text is shown in `textComponent`; `placeholder` is shown while the text
// (and any composition) is empty. `caret` (a thin graphic, optional) is placed
// after the character before the caret and blinks while focused;
// `selectionHighlight` (optional) covers the text while all of it is selected.
// Positions count code points; a character the caret steps over or a key
// removes is a grapheme cluster (a flag, an emoji sequence, a letter with its
// accents), and so is a character the limit counts.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

class InputField : public Selectable, public KeyboardHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Ref<Graphic> caret;
  Ref<Graphic> selectionHighlight;
  // Whether a pasted character (one code point, UTF-8) is kept; none keeps all.
  std::function<bool(std::string_view)> pasteFilter;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;

  const std::string& GetText() const { return text_; }
  // Replaces the text (cut to the character limit), the caret at its end;
  // onValueChanged when it changed.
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

  // The caret's place (code points before it), whether all is selected, and
  // the input method's text being composed.
  size_t CaretPosition() const { return caret_; }
  bool AllSelected() const { return allSelected_; }
  const std::string& Composition() const { return composition_; }
  // What the text component shows: the text with the composition at the caret.
  std::string ShownText() const;

  void OnSelect() override;
  void OnDeselect() override;
  void OnTextTyped(const std::string& text) override;
  void OnKeyPressed(Key key) override;
  void OnTextEditing(const std::string& composition) override;

 protected:
  void Start() override { Show(); }
  void Update() override;
  void OnDisable() override;

 private:
  void Show();
  void PlaceCaret();
  void EndEdit();
  void Insert(std::string_view text);
  void Replace(std::string text, size_t caret);
  std::string Limited(std::string text) const;
  std::string text_;
  std::string composition_;
  size_t caret_ = 0;
  bool allSelected_ = false;
  int characterLimit_ = 0;
  bool readOnly_ = false;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace Engine
