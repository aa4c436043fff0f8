/*
 * Looks pictures up by id in a map, with a second list that remembers the order in which ids were
 * first seen. Awake fills both from the scene entries and the merged dictionaries, sizes the
 * random draw to match, and only then registers the component, so a dictionary found by name is
 * already filled. The map and order_ hold the same ids, which is why ToArray and GetRand can use
 * at() without a check.
 */
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Vexlo/Stageworks/Common/VxSceneRegistry.h"

namespace Vexlo {

VxSpriteDict& VxSpriteDict::Get(const std::string& objName) {
  VxSpriteDict* d = VxSceneRegistry<VxSpriteDict>::Current().Find(objName);
  if (!d) throw Engine::Error("Please use it in Start() not in Awake(), objName = " + objName);
  return *d;
}

void VxSpriteDict::Awake() {
  std::vector<IdSprite> merged;
  auto put = [&](const IdSprite& e) {
    // The count must be tested before the assignment below, which creates the id. Entries 5:A,
    // 7:B, 5:C give order_ {5, 7} with 5 showing C, while merged keeps all three.
    if (spriteDict_.count(e.id) == 0) order_.push_back(e.id);
    spriteDict_[e.id] = e.sprite;
    merged.push_back(e);
  };
  for (const IdSprite& e : idSpriteAr) put(e);
  for (const auto& other : spriteDictAr)
    if (other && other.Get() != this)
      for (const IdSprite& e : other->IdSpriteAr()) put(e);
  // Replaced only after the loops, because the first one walks idSpriteAr.
  idSpriteAr = std::move(merged);
  // Sized by distinct ids, so a repeated entry gets no extra draws.
  rand_.Reset(order_.size());
  auto& registry = VxSceneRegistry<VxSpriteDict>::Of(gameObject().GetScene());
  if (!registry.TryAdd(gameObject().Name(), this))
    throw Engine::Error("A sprite dictionary of this name is registered already, objName = " + gameObject().Name());
}

const Engine::Sprite& VxSpriteDict::Get(int64_t id) const {
  auto it = spriteDict_.find(id);
  if (it == spriteDict_.end())
    throw Engine::Error(Engine::Format("Can not find key, nodeObject.name = {0}, key = {1}", gameObject().Name(), id));
  return it->second;
}

std::vector<Engine::Sprite> VxSpriteDict::ToArray() const {
  std::vector<Engine::Sprite> out;
  out.reserve(order_.size());
  for (int64_t id : order_) out.push_back(spriteDict_.at(id));
  return out;
}

const Engine::Sprite& VxSpriteDict::GetRand() {
  if (rand_.Empty())
    throw Engine::Error("The sprite dictionary is empty, nothing to draw, nodeObject.name = " + gameObject().Name());
  // The drawn position picks the entry at that position of the entry order.
  return spriteDict_.at(order_[static_cast<size_t>(rand_.Next())]);
}

}  // namespace Vexlo
