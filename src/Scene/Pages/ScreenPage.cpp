/*
 * Moves between pages by switching the canvases of the scene's root objects on and off. The
 * enabled flags are the only record of what is shown; the history holds names, which are looked up
 * afresh on the way back. Open and Back hide the other pages before showing the target, so OnClose
 * hooks run ahead of the target's OnOpen.
 */
#include "Scene/Pages/ScreenPage.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Scene/Game/Theme.h"
#include "Tolvane/Common/PageName.h"

namespace Tolvane::Pages {
namespace {

struct History {
  std::vector<std::string> names;
};
Engine::Lazy<History> history;

// Gives null for a null root, for one without a canvas and for a canvas at another sort order,
// which keeps such roots out of the navigation.
Engine::Canvas* PageCanvas(Engine::GameObject* root) {
  Engine::Canvas* canvas = root ? root->GetComponent<Engine::Canvas>() : nullptr;
  return canvas && canvas->SortOrder() == Game::Theme::kOrderPage ? canvas : nullptr;
}

Engine::GameObject* FindPage(std::string_view name) {
  for (Engine::GameObject* root : Engine::Scene::Current().Roots())
    if (root->Name() == name && PageCanvas(root)) return root;
  return nullptr;
}

}  // namespace

bool ScreenPage::IsShown() const {
  const Engine::Canvas* canvas = PageCanvas(&gameObject());
  return canvas && canvas->Enabled() && gameObject().ActiveInHierarchy();
}

void ScreenPage::Show(Engine::GameObject& page, bool shown) {
  Engine::Canvas* canvas = PageCanvas(&page);
  // Stopping when the flag already matches ties the hooks to real changes: hiding a hidden page
  // does not call OnClose again.
  if (!canvas || canvas->Enabled() == shown) return;
  canvas->SetEnabled(shown);
  if (ScreenPage* screen = page.GetComponent<ScreenPage>()) {
    if (shown)
      screen->OnOpen();
    else
      screen->OnClose();
  }
}

bool ScreenPage::Open(std::string_view name) {
  Engine::GameObject* target = FindPage(name);
  if (!target) {
    Engine::Log::Error("ScreenPage: no page named " + std::string(name));
    return false;
  }
  // Reopening the page already shown adds nothing to the history and does not call OnOpen again.
  if (PageCanvas(target)->Enabled()) return true;
  for (Engine::GameObject* root : Engine::Scene::Current().Roots())
    if (root != target && PageCanvas(root) && PageCanvas(root)->Enabled()) {
      history->names.push_back(root->Name());
      Show(*root, false);
    }
  Show(*target, true);
  return true;
}

// The page being left is not remembered. After lobby, map, fight the history is {lobby, map}; one
// Back shows the map, the next the lobby. A remembered name is used up even when its page is no
// longer found.
void ScreenPage::Back() {
  auto& names = history->names;
  std::string name = PageName::PageLobby;
  if (!names.empty()) {
    name = names.back();
    names.pop_back();
  }
  Engine::GameObject* target = FindPage(name);
  if (!target) return;
  for (Engine::GameObject* root : Engine::Scene::Current().Roots())
    if (root != target && PageCanvas(root)) Show(*root, false);
  Show(*target, true);
}

std::string ScreenPage::Current() {
  for (Engine::GameObject* root : Engine::Scene::Current().Roots())
    if (PageCanvas(root) && PageCanvas(root)->Enabled()) return root->Name();
  return "";
}

void ScreenPage::ClearHistory() { history->names.clear(); }

}  // namespace Tolvane::Pages
