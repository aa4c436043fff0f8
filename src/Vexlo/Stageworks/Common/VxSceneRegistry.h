#pragma once
// Registries of scene components by name, one per scene (the scene's own
// service), holding references that read empty once their component is gone.
// A scene built again therefore starts with empty registries, and a name
// whose component was destroyed is free again.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"

namespace Vexlo {

// Name to component, in order of entry. `Tag` tells registries of the same
// component type apart.
template <class T, class Tag = T>
class VxSceneRegistry {
 public:
  // The registry of `scene`, made on first use.
  static VxSceneRegistry& Of(Engine::Scene& scene) { return scene.Service<VxSceneRegistry>(); }
  // The registry of the current scene.
  static VxSceneRegistry& Current() { return Of(Engine::Scene::Current()); }

  // The living component under `name`, or nothing.
  T* Find(const std::string& name) const {
    for (const auto& [key, ref] : entries_)
      if (key == name && ref) return ref.Get();
    return nullptr;
  }
  bool Contains(const std::string& name) const { return Find(name) != nullptr; }

  // Enters `component` under `name`, replacing a living entry of that name.
  void Set(const std::string& name, T* component) {
    Prune();
    for (auto& [key, ref] : entries_)
      if (key == name) {
        ref = component;
        return;
      }
    entries_.emplace_back(name, Engine::Ref<T>(component));
  }
  // Enters it only when no living component holds the name; returns whether
  // it was entered.
  bool TryAdd(const std::string& name, T* component) {
    if (Contains(name)) return false;
    Set(name, component);
    return true;
  }

  // The living components in order of entry.
  std::vector<T*> Living() const {
    std::vector<T*> out;
    for (const auto& [key, ref] : entries_)
      if (ref) out.push_back(ref.Get());
    return out;
  }

 private:
  void Prune() {
    std::erase_if(entries_, [](const auto& e) { return !e.second; });
  }
  std::vector<std::pair<std::string, Engine::Ref<T>>> entries_;
};

}  // namespace Vexlo
