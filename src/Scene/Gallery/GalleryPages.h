#pragma once
// The gallery's pages: the widget gallery ("Gallery") is the home page of a
// navigation history, and every further page (the framework's components,
// ...) is a VxPage reached by a button on the home page and left by its
// "◂ Gallery" button or the Escape key.
//
// Adding a page: write `Engine::GameObject& BuildXPage(Engine::Scene&)`
// that makes its root with GalleryPageRoot, and add one line to the list in
// GalleryPages.cpp.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace Tolvane::Gallery {

struct GalleryPageEntry {
  const char* name;                                    // the page's root object ("FrameworkGallery")
  const char* caption;                                 // the home page's button
  Engine::GameObject& (*build)(Engine::Scene& scene);  // returns the root
};
// The pages beside the widget gallery, in button order.
const std::vector<GalleryPageEntry>& GalleryPages();

// The widget gallery as the start of the history.
class GalleryHomePage : public Vexlo::VxPage {
 protected:
  void OnStart() override { SetHomePageIsThis(); }
};

// A further page; derive to give it hooks.
class GalleryPage : public Vexlo::VxPage {};

// A hidden page root `name` (canvas, scaler, fit, background) carrying page
// type P, with a centred 1080 x 1920 "Body" holding a title bar (`title` and
// the "buttonBack" button that steps back). Returns the body.
template <class P = GalleryPage>
Engine::GameObject& GalleryPageRoot(Engine::Scene& scene, const std::string& name, const std::string& title);

// The buttons to the further pages, in a row of `rect` on the home page.
void AddPageButtons(Engine::Scene& scene, Engine::GameObject& body, float x, float y, float height);

namespace detail {
Engine::GameObject& PageRootObject(Engine::Scene& scene, const std::string& name);
Engine::GameObject& PageBody(Engine::Scene& scene, Engine::GameObject& root, const std::string& title);
}  // namespace detail

template <class P>
Engine::GameObject& GalleryPageRoot(Engine::Scene& scene, const std::string& name, const std::string& title) {
  Engine::GameObject& root = detail::PageRootObject(scene, name);
  root.AddComponent<P>();
  return detail::PageBody(scene, root, title);
}

}  // namespace Tolvane::Gallery
