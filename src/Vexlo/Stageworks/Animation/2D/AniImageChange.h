#pragma once
// AniImageChange: a frame animation of a screen image (the hit and muzzle
// effects of the fight).
#include "Engine/UI/Image.h"
#include "Vexlo/Stageworks/Animation/AniAnimation.h"

namespace Vexlo {

class AniImageChange : public AniAnimation<Engine::Image> {};

}  // namespace Vexlo
