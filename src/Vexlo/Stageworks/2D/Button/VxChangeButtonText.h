#pragma once
// VxChangeButtonText: changes a label's colour (and, when given, its text)
// as the pointer enters, leaves and presses the button it sits on.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Text.h"

namespace Vexlo {

struct ButtonText {
  std::string text;  // empty: keep the label's text
  Engine::Color color{1, 1, 1, 1};
};

class VxChangeButtonText : public Engine::Component,
                           public Engine::PointerEnterHandler,
                           public Engine::PointerExitHandler,
                           public Engine::PointerDownHandler {
 public:
  Engine::Ref<Engine::Text> textObj;
  ButtonText txtEnter;
  ButtonText txtExit;
  ButtonText txtDown;

  // Each throws "nodeObject.name = ..., textObj = null." without a label.
  void OnPointerEnter(const Engine::PointerEvent& e) override;
  void OnPointerExit(const Engine::PointerEvent& e) override;
  void OnPointerDown(const Engine::PointerEvent& e) override;

 private:
  void Apply(const ButtonText& look);
};

}  // namespace Vexlo
