#pragma once
// The shared list of plain strings: one TextMenuItem per string, each writing
// its string into its label (the fight screen's text lists).
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenuItem.h"

namespace Tolvane {

class TextMenuItem : public Vexlo::VxMenuItem<std::string> {
 public:
  Engine::Ref<Engine::Text> txtLable;  // the item's own text when unset

 protected:
  void OnSet(const std::string& text) override {
    if (!txtLable) txtLable = GetComponentInChildren<Engine::Text>(true);
    if (txtLable) txtLable->SetText(text);
  }
};

class TextMenu : public Vexlo::VxMenu<TextMenuItem, std::string> {};

}  // namespace Tolvane
