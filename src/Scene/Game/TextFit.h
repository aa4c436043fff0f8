#pragma once
// Keeps a text inside its box, and its words whole: when the wrapped lines at
// the wanted size run taller or wider than the box, or a line has to start
// inside a word (ICU's word iterator says what a word is, in Chinese and
// Japanese too), the size steps down by 2 px until all of it fits or the
// least size is reached; only there may a word be split. Sizes are before
// the player's text scale, which the measuring applies; the least size holds
// for what is shown. Checked after every frame's updates, and only again when
// the text, the box, the language or the text scale changed. The one place
// labels are fitted: FitFontSize is the rule.
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/Text.h"
#include "Scene/Game/Theme.h"

namespace Tolvane::Game {

// Sets `text` to the largest size from `wanted` down to `least`, in 2 px
// steps, at which it fits `box` with no word split, and returns it (`least`
// when none does). Sizes are before the text scale.
int FitFontSize(Engine::Text& text, Engine::Vector2 box, int wanted, int least);

class TextFit : public Engine::Component {
 public:
  int wantedSize = Theme::kTypeBody;
  int leastSize = Theme::kTypeMin;

  // Fits now (also called by LateUpdate when something changed).
  void Refit();

 protected:
  void LateUpdate() override;

 private:
  std::string fitted_;
  Engine::Vector2 fittedBox_{-1, -1};
  Engine::SystemLanguage fittedLanguage_ = Engine::SystemLanguage::Unknown;
  float fittedScale_ = 0;
};

}  // namespace Tolvane::Game
