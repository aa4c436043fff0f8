/*
 * Holds a one-line text in text_ and edits it from key, text and composition events while focused_
 * is set. OnSelect gives the focus and EndEdit takes it away. Typing, pasting and key edits build
 * a new string and hand it to Replace, which stores it, refreshes the widgets through Show and
 * then raises onValueChanged. caret_ counts code points, so it is turned into a byte offset before
 * the string is cut. The composition stays apart from text_ and is merged in only for display.
 */
#include "Engine/UI/InputField.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FontMetrics.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

namespace {

// The byte offset of code point `index` (the end when past it).
size_t ByteAt(std::string_view text, size_t index) {
  size_t at = 0;
  for (size_t i = 0; i < index && at < text.size(); ++i) Utf8::Next(text, at);
  return at;
}

// The caret (a code point index) one character (grapheme cluster) to the
// left or right: a flag, an emoji sequence or a letter with its accents is
// stepped over and deleted whole.
size_t ClusterBefore(std::string_view text, size_t caret) {
  const size_t byte = ByteAt(text, caret);
  size_t before = 0;
  // The strict comparison takes a caret at the end of a cluster back to that cluster's start. For
  // an e with a combining accent, then x, the ends are bytes 3 and 4; from caret 3 (byte 4) this
  // gives byte 3, which is caret 2.
  for (const size_t end : GraphemeEnds(text))
    if (end < byte) before = end;
  return Utf8::Length(text.substr(0, before));
}
size_t ClusterAfter(std::string_view text, size_t caret) {
  const size_t byte = ByteAt(text, caret);
  for (const size_t end : GraphemeEnds(text))
    if (end > byte) return Utf8::Length(text.substr(0, end));
  return Utf8::Length(text);
}

bool ControlHeld() { return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl); }

constexpr float kBlinkSeconds = 0.5f;

}  // namespace

std::string InputField::Limited(std::string text) const {
  std::string clean;
  for (char c : text)
    if (c != '\n' && c != '\r') clean += c;  // one line
  // Counted after the line breaks are gone, so they use up no room: with a limit of 3, "ab", a
  // break and "cd" give "abc".
  if (characterLimit_ > 0 && GraphemeCount(clean) > static_cast<size_t>(characterLimit_))
    clean = GraphemePrefix(clean, static_cast<size_t>(characterLimit_));
  return clean;
}

// Caret moves come here too, with the text unchanged: they drop the selection and restart the
// blink, so the caret shows at once, but raise no event. The event comes last, when a handler
// already sees the new text and caret.
void InputField::Replace(std::string text, size_t caret) {
  allSelected_ = false;
  blink_ = 0;
  caret_ = std::min(caret, Utf8::Length(text));
  if (text == text_) {
    Show();
    return;
  }
  text_ = std::move(text);
  Show();
  onValueChanged.Raise(text_);
}

void InputField::SetText(std::string text) {
  std::string limited = Limited(std::move(text));
  // Measured before the call, since the move may empty the string before another argument is
  // evaluated.
  const size_t end = Utf8::Length(limited);
  Replace(std::move(limited), end);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Limited(std::move(text));
  caret_ = Utf8::Length(text_);
  allSelected_ = false;
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Cuts the present text to the new limit; the caret goes to the end even when nothing is cut.
  SetText(text_);
}

std::string InputField::ShownText() const {
  if (composition_.empty()) return text_;
  const size_t at = ByteAt(text_, caret_);
  return text_.substr(0, at) + composition_ + text_.substr(at);
}

void InputField::Show() {
  const std::string shown = ShownText();
  if (Text* t = textComponent.Get()) t->SetText(shown);
  if (Graphic* p = placeholder.Get()) p->gameObject().SetActive(shown.empty());
  if (Graphic* h = selectionHighlight.Get()) h->gameObject().SetActive(focused_ && allSelected_ && !text_.empty());
  PlaceCaret();
}

void InputField::Update() {
  blink_ += Time::UnscaledDeltaTime();
  PlaceCaret();
}

void InputField::PlaceCaret() {
  // The selection mark spans the text from its left edge (a child of the text's object).
  if (Graphic* h = selectionHighlight.Get(); h && h->gameObject().ActiveSelf())
    if (const Text* t = textComponent.Get()) {
      const float width = FontMetrics::Current().LineWidth(text_, static_cast<float>(t->FontSize()), Text::Language());
      const Rect box = t->rectTransform()->LocalRect();
      RectTransform* r = h->rectTransform();
      r->SetAnchors({0, 0.5f}, {0, 0.5f});
      r->SetPivot({0, 0.5f});
      r->SetAnchoredPosition({0, 0});
      // With both anchors at one point the size delta is the size itself. At font size 20 the mark
      // is 26 high, and never wider than the text's box.
      r->SetSizeDelta({std::min(width, box.width), static_cast<float>(t->FontSize()) * 1.3f});
    }
  Graphic* c = caret.Get();
  if (!c) return;
  // One blink lasts 1 second, on for the first half: at 1.2 the remainder 0.2 shows the caret, at
  // 1.7 the remainder 0.7 hides it.
  const bool on = focused_ && !allSelected_ && std::fmod(blink_, 2 * kBlinkSeconds) < kBlinkSeconds;
  c->gameObject().SetActive(on);
  const Text* t = textComponent.Get();
  if (!on || !t) return;
  // After what comes before the caret, the composition included (the caret
  // is a child of the text's object, anchored at its left edge).
  const std::string before = ShownText().substr(0, ByteAt(text_, caret_) + composition_.size());
  const float x = FontMetrics::Current().LineWidth(before, static_cast<float>(t->FontSize()), Text::Language());
  RectTransform* r = c->rectTransform();
  const Rect box = t->rectTransform()->LocalRect();
  r->SetAnchoredPosition({std::min(x, box.width), r->AnchoredPosition().y});
}

