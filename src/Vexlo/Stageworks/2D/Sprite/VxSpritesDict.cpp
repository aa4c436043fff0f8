/*
 * Awake copies the scene entries into a map, and Get resolves an id to a living picture set, so
 * lookups work only after Awake.
 */
#include "Vexlo/Stageworks/2D/Sprite/VxSpritesDict.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Vexlo {

void VxSpritesDict::Awake() {
  for (const IdSprites& e : idSpritesAr)
    if (!spritesDict_.emplace(e.id, e.sprites).second)
      throw Engine::Error(Engine::Format("The key is in the dictionary already, nodeObject.name = {0}, key = {1}",
                                         gameObject().Name(), e.id));
}

VxSprites& VxSpritesDict::Get(int64_t id) const {
  auto it = spritesDict_.find(id);
  // An entry can outlive its set, so the reference is tested as well before it is dereferenced.
  if (it == spritesDict_.end() || !it->second)
    throw Engine::Error(Engine::Format("Can not find key, nodeObject.name = {0}, key = {1}", gameObject().Name(), id));
  return *it->second;
}

}  // namespace Vexlo
