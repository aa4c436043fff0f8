#pragma once
// VxModalStack: what is shown over the pages, newest on top: the panels as
// they open, and any other layer that takes the keys while shown (the
// developers' overlay). The back key and Enter go to the top layer first:
// Escape cancels it as its cancel button would, Enter confirms its default
// button; only an Escape with nothing on the stack steps a page back.
//
// A layer leaves the stack when it is hidden, when its object is destroyed
// or deactivated, so a panel hidden by any path never keeps the keys.
//
// The stack belongs to the scene (Engine::Scene::Service); the keyboard focus
// reads its top to know which buttons the arrow keys move through.
#include <functional>

#include "Engine/Core/Component.h"

namespace Vexlo {

class VxModalStack {
 public:
  // Puts `owner` on top (moving it there when already shown). `cancel` runs on
  // Escape; `confirm` on Enter (none: Enter does nothing on this layer).
  static void Show(Engine::Component& owner, std::function<void()> cancel, std::function<void()> confirm = {});
  static void Hide(const Engine::Component& owner);
  // The top layer's owner, or none.
  static Engine::Component* Top();
  // Cancels / confirms the top layer; false when the stack is empty (or, for
  // Confirm, when the top layer has no default button).
  static bool Cancel();
  static bool Confirm();
};

}  // namespace Vexlo
