/*
 * Finds a widget by its path, acts on it and runs frames so that the scene can respond before the
 * next step. A missing object and a missing component raise the same error, naming the path, so a
 * broken shot stops instead of picturing the wrong screen.
 */
#include "Engine/Core/Error.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Scene/Game/Tour/TourShots.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"

namespace Tolvane::Game {

using namespace Engine;

void TourStage::Press(std::string_view path) {
  GameObject* o = scene_.Find(path);
  Button* button = o ? o->GetComponent<Button>() : nullptr;
  if (!button) throw Error("Tour: no button at " + std::string(path));
  if (!button->IsInteractable()) throw Error("Tour: the button at " + std::string(path) + " cannot be pressed");
  button->Press();
  Step(2);
}

void TourStage::PressVx(std::string_view path) {
  GameObject* o = scene_.Find(path);
  Vexlo::VxButton* button = o ? o->GetComponent<Vexlo::VxButton>() : nullptr;
  if (!button) throw Error("Tour: no press button at " + std::string(path));
  // Raises the click event directly; unlike Press, it does not ask whether the button is
  // interactable.
  button->clickEvent.Raise();
  Step(2);
}

void TourStage::Type(std::string_view path, const std::string& text) {
  GameObject* o = scene_.Find(path);
  InputField* input = o ? o->GetComponent<InputField>() : nullptr;
  if (!input) throw Error("Tour: no text input at " + std::string(path));
  input->SetText(text);
  Step(1);
}

}  // namespace Tolvane::Game
