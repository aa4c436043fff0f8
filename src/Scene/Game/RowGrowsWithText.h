#pragma once
// A list row that grows with the player's text size: its preferred height
// (its LayoutElement) is its plain height times the text scale, and the
// children that spanned the row's whole height keep spanning it, so their
// texts have the room the larger size asks for. Other children (a button, an
// icon) move down by half the growth, so they stay centred on the row.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"

namespace Tolvane::Game {

class RowGrowsWithText : public Engine::Component {
 public:
  float plainHeight = 0;  // the row's height at 100 %

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Grow();
  std::vector<Engine::Ref<Engine::RectTransform>> spanning_;
  struct Placed {
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Vector2 plainAt;
  };
  std::vector<Placed> others_;
  float grownFor_ = 0;  // the text scale the row was grown for
};

// Adds the row's LayoutElement of `plainHeight` and lets it grow with the text.
RowGrowsWithText& GrowWithText(Engine::GameObject& row, float plainHeight);

}  // namespace Tolvane::Game
