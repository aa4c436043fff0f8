/*
 * Lists the further gallery pages and builds the frame they share: a root with canvas and
 * background, and a body with title bar and back button. The same list drives the home page's
 * buttons, made here, and the building of the pages in BuildGallery. A click goes to a page by
 * name, so the name in the list and the name of the root its builder makes have to agree.
 */
#include "Scene/Gallery/GalleryPages.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scene/Gallery/EffectsPage.h"
#include "Scene/Gallery/FrameworkPage.h"
#include "Scene/Gallery/GalleryWidgets.h"
#include "Vexlo/Stageworks/Common/VxAutoCanvasMatch.h"

namespace Tolvane::Gallery {

using namespace Engine;

const std::vector<GalleryPageEntry>& GalleryPages() {
  static const std::vector<GalleryPageEntry> pages = {
      {"FrameworkGallery", "Framework ▸", &BuildFrameworkPage},
      {"EffectsGallery", "Effects ▸", &BuildEffectsPage},
  };
  return pages;
}

void AddPageButtons(Scene& scene, GameObject& body, float x, float y, float height) {
  constexpr float kWidth = 210, kGap = 16;
  for (const GalleryPageEntry& entry : GalleryPages()) {
    Button& b = TextButton(scene, std::string("buttonPage") + entry.name, body, {x, y, kWidth, height}, entry.caption);
    b.GetComponentInChildren<Text>()->SetFontSize(28);
    const std::string name = entry.name;
    b.onClick += [name] { Vexlo::VxPage::NextPage(name); };
    // Starting at x = 600, the two buttons cover 600 to 810 and 826 to 1036; a third would run to
    // 1262, past the 1080 units of the body.
    x += kWidth + kGap;
  }
}

namespace detail {

GameObject& PageRootObject(Scene& scene, const std::string& name) {
  GameObject& root = scene.CreateUIObject(name);
  root.AddComponent<Canvas>().SetEnabled(false);
  root.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
  root.AddComponent<Vexlo::VxAutoCanvasMatch>();
  GameObject& background = scene.CreateUIObject("Background", &root);
  background.rectTransform()->Stretch();
  background.AddComponent<Image>().SetColor(Theme::kBackground);
  return root;
}

GameObject& PageBody(Scene& scene, GameObject& root, const std::string& title) {
  GameObject& body = scene.CreateUIObject("Body", &root);
  RectTransform* r = body.rectTransform();
  // Anchors and pivot at the centre keep the body at its own size and share out the spare room
  // evenly around it.
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({1080, 1920});
  Panel(scene, "TitleBar", body, {0, 1790, 1080, 130}, Theme::kPanel);
  Label(scene, "Title", body, {40, 1790, 640, 130}, title, Theme::kTitleSize, TextAnchor::MiddleLeft, Theme::kAccent);
  Button& back = TextButton(scene, "buttonBack", body, {760, 1812, 280, 86}, "◂ Gallery");
  back.onClick += [] { Vexlo::VxPage::BackPage(); };
  return body;
}

}  // namespace detail

}  // namespace Tolvane::Gallery
