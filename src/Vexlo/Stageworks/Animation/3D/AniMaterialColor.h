#pragma once
// AniMaterialColor: an Ani3d whose alpha curve blends a material from a set
// colour (0) back to its own (1); stopping restores the original colour.
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/Animation/3D/Ani3d.h"
#include "Vexlo/Stageworks/Animation/3D/MaterialColorChange.h"

namespace Vexlo {

class AniMaterialColor : public Ani3d {
 public:
  Engine::Ref<MaterialColorChange> colorChange;  // the own object's when unset

  using Ani3d::Play;
  // Sets the flash colour, then starts.
  void Play(Engine::Color color);

 protected:
  void OnAwake() override;
  void UpdateAlphaChild(float alphaNow) override;
  void OnStop() override;
};

}  // namespace Vexlo
