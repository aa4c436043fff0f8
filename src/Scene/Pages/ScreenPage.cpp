#include "Scene/Pages/ScreenPage.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace Tolvane::Pages {
namespace {

struct History {
  std::vector<std::string> names;
};
Engine::Lazy<History> history;

ScreenPage* PageOn(Engine::GameObject* root) { return root ? root->GetComponent<ScreenPage>() : nullptr; }

// Hides every shown page but `keep`; returns the name of the last one hidden.
std::string HideOthers(Engine::Scene& scene, Engine::GameObject* keep) {
  std::string hidden;
  for (Engine::GameObject* root : scene.Roots())
    if (root != keep && PageOn(root) && root->ActiveSelf()) {
      hidden = root->Name();
      root->SetActive(false);
    }
  return hidden;
}

Engine::GameObject* FindPage(Engine::Scene& scene, std::string_view name) {
  for (Engine::GameObject* root : scene.Roots())
    if (root->Name() == name && PageOn(root)) return root;
  return nullptr;
}

}  // namespace

bool ScreenPage::Open(std::string_view name) {
  Engine::Scene& scene = Engine::Scene::Current();
  Engine::GameObject* target = FindPage(scene, name);
  if (!target) {
    Engine::Log::Error("ScreenPage: no page named " + std::string(name));
    return false;
  }
  if (target->ActiveSelf()) return true;
  const std::string hidden = HideOthers(scene, target);
  if (!hidden.empty()) history->names.push_back(hidden);
  target->SetActive(true);
  return true;
}

void ScreenPage::Back() {
  auto& names = history->names;
  std::string name = kLobbyPage;
  if (!names.empty()) {
    name = names.back();
    names.pop_back();
  }
  Engine::Scene& scene = Engine::Scene::Current();
  Engine::GameObject* target = FindPage(scene, name);
  if (!target) return;
  HideOthers(scene, target);
  target->SetActive(true);
}

std::string ScreenPage::Current() {
  for (Engine::GameObject* root : Engine::Scene::Current().Roots())
    if (PageOn(root) && root->ActiveSelf()) return root->Name();
  return "";
}

void ScreenPage::ClearHistory() { history->names.clear(); }

}  // namespace Tolvane::Pages
