// The player's text size as the engine's text scale: every text is measured
// and drawn larger at once, its <size> tags too, and layouts that follow
// their texts grow in the next layout pass.
#include <gtest/gtest.h>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Text.h"
#include "UiFixture.h"

namespace {

using namespace Engine;

struct PlainScale {
  ~PlainScale() { Text::SetSizeScale(1); }
};

float FirstRunSize(const DrawList& frame, const std::string& object, size_t run = 0) {
  const DrawText* text = frame.FindText(object);
  if (!text || text->lines.empty() || text->lines[0].runs.size() <= run) return 0;
  return text->lines[0].runs[run].fontSize;
}

TEST(TextScale, EveryTextGrowsAtOnceAndFittedBoxesFollow) {
  PlainScale reset;
  TestHost host;
  Scene& scene = host.GetScene();
  Text* grown = nullptr;
  {
    Scene::Loading loading(scene);
    GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    EngineTest::MakeLabel(scene, "plain", page, 40, 1600, 1000, 200, "Walk <size=20>far</size>").SetFontSize(40);
    grown = &EngineTest::MakeLabel(scene, "grown", page, 40, 1000, 600, 10, "A line that wraps in its box");
    grown->SetFontSize(40);
    grown->gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  }
  host.Step(2);
  EXPECT_FLOAT_EQ(FirstRunSize(host.LastFrame(), "Page/plain"), 40);
  EXPECT_FLOAT_EQ(FirstRunSize(host.LastFrame(), "Page/plain", 1), 20);
  const float before = grown->rectTransform()->Size().y;
  Text::SetSizeScale(1.5f);
  host.Step();
  EXPECT_EQ(grown->FontSize(), 40);  // the size asked for stays; the shown one grows
  EXPECT_EQ(grown->ShownFontSize(), 60);
  EXPECT_FLOAT_EQ(FirstRunSize(host.LastFrame(), "Page/plain"), 60);
  EXPECT_FLOAT_EQ(FirstRunSize(host.LastFrame(), "Page/plain", 1), 30);
  EXPECT_GT(grown->rectTransform()->Size().y, before * 1.4f);  // the box followed without being touched
  EXPECT_NEAR(grown->rectTransform()->Size().y, grown->PreferredHeight(), 0.5f);
  // Back to the plain size; nonsense scales read as the plain size or the least.
  Text::SetSizeScale(1);
  host.Step();
  EXPECT_FLOAT_EQ(grown->rectTransform()->Size().y, before);
  Text::SetSizeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Text::SizeScale(), 1);
  Text::SetSizeScale(0.1f);
  EXPECT_EQ(Text::SizeScale(), 0.5f);
}

}  // namespace
