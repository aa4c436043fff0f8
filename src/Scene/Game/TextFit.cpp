#include "Scene/Game/TextFit.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Tolvane::Game {

using namespace Engine;

void TextFit::LateUpdate() {
  Text* text = GetComponent<Text>();
  RectTransform* r = rectTransform();
  if (!text || !r) return;
  if (text->GetText() == fitted_ && r->Size() == fittedBox_ && Text::Language() == fittedLanguage_) return;
  Refit();
}

void TextFit::Refit() {
  Text* text = GetComponent<Text>();
  RectTransform* r = rectTransform();
  if (!text || !r) return;
  const Vector2 box = r->Size();
  int size = wantedSize;
  text->SetFontSize(size);
  while (size > leastSize) {
    const TextLayoutResult& laid = text->Layout();
    if (laid.height <= box.y + 0.5f && laid.width <= box.x + 0.5f) break;
    size = std::max(leastSize, size - 2);
    text->SetFontSize(size);
  }
  fitted_ = text->GetText();
  fittedBox_ = box;
  fittedLanguage_ = Text::Language();
}

}  // namespace Tolvane::Game
