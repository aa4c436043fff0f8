#pragma once
// The game's scene: every page of the page list, the shared panels, the
// audio manager and the sprite dictionaries, with their fields wired.
//
// Adding a page: write its builder in its own files (a function
// `Engine::GameObject& BuildXxxPage(GameBuild&)` that makes the root with
// PageRoot(build.scene, PageName::PageXxx) and returns it), then add one line
// to the list in PageList.cpp.
#include <span>

#include "Engine/Core/Scene.h"

namespace Tolvane::Game {

// What every builder may use while the scene is built.
struct GameBuild {
  Engine::Scene& scene;
  // The root of the shared panels (MessagePanel, CheckPanel): a canvas above
  // every page. Pages that own further panels put them under it as well.
  Engine::GameObject* panels = nullptr;
  // Shown at the start: the login page on a first start, else the lobby.
  bool firstStart = true;
};

using PageBuilder = Engine::GameObject& (*)(GameBuild&);

struct PageEntry {
  const char* name;  // a PageName constant
  PageBuilder build;
};

// The pages, in the order they are built (and so initialised).
std::span<const PageEntry> PageList();

// Builds the whole scene in `scene` (inside a Scene::Loading). The services
// are read for the first start / later start decision, so the store must be
// set first.
void BuildGameScene(Engine::Scene& scene);

}  // namespace Tolvane::Game
