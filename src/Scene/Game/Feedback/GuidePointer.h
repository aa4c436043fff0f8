#pragma once
// The first-walk guide on screen: a light pointer (a bobbing arrow and a
// hint) at the target of the guide's step: the lobby's Walk, the map page's
// Start, the result panel's OK. It sits on its own canvas above the panels
// and takes no tap but its small dismiss button, which ends the guide. It
// follows its target every frame and hides while the target is not shown.
//
// BuildGuidePointer builds it ("Guide/pointer", "Guide/pointer/btnDismiss").
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scene/Game/GameScene.h"
#include "Tolvane/Lobby/FirstWalkGuide.h"

namespace Tolvane::Game {

class GuidePointer : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> pointer;       // arrow, hint and dismiss button
  Engine::Ref<Engine::RectTransform> arrowUp;    // shown when the pointer sits below its target
  Engine::Ref<Engine::RectTransform> arrowDown;  // shown when it sits above
  Engine::Ref<Engine::Text> txtHint;
  Engine::Ref<Engine::Button> btnDismiss;

  // The object a step points at, by path, and its hint's language key.
  static std::string TargetOf(GuideStep step);
  static std::string HintOf(GuideStep step);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Place(const Engine::GameObject& target);
};

GuidePointer& BuildGuidePointer(GameBuild& build);

}  // namespace Tolvane::Game
