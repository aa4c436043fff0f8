/*
 * Serves pictures by key from a map that Awake fills, and by position straight from keySpriteAr.
 * Key lookups therefore work only after Awake and don't see later changes to the entries, while
 * positional reads do. Both forms of Set go through the matching Get and hand its picture to the
 * image.
 */
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteKey.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Vexlo {

void VxSpriteKey::Awake() {
  if (!imgThis) imgThis = GetComponent<Engine::Image>();
  for (const KeySprite& e : keySpriteAr)
    if (!spriteDict_.emplace(e.key, e.sprite).second)
      throw Engine::Error("The key is in the dictionary already, nodeObject.name = " + gameObject().Name() +
                          ", key = " + e.key);
}

const Engine::Sprite& VxSpriteKey::Get(const std::string& key) const {
  auto it = spriteDict_.find(key);
  if (it == spriteDict_.end())
    throw Engine::Error("Can not find key, nodeObject.name = " + gameObject().Name() + ", key = " + key);
  return it->second;
}

const Engine::Sprite& VxSpriteKey::Get(int32_t index) const {
  if (index < 0 || index >= Length()) throw Engine::ArgumentError(Engine::Format("index = {0}", index));
  return keySpriteAr[static_cast<size_t>(index)].sprite;
}

std::vector<Engine::Sprite> VxSpriteKey::ToArray() const {
  std::vector<Engine::Sprite> out;
  for (const KeySprite& e : keySpriteAr) out.push_back(e.sprite);
  return out;
}

void VxSpriteKey::Set(const std::string& key) {
  // The lookup comes before the image test, so an unknown key throws even when there is no image
  // to show it on.
  const Engine::Sprite& s = Get(key);
  if (imgThis) imgThis->SetSprite(s);
}

void VxSpriteKey::Set(int32_t index) {
  const Engine::Sprite& s = Get(index);
  if (imgThis) imgThis->SetSprite(s);
}

}  // namespace Vexlo
