// The player's text size, palette and less motion: each under its own key,
// read without writing, kept across a restart, and a stored value that cannot
// be used read as the default and left as it is.
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "TestSupport.h"
#include "Tolvane/Common/ViewSettings.h"

using namespace Tolvane;

TEST(ViewSettings, DefaultsStepAndAreRememberedUnderTheirOwnKeys) {
  EXPECT_EQ(ViewSettings::TextSize(), 100);
  EXPECT_EQ(ViewSettings::GetPalette(), Palette::Usual);
  EXPECT_FALSE(ViewSettings::LessMotion());
  EXPECT_TRUE(TestSupport::store().Keys().empty());  // nothing written by reading
  int changes = 0;
  ViewSettings::changedEvent().Add([&changes] { ++changes; });
  EXPECT_EQ(ViewSettings::NextTextSize(), 125);
  EXPECT_EQ(ViewSettings::NextTextSize(), 150);
  EXPECT_EQ(ViewSettings::NextPalette(), Palette::RedGreen);
  ViewSettings::SetLessMotion(true);
  EXPECT_EQ(changes, 4);
  EXPECT_FALSE(ViewSettings::SetTextSize(175));
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(TestSupport::store().Get("TextSizeSchema"), R"({"percent":150})");
  EXPECT_EQ(TestSupport::store().Get("PaletteSchema"), R"({"palette":1})");
  EXPECT_EQ(TestSupport::store().Get("LessMotionSchema"), R"({"on":true})");
  Engine::Runtime::Restart();
  EXPECT_EQ(ViewSettings::TextSize(), 150);
  EXPECT_EQ(ViewSettings::GetPalette(), Palette::RedGreen);
  EXPECT_TRUE(ViewSettings::LessMotion());
  // Round the cycles.
  EXPECT_EQ(ViewSettings::NextTextSize(), 100);
  EXPECT_EQ(ViewSettings::NextPalette(), Palette::BlueYellow);
  EXPECT_EQ(ViewSettings::NextPalette(), Palette::Usual);
}

TEST(ViewSettings, StoredValuesThatCannotBeUsedReadAsTheDefaultsAndAreKept) {
  struct Case {
    const char* key;
    const char* stored;
  };
  const std::vector<Case> cases = {
      {"TextSizeSchema", R"({"percent":175})"}, {"TextSizeSchema", R"({"percent":"big"})"},
      {"TextSizeSchema", "not json"},           {"PaletteSchema", R"({"palette":7})"},
      {"PaletteSchema", R"({"palette":-1})"},   {"LessMotionSchema", R"({"on":"yes"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    TestSupport::store().RemoveAll();
    TestSupport::store().Set(c.key, c.stored);
    Engine::Runtime::Restart();
    EXPECT_EQ(ViewSettings::TextSize(), 100);
    EXPECT_EQ(ViewSettings::GetPalette(), Palette::Usual);
    EXPECT_FALSE(ViewSettings::LessMotion());
    EXPECT_EQ(TestSupport::store().Get(c.key), c.stored);
  }
}
