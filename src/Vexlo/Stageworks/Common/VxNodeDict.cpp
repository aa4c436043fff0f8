/*
 * Serves scene objects by id, from one dictionary or through a lookup by the dictionary's object
 * name in the current scene. Awake registers the component and then fills it from the scene
 * entries, so lookups by name work only after it has run. objDict_ holds the objects, order_ their
 * ids in entry order, and rand_ draws positions of order_, so a new id has to reach all three.
 */
#include "Vexlo/Stageworks/Common/VxNodeDict.h"

#include "Engine/Core/Format.h"
#include "Vexlo/Stageworks/Common/VxSceneRegistry.h"

namespace Vexlo {

VxNodeDict& VxNodeDict::Get(const std::string& objName) {
  VxNodeDict* d = VxSceneRegistry<VxNodeDict>::Current().Find(objName);
  if (!d) throw Engine::Error("Please use it in Start() not in Awake(), objName = " + objName);
  return *d;
}

Engine::GameObject& VxNodeDict::GetObject(const std::string& objName, int64_t id) { return Get(objName).Get(id); }

void VxNodeDict::Awake() {
  auto& registry = VxSceneRegistry<VxNodeDict>::Of(gameObject().GetScene());
  if (!registry.TryAdd(gameObject().Name(), this))
    throw Engine::Error("An object dictionary of this name is registered already, objName = " + gameObject().Name());
  for (const IdObject& e : idObjectAr) {
    if (objDict_.count(e.id))
      throw Engine::Error(Engine::Format("The key is in the dictionary already, nodeObject.name = {0}, key = {1}",
                                         gameObject().Name(), e.id));
    objDict_[e.id] = e.obj;
    order_.push_back(e.id);
  }
  rand_.Reset(order_.size());
}

Engine::GameObject& VxNodeDict::Get(int64_t key) const {
  auto it = objDict_.find(key);
  if (it == objDict_.end() || !it->second)
    throw Engine::Error(Engine::Format("Can not find key, nodeObject.name = {0}, key = {1}", gameObject().Name(), key));
  return *it->second;
}

void VxNodeDict::Set(int64_t key, Engine::GameObject* obj) {
  // Replacing an object keeps its place and the running shuffle; a new id goes to the end and
  // restarts the shuffle, as rand_ must cover the added position.
  if (!objDict_.count(key)) {
    order_.push_back(key);
    rand_.Reset(order_.size());
  }
  objDict_[key] = obj;
}

std::vector<Engine::GameObject*> VxNodeDict::Get() const {
  std::vector<Engine::GameObject*> out;
  for (int64_t id : order_)
    if (auto it = objDict_.find(id); it != objDict_.end() && it->second) out.push_back(it->second.Get());
  return out;
}

Engine::GameObject& VxNodeDict::GetRand() {
  // Entries whose object is gone are passed over; two full rounds reach every position.
  for (size_t tries = 0; !rand_.Empty() && tries < 2 * rand_.iRandAr.size() + 1; ++tries) {
    // With 3 positions, the first two draws after a Reset read places 1 and 2; the third
    // reshuffles, so by the fifth each position has come up.
    auto it = objDict_.find(order_[static_cast<size_t>(rand_.Next())]);
    if (it != objDict_.end() && it->second) return *it->second;
  }
  throw Engine::Error("The object dictionary is empty, nothing to draw, nodeObject.name = " + gameObject().Name());
}

}  // namespace Vexlo
