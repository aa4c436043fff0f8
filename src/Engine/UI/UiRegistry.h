#pragma once
// The per-scene lists the UI systems keep (Scene::Service<UiRegistry>()):
// what is enabled now, in the order it was enabled.
#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class ScrollRect;

template <class T>
class RefList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.emplace_back(item);
  }
  void Remove(T* item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const Ref<T>& r) { return !r || r.Get() == item; }),
                 items_.end());
  }
  // The items still alive.
  std::vector<T*> Items() const {
    std::vector<T*> out;
    for (const Ref<T>& r : items_)
      if (T* t = r.Get()) out.push_back(t);
    return out;
  }

 private:
  std::vector<Ref<T>> items_;
};

struct UiRegistry {
  RefList<ScrollRect> scrollRects;
};

}  // namespace Engine
