// A phone's notch and gesture bar: root canvases fit into the screen less
// those strips, so nothing is drawn or pressed there.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Host/TestHost.h"
#include "UiFixture.h"

namespace {

using namespace Engine;

TEST(SafeArea, RootCanvasesFitBetweenTheNotchAndTheGestureBar) {
  TestHost host({.screenWidth = 360, .screenHeight = 780});
  Scene& scene = host.GetScene();
  {
    Scene::Loading loading(scene);
    GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    GameObject& back = scene.CreateUIObject("back", &page);
    back.rectTransform()->Stretch();
    back.AddComponent<Image>();
    // A button on the canvas's top edge, as a back button sits.
    GameObject& top = scene.CreateUIObject("top", &page);
    RectTransform* r = top.rectTransform();
    r->SetAnchors({0, 1}, {0, 1});
    r->SetPivot({0, 1});
    r->SetSizeDelta({300, 150});
    top.AddComponent<Image>();
    top.AddComponent<Button>();
  }
  host.Step();
  EXPECT_EQ(host.Find("Page/back").rectTransform()->WorldRect(), (Rect{0, 0, 360, 780}));
  host.SetSafeArea(30, 20);
  EXPECT_EQ(Application::SafeArea(), (Rect{0, 20, 360, 730}));
  const Rect back = host.Find("Page/back").rectTransform()->WorldRect();
  EXPECT_NEAR(back.y, 20, 1e-3);
  EXPECT_NEAR(back.y + back.height, 750, 1e-3);
  const Rect top = host.Find("Page/top").rectTransform()->WorldRect();
  EXPECT_NEAR(top.y + top.height, 750, 1e-3);
  // The strips catch nothing: a press in the notch hits no widget.
  EXPECT_EQ(host.HitAt({10, 770}), nullptr);
  EXPECT_EQ(host.HitAt({10, 5}), nullptr);
  EXPECT_NE(host.HitAt({10, 745}), nullptr);
  // Nothing is drawn in them either.
  for (const DrawCommand& c : host.LastFrame().commands)
    if (const auto* image = std::get_if<DrawImage>(&c)) {
      EXPECT_GE(image->rect.y, 20 - 1e-3) << image->object;
      EXPECT_LE(image->rect.y + image->rect.height, 750 + 1e-3) << image->object;
    }
  // Insets beyond a quarter of the screen leave the rest usable.
  host.SetSafeArea(5000, 5000);
  EXPECT_EQ(Application::SafeArea(), (Rect{0, 195, 360, 390}));
  host.SetSafeArea(0, 0);
  EXPECT_EQ(host.Find("Page/back").rectTransform()->WorldRect(), (Rect{0, 0, 360, 780}));
}

}  // namespace
