/*
 * Maps the animation's position and size onto the object's own transform, using local values, so a
 * parent's movement and scale still apply on top.
 */
#include "Vexlo/Stageworks/Animation/3D/Ani3d.h"

#include "Engine/Core/Transform.h"

namespace Vexlo {

Engine::Vector3 Ani3d::GetPosOriginal() { return transform().LocalPosition(); }
Engine::Vector3 Ani3d::GetSizeOriginal() { return transform().LocalScale(); }
void Ani3d::SetLocalPosition(Engine::Vector3 vecNew) { transform().SetLocalPosition(vecNew); }
void Ani3d::SetSize(Engine::Vector3 vecSize) { transform().SetLocalScale(vecSize); }

}  // namespace Vexlo