void InputField::ActivateInputField() {
  if (EventSystem* events = EventSystem::Current())
    events->SetSelected(&gameObject());
  else
    OnSelect();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // The selection is cleared only while it is this object, so another object's selection is left
  // alone.
  if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &gameObject())
    events->SetSelected(nullptr);
  else
    OnDeselect();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (!IsInteractable() || readOnly_) return;
  focused_ = true;
  caret_ = Utf8::Length(text_);
  blink_ = 0;
  Show();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  EndEdit();
}

void InputField::EndEdit() {
  // Lets onEndEdit be raised only once per focus. The flag is cleared before the event, so a
  // handler that deactivates the field again returns early.
  if (!focused_) return;
  focused_ = false;
  allSelected_ = false;
  composition_.clear();
  Show();
  onEndEdit.Raise(text_);
}

void InputField::Insert(std::string_view typed) {
  std::string clean;
  for (char ch : typed)
    if (ch != '\n' && ch != '\r') clean += ch;
  std::string base = allSelected_ ? std::string() : text_;
  size_t at = allSelected_ ? 0 : caret_;
  // Only what fits under the limit goes in.
  if (characterLimit_ > 0) {
    // The inner min keeps the unsigned subtraction from wrapping when the text is already over the
    // limit. With limit 5 and 3 characters present, room is 2 and "abcd" goes in as "ab".
    const size_t room =
        static_cast<size_t>(characterLimit_) - std::min(GraphemeCount(base), static_cast<size_t>(characterLimit_));
    clean = GraphemePrefix(clean, room);
  }
  const size_t byte = ByteAt(base, at);
  base.insert(byte, clean);
  Replace(std::move(base), at + Utf8::Length(clean));
}

void InputField::OnTextTyped(const std::string& text) {
  if (!focused_ || !IsInteractable()) return;
  // Cleared first, so that the Show inside Replace does not draw the composition beside the text
  // that replaces it.
  composition_.clear();
  Insert(text);
}

void InputField::OnTextEditing(const std::string& composition) {
  if (!focused_ || !IsInteractable()) return;
  composition_ = composition;
  Show();
}

void InputField::OnKeyPressed(Key key) {
  if (!focused_) return;
  const size_t length = Utf8::Length(text_);
  // While an input method composes, its keys are its own.
  if (!composition_.empty()) return;
  if (ControlHeld()) {
    switch (key) {
      case Key::A:
        allSelected_ = !text_.empty();
        Show();
        return;
      case Key::C:
        if (allSelected_) Clipboard::Set(text_);
        return;
      case Key::V: {
        std::string kept;
        const std::string pasted = Clipboard::Get();
        // Walks whole code points, as the filter expects. Breaks and tabs become spaces without
        // asking the filter, and before Insert, which would drop the breaks and run the lines
        // together.
        for (size_t at = 0; at < pasted.size();) {
          const size_t from = at;
          Utf8::Next(pasted, at);
          const std::string_view point = std::string_view(pasted).substr(from, at - from);
          if (point == "\n" || point == "\r" || point == "\t") {
            kept += ' ';  // a pasted line break joins the lines
            continue;
          }
          if (!pasteFilter || pasteFilter(point)) kept += point;
        }
        Insert(kept);
        return;
      }
      // Other keys go on to the switch below, so Ctrl+Left acts as Left.
      default:
        break;
    }
  }
  switch (key) {
    case Key::LeftArrow:
      Replace(text_, allSelected_ ? 0 : ClusterBefore(text_, caret_));
      break;
    case Key::RightArrow:
      Replace(text_, allSelected_ ? length : ClusterAfter(text_, caret_));
      break;
    case Key::Home:
      Replace(text_, 0);
      break;
    case Key::End:
      Replace(text_, length);
      break;
    case Key::Backspace:
    case Key::Delete: {
      if (allSelected_) {
        Replace("", 0);
        break;
      }
      const bool back = key == Key::Backspace;
      if (back ? caret_ == 0 : caret_ >= length) break;
      // The bytes from `from` up to `to` go, and the caret ends at `first`. In "ab" with the caret
      // at 1, Backspace leaves "b" with caret 0, Delete leaves "a" with caret 1.
      const size_t first = back ? ClusterBefore(text_, caret_) : caret_;
      const size_t from = ByteAt(text_, first);
      const size_t to = ByteAt(text_, back ? caret_ : ClusterAfter(text_, caret_));
      std::string shorter = text_;
      shorter.erase(from, to - from);
      Replace(std::move(shorter), first);
      break;
    }
    case Key::Return:
    case Key::KeypadEnter: {
      // Copied first, because an onEndEdit handler may change the text before onSubmit is raised.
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
  // A field disabled in mid-edit gives up its focus and still raises onEndEdit.
  DeactivateInputField();
}

}  // namespace Engine
