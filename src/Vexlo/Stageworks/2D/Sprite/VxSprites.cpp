/*
 * Keeps its pictures in one vector, which positional reads and random draws share. Awake registers
 * the set by object name and sizes the draw order, and GetRand sizes it again when the number of
 * pictures has changed.
 */
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Vexlo/Stageworks/Common/VxSceneRegistry.h"

namespace Vexlo {

VxSprites& VxSprites::Get(const std::string& objName) {
  VxSprites* s = VxSceneRegistry<VxSprites>::Current().Find(objName);
  if (!s) throw Engine::Error("Please use it in Start() not in Awake(), Except MenuItem, objName = " + objName);
  return *s;
}

void VxSprites::Awake() {
  // The result of TryAdd is ignored: a set whose name is taken still works through direct
  // references.
  VxSceneRegistry<VxSprites>::Of(gameObject().GetScene()).TryAdd(gameObject().Name(), this);
  rand_.Reset(spriteAr.size());
}

const Engine::Sprite& VxSprites::Get(int64_t index) const {
  if (index < 0 || index >= Length())
    throw Engine::Error(
        Engine::Format("{0} index is fail, Length = {1}, index = {2}", gameObject().Name(), Length(), index));
  return spriteAr[static_cast<size_t>(index)];
}

const Engine::Sprite& VxSprites::GetRand() {
  // Only the count is compared, so swapping pictures without changing their number keeps the
  // running draw order.
  if (rand_.iRandAr.size() != spriteAr.size()) rand_.Reset(spriteAr.size());  // pictures set after creation
  if (rand_.Empty())
    throw Engine::Error("The sprite set is empty, nothing to draw, nodeObject.name = " + gameObject().Name());
  return spriteAr[static_cast<size_t>(rand_.Next())];
}

}  // namespace Vexlo
