#pragma once
// The moment a career level is gained during a fight: a short text rising
// over the player's portrait ("ui_levelup" with the new level) with a glow
// behind it, and a chime; with less motion the text fades in place instead
// of rising. It listens to the walk's record and hides itself
// when its animation ends or the walk does.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpImage.h"
#include "Vexlo/Stageworks/Animation/2D/AniUpText.h"

namespace Tolvane::Fight {

class LevelUpShow : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> root;  // shown while the moment plays
  Engine::Ref<Engine::Text> txtLevel;
  Engine::Ref<Vexlo::AniUpText> aniText;
  Engine::Ref<Vexlo::AniUpImage> aniGlow;

  // Shows the moment for `level` (also what the walk's record raises).
  void Show(int64_t level);
  void Hide();
  bool IsShowing() const;

 protected:
  void Awake() override;
};

}  // namespace Tolvane::Fight
