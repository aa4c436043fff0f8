#pragma once
// Developers' look at the records behind the player's side of a fight. When
// created it takes, in order: the careers' total, the skills' total, the
// player's fight record, the usable weapon's equipment total, the player
// fighter's buffer rows and the fighter's current values. It changes
// nothing. Totals and the fight record are copies as they were at creation
// (the services rebuild them); the fighter's own values stay live.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

namespace Tolvane {

class PlayerInfoShow : public Engine::Component {
 public:
  BasicValue careerValue;
  BasicValue skillValue;
  BasicValue basicValue;
  BufferValue weaponValue;
  const BasicValue* fightingValue = nullptr;  // the fighter's live values
  std::vector<BufferValue> buffValues;

  // Takes the references again (the overlay does so when it opens).
  void Take();

 protected:
  void Awake() override { Take(); }
};

// The enemy fighter's current values (live).
class EnemyInfoShow : public Engine::Component {
 public:
  const BasicValue* basicValue = nullptr;

  void Take();

 protected:
  void Awake() override { Take(); }
};

}  // namespace Tolvane
