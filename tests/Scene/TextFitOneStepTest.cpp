// A label that is a little too wide for its box shrinks by one step of the
// type size and no more; one that fits keeps its size.
#include <gtest/gtest.h>

#include "Engine/Core/RectTransform.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FontMetrics.h"
#include "Engine/UI/Text.h"
#include "Scene/Game/TextFit.h"

using namespace Engine;

TEST(TextFit, ASlightlyTooWideLabelShrinksOneStepAndNoMore) {
  struct Case {
    float overBy;  // how much wider the word is than its box at the wanted size
    int size;      // the size it ends at
  };
  for (const Case& c : {Case{-4, 40}, Case{1, 38}, Case{3, 38}}) {
    SCOPED_TRACE(c.overBy);
    TestHost host;
    Scene& scene = host.GetScene();
    GameObject& page = scene.CreateUIObject("Page");
    page.AddComponent<Canvas>();
    GameObject& label = scene.CreateUIObject("Label", &page);
    const std::string word = "Configurations";
    const float width = FontMetrics::Current().LineWidth(word, 40, Text::Language());
    ASSERT_GT(width, 100);
    label.rectTransform()->SetSizeDelta({width - c.overBy, 120});
    Text& text = label.AddComponent<Text>();
    text.SetText(word);
    auto& fit = label.AddComponent<Tolvane::Game::TextFit>();
    fit.wantedSize = 40;
    fit.leastSize = 32;
    host.Step();
    EXPECT_EQ(text.FontSize(), c.size);
  }
}
