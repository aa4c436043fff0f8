#pragma once
// Ani3d: curve animation of a scene object's transform: position = its local
// position, size = its local scale.
#include "Vexlo/Stageworks/Animation/AniBase.h"

namespace Vexlo {

class Ani3d : public AniBase {
 protected:
  Engine::Vector3 GetPosOriginal() override;
  Engine::Vector3 GetSizeOriginal() override;
  void SetLocalPosition(Engine::Vector3 vecNew) override;
  void SetSize(Engine::Vector3 vecSize) override;
};

}  // namespace Vexlo
