#pragma once
// VxNodeDict: scene objects by numeric id, filled in the scene; the indexer's
// setter adds or replaces an object later. Dictionaries register under their
// object name in their scene; a second living one of the same name, and a
// repeated id in the scene entries, are errors.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Ref.h"
#include "Vexlo/Stageworks/2D/Sprite/SpriteEntries.h"
#include "Vexlo/Stageworks/Common/VxRandOrder.h"

namespace Vexlo {

class VxNodeDict : public Engine::Component {
 public:
  std::vector<IdObject> idObjectAr;  // set in the scene

  // Throws "Please use it in Start() not in Awake(), objName = ..." for a
  // name nobody registered.
  static VxNodeDict& Get(const std::string& objName);
  static Engine::GameObject& GetObject(const std::string& objName, int64_t id);
  // The component T on that object; throws when it has none.
  template <class T>
  static T& GetObject(const std::string& objName, int64_t id) {
    Engine::GameObject& o = GetObject(objName, id);
    if (T* t = o.GetComponent<T>()) return *t;
    throw Engine::Error("The object has no such component, nodeObject.name = " + o.Name());
  }

  // Throws "Can not find key, nodeObject.name = {0}, key = {1}" for an
  // unknown id or an object that is gone.
  Engine::GameObject& Get(int64_t key) const;
  Engine::GameObject& operator[](int32_t key) const { return Get(static_cast<int64_t>(key)); }
  Engine::GameObject& operator[](int64_t key) const { return Get(key); }
  // Adds or replaces the object under `key`.
  void Set(int64_t key, Engine::GameObject* obj);
  // Every living object, in entry order.
  std::vector<Engine::GameObject*> Get() const;
  int32_t GetLen() const { return static_cast<int32_t>(order_.size()); }
  int32_t Length() const { return GetLen(); }
  // An object drawn without repeats (see VxRandOrder), passing over objects
  // that are gone; throws when no object is left.
  Engine::GameObject& GetRand();

 protected:
  void Awake() override;

 private:
  std::unordered_map<int64_t, Engine::Ref<Engine::GameObject>> objDict_;
  std::vector<int64_t> order_;
  VxRandOrder rand_;
};

}  // namespace Vexlo
