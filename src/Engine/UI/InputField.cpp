#include "Engine/UI/InputField.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/TextBoundaries.h"

namespace Engine {

std::string InputField::Limited(std::string text) const {
  std::string clean;
  for (char c : text)
    if (c != '\n' && c != '\r') clean += c;  // one line
  if (characterLimit_ > 0 && GraphemeCount(clean) > static_cast<size_t>(characterLimit_))
    clean = GraphemePrefix(clean, static_cast<size_t>(characterLimit_));
  return clean;
}

void InputField::SetText(std::string text) {
  std::string limited = Limited(std::move(text));
  if (limited == text_) return;
  text_ = std::move(limited);
  Show();
  onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Limited(std::move(text));
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) t->SetText(text_);
  if (Graphic* p = placeholder.Get()) p->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
  if (EventSystem* events = EventSystem::Current())
    events->SetSelected(&gameObject());
  else
    OnSelect();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &gameObject())
    events->SetSelected(nullptr);
  else
    OnDeselect();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (!IsInteractable() || readOnly_) return;
  focused_ = true;
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  EndEdit();
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Raise(text_);
}

void InputField::OnTextTyped(const std::string& text) {
  if (!focused_ || !IsInteractable()) return;
  SetText(text_ + text);
}

void InputField::OnKeyPressed(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace: {
      std::string shorter = text_;
      PopBackGrapheme(shorter);
      SetText(std::move(shorter));
      break;
    }
    case Key::Return:
    case Key::KeypadEnter: {
      const std::string submitted = text_;
      DeactivateInputField();
      onSubmit.Raise(submitted);
      break;
    }
    case Key::Escape:
      DeactivateInputField();
      break;
    default:
      break;
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace Engine
