#pragma once
// Ani2d: curve animation of a screen element's layout rectangle (its own when
// rectTran is unset): position = the rectangle's local position, size = its
// width and height.
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/Animation/AniBase.h"

namespace Vexlo {

class Ani2d : public AniBase {
 public:
  Engine::Ref<Engine::RectTransform> rectTran;

 protected:
  void OnAwake() override;
  Engine::Vector3 GetPosOriginal() override;
  Engine::Vector3 GetSizeOriginal() override;
  void SetLocalPosition(Engine::Vector3 vecNew) override;
  void SetSize(Engine::Vector3 vecSize) override;
  Engine::RectTransform& Rect();
};

}  // namespace Vexlo
