/*
 * Keeps a per-scene list of layers with their key handlers and routes cancel and confirm to the
 * last one. Every operation reaches the list through Layers, which first drops entries whose owner
 * is destroyed or inactive, so an owner has to be active for its entry to last.
 */
#include "Vexlo/Stageworks/2D/Panel/VxModalStack.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"

namespace Vexlo {

namespace {

struct Layer {
  Engine::Ref<Engine::Component> owner;
  std::function<void()> cancel;
  std::function<void()> confirm;
};

struct StackState {
  std::vector<Layer> layers;  // bottom first
};

// The scene's stack without the layers that went away behind its back.
std::vector<Layer>& Layers() {
  auto& layers = Engine::Scene::Current().Service<StackState>().layers;
  std::erase_if(layers, [](const Layer& l) { return !l.owner || !l.owner->gameObject().ActiveInHierarchy(); });
  return layers;
}

}  // namespace

void VxModalStack::Show(Engine::Component& owner, std::function<void()> cancel, std::function<void()> confirm) {
  // Removing an older entry first keeps one layer per owner and moves it to the top.
  Hide(owner);
  Layers().push_back({&owner, std::move(cancel), std::move(confirm)});
}

void VxModalStack::Hide(const Engine::Component& owner) {
  std::erase_if(Layers(), [&](const Layer& l) { return l.owner.Get() == &owner; });
}

Engine::Component* VxModalStack::Top() {
  auto& layers = Layers();
  return layers.empty() ? nullptr : layers.back().owner.Get();
}

bool VxModalStack::Cancel() {
  auto& layers = Layers();
  if (layers.empty()) return false;
  // A copy: the handler hides the layer, which edits the stack.
  const std::function<void()> cancel = layers.back().cancel;
  // A layer without a cancel handler still uses up the key, so true is returned either way.
  if (cancel) cancel();
  return true;
}

bool VxModalStack::Confirm() {
  auto& layers = Layers();
  if (layers.empty() || !layers.back().confirm) return false;
  const std::function<void()> confirm = layers.back().confirm;
  confirm();
  return true;
}

}  // namespace Vexlo
