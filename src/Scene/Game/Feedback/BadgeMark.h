#pragma once
// The small marker at the top right of a button or tab that says something
// waits behind it: a red box with the count, or a dot alone when the count
// does not fit (above 99). Hidden at 0. It reads its count from a function
// (BadgeService's) and looks again when the badges' sources announce a change
// and whenever a page opens. It never takes a tap: what is under it stays
// pressable.
//
// AddBadge builds one at the top right of `target` ("<target>/badge", the
// count in "<target>/badge/txtCount").
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"

namespace Tolvane::Game {

class BadgeMark : public Engine::Component {
 public:
  static constexpr int32_t kMostShown = 99;

  std::function<int32_t()> count;
  Engine::Ref<Engine::GameObject> mark;  // shown while the count is above 0
  Engine::Ref<Engine::Text> txtCount;

  void Refresh();
  int32_t Shown() const { return shown_; }

 protected:
  void Start() override;

 private:
  int32_t shown_ = 0;
};

BadgeMark& AddBadge(Engine::Scene& scene, Engine::GameObject& target, std::function<int32_t()> count);

}  // namespace Tolvane::Game
