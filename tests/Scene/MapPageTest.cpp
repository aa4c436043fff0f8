// The map page through the host: the carousel, left and right, the
// description, the distance slider and the start and back buttons.
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Scrollbar.h"
#include "Tolvane/Map/MapService.h"
#include "WalkScreensFixture.h"

using namespace Tolvane;

namespace {

// Drives the map page with clicks and compares what its widgets show with what MapService and
// FightingService hold. The fixture reduces each of the five carousel slots to a sprite path or an
// empty string, so a whole carousel compares as one vector with the current map in slot 2. Each
// test builds the scene and then clicks the lobby's start button, since the map page is reached
// from there. The distance tests go on into the walk, where kmEnd and enemyIds show the length
// that was really handed over.
class MapScreen : public WalkScreens::Screens {
 protected:
  std::string SlotPicture(int i) {
    Engine::Image& image = host.ImageOf("MapPage/slot" + std::to_string(i) + "/imgMap");
    // Alpha is looked at before the sprite: a slot that still holds a picture but is fully
    // transparent counts as empty, because the player sees nothing there.
    if (image.GetColor().a == 0) return "";
    return image.GetSprite() ? image.GetSprite().Path() : "";
  }
  std::vector<std::string> Carousel() {
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) out.push_back(SlotPicture(i));
    return out;
  }
};

}  // namespace

TEST_F(MapScreen, OneMapShowsOnlyInTheCentreAndLeftAndRightKeepIt) {
  Build();
  host.Click("LobbyPage/buttonStart");
  ASSERT_EQ(Shown(), "MapPage");
  const std::vector<std::string> one = {"", "", "Sprites/Map/1", "", ""};
  EXPECT_EQ(Carousel(), one);
  host.Click("MapPage/btnRight");
  EXPECT_EQ(Carousel(), one);
  host.Click("MapPage/btnLeft");
  EXPECT_EQ(Carousel(), one);
  EXPECT_EQ(MapService::MapId(), 1);
  EXPECT_EQ(host.PlainTextOf("MapPage/txtContent").rfind("Cinder Road", 0), 0u);
}

TEST_F(MapScreen, AnEmptySlotIsTransparentNotAWhiteBox) {
  Build();
  host.Click("LobbyPage/buttonStart");
  // A frame has to be drawn with the map page open, because LastFrame is read below.
  host.Step();
  for (int i : {0, 1, 3, 4}) {
    const std::string path = "MapPage/slot" + std::to_string(i) + "/imgMap";
    EXPECT_EQ(host.ImageOf(path).GetColor().a, 0) << path;
    const Engine::DrawImage* drawn = host.LastFrame().FindImage(path);
    // Both outcomes are right for an empty slot: the image is left out of the draw list, or it is
    // in it with alpha 0.
    EXPECT_TRUE(drawn == nullptr || drawn->color.a == 0) << path;
  }
  EXPECT_GT(host.ImageOf("MapPage/slot2/imgMap").GetColor().a, 0);
}

TEST_F(MapScreen, ThreeMapsWrapAroundAndTheDescriptionFollows) {
  MapService::UnlockMapId(2);
  MapService::UnlockMapId(3);
  Build();
  host.Click("LobbyPage/buttonStart");
  EXPECT_EQ(Carousel(), (std::vector<std::string>{"Sprites/Map/2", "Sprites/Map/3", "Sprites/Map/1", "Sprites/Map/2",
                                                  "Sprites/Map/3"}));
  const std::string first = host.PlainTextOf("MapPage/txtContent");
  host.Click("MapPage/btnLeft");  // 0 -> 2, wrapping
  EXPECT_EQ(MapService::mapIndex(), 2);
  EXPECT_EQ(SlotPicture(2), "Sprites/Map/3");
  // Slot i shows map index (mapIndex + i - 2), wrapped over the three maps. With index 2, slot 0
  // gives index 0 and so map 1, slot 2 gives map 3, and slot 3 wraps round to map 1 again.
  EXPECT_EQ(Carousel(), (std::vector<std::string>{"Sprites/Map/1", "Sprites/Map/2", "Sprites/Map/3", "Sprites/Map/1",
                                                  "Sprites/Map/2"}));
  EXPECT_NE(host.PlainTextOf("MapPage/txtContent"), first);
  host.Click("MapPage/btnRight");
  EXPECT_EQ(SlotPicture(2), "Sprites/Map/1");
  EXPECT_EQ(host.PlainTextOf("MapPage/txtContent"), first);
}

