#pragma once
// AniSpriteRenderer: a frame animation of a scene sprite renderer.
#include "Engine/Core/SpriteRenderer.h"
#include "Vexlo/Stageworks/Animation/AniAnimation.h"

namespace Vexlo {

class AniSpriteRenderer : public AniAnimation<Engine::SpriteRenderer> {};

}  // namespace Vexlo
