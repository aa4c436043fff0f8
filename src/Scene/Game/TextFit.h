#pragma once
// Keeps a text inside its box: when the wrapped lines at the wanted size run
// taller or wider than the box, the size steps down until they fit or the
// least size is reached (sizes before the player's text scale, which the
// measuring applies). Checked after every frame's updates, and only again
// when the text, the box, the language or the text scale changed.
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Scene/Game/Theme.h"

namespace Tolvane::Game {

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
