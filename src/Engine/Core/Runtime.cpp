#include "Engine/Core/Runtime.h"

#include <vector>

namespace Engine::Runtime {
namespace {
std::vector<std::function<void()>>& Drops() {
  static std::vector<std::function<void()>> drops;
  return drops;
}
}  // namespace

void OnRestart(std::function<void()> drop) { Drops().push_back(std::move(drop)); }

void Restart() {
  // A drop may destroy state whose destructor registers nothing new, but take
  // the list first so that rebuilding during a drop starts a fresh list.
  auto drops = std::move(Drops());
  Drops().clear();
  for (auto it = drops.rbegin(); it != drops.rend(); ++it) (*it)();
}

void ReloadData() { ++dataGeneration; }

}  // namespace Engine::Runtime