TEST_F(MapScreen, TheSliderNamesTheDistanceAndStartHandsItToTheFight) {
  Build();
  host.Click("LobbyPage/buttonStart");
  EXPECT_EQ(host.PlainTextOf("MapPage/txtScrollbarValue"), "1~10km");  // the distance offered first
  // The fraction is dropped, not rounded: 37.9 must give 37 in the label and in the walk, where
  // rounding would give 38.
  SetDistance(37.9f);
  EXPECT_EQ(host.PlainTextOf("MapPage/txtScrollbarValue"), "1~37km");
  host.Click("MapPage/btnStart");
  EXPECT_EQ(FightingService::kmEnd(), 37);
  EXPECT_EQ(Shown(), "FightingPage");
  EXPECT_FALSE(FightingService::isEndFighting());
}

TEST_F(MapScreen, TheSliderEndsGiveOneAndAHundredKilometres) {
  Build();
  host.Click("LobbyPage/buttonStart");
  auto& bar = host.Get<Engine::Scrollbar>("MapPage/scrollbarMoveEnd");
  bar.SetValue(0);
  EXPECT_EQ(host.PlainTextOf("MapPage/txtScrollbarValue"), "1~1km");
  bar.SetValue(1);
  EXPECT_EQ(host.PlainTextOf("MapPage/txtScrollbarValue"), "1~100km");
  host.Click("MapPage/btnStart");
  EXPECT_EQ(FightingService::kmEnd(), 100);
  EXPECT_EQ(FightingService::enemyIds().size(), 100u);
}

TEST_F(MapScreen, AWiderSliderStillStartsWalksOfOneToAHundredKilometres) {
  Build();
  host.Click("LobbyPage/buttonStart");
  auto& slider = host.Get<Vexlo::VxScrollbar>("MapPage/scrollbarMoveEnd");
  slider.setting.SetRange(0, 250);
  // With a range of 0 to 250 the slider can name lengths outside a walk's limits: 0 must be lifted
  // to 1 and 250 cut to 100.
  for (const auto& [point, km] : {std::pair{0.0f, 1}, std::pair{0.6f, 1}, std::pair{250.0f, 100}}) {
    slider.SetScrollPoint(point);
    host.Click("MapPage/btnStart");
    ASSERT_EQ(Shown(), "FightingPage") << point;
    EXPECT_EQ(FightingService::kmEnd(), km) << point;
    EXPECT_EQ(FightingService::enemyIds().size(), static_cast<size_t>(km));
    EXPECT_FALSE(FightingService::isEndFighting());
    // Leaves the walk, confirms its result and opens the map page again, so the next pass finds
    // btnStart. The slider reference is used across these page changes, so the page has to keep
    // the same widget.
    host.Click("FightingPage/buttonExit");
    host.Click("Panels/WalkResultPanel/Box/btnOK");
    host.Click("LobbyPage/buttonStart");
  }
}

TEST_F(MapScreen, BackReturnsToTheLobby) {
  Build();
  host.Click("LobbyPage/buttonStart");
  host.Click("MapPage/btnBack");
  EXPECT_EQ(Shown(), "LobbyPage");
  EXPECT_TRUE(host.IsShown("LobbyPage/buttonStart"));
  EXPECT_FALSE(host.IsShown("MapPage/btnStart"));
}
