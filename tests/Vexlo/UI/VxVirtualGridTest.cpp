// The virtual grid: only the rows in view (and one beyond each way) exist,
// scrolling rebinds only the rows that came into view, the pointer reaches
// the record drawn under it, and the selection belongs to the records (it
// survives their rows leaving the view), with the scroll bar following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host/TestHost.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Menu/VxVirtualGrid.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

class Cell : public VxMenuItem<std::string> {
 public:
  int sets = 0;
  Engine::Ref<Engine::Text> label;

 protected:
  void OnSet(const std::string& value) override {
    ++sets;
    label->SetText(value);
  }
};
class CellGrid : public VxVirtualGrid<Cell, std::string> {};

// A 1000 x 1000 view of 5 columns of 200 x 100 cells: ten rows in view.
struct GridScreen {
  static constexpr const char* kContent = "Page/Grid/Viewport/Content/";
  Engine::TestHost host;
  CellGrid* grid = nullptr;
  Engine::ScrollRect* scroll = nullptr;
  Engine::Scrollbar* bar = nullptr;

  GridScreen() {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    Engine::GameObject& box = VexloTest::MakeHitBox(scene, "Grid", page, 0, 400, 1000, 1000);
    Engine::GameObject& viewport = scene.CreateUIObject("Viewport", &box);
    viewport.rectTransform()->Stretch();
    viewport.AddComponent<Engine::RectMask>();
    Engine::GameObject& content = Engine::AddScrollContent(scene, viewport);
    scroll = &Engine::AddVerticalScroll(box, content, viewport);
    Engine::GameObject& track = EngineTest::MakeBox(scene, "Bar", page, 1000, 400, 40, 1000);
    Engine::GameObject& handle = scene.CreateUIObject("Handle", &track);
    bar = &track.AddComponent<Engine::Scrollbar>();
    bar->handleRect = handle.rectTransform();
    bar->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    scroll->verticalScrollbar = bar;

    Engine::GameObject& pool = EngineTest::MakeBox(scene, "Pool", page, 0, 0, 10, 10);
    pool.SetActive(false);
    Engine::GameObject& row = VexloTest::MakeHitBox(scene, "Item", page, 0, 0, 200, 100);
    row.AddComponent<VxButton>();
    row.AddComponent<VxToggleColor>();
    Cell& cell = row.AddComponent<Cell>();
    cell.label = &row.AddComponent<Engine::Text>();
    row.SetActive(false);

    grid = &box.AddComponent<CellGrid>();
    grid->objCopy = &cell;
    grid->transPool = &pool.transform();
    grid->transUse = &content.transform();
    grid->scrollRect = scroll;
    grid->columns = 5;
    grid->cellSize = {200, 100};
    grid->spacing = {0, 0};
  }

  static std::vector<std::string> Records(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("r" + std::to_string(i));
    return out;
  }
  std::string Row(int i) const { return kContent + std::string("Item") + std::to_string(i); }
  // The records bound now, in order.
  std::vector<int> Bound() const {
    std::vector<int> out;
    for (Cell* c : grid->ToArray()) out.push_back(c->Index());
    return out;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
  }
  void ScrollToEnd() {
    scroll->SetVerticalNormalizedPosition(0);
    host.Step();
  }
};

}  // namespace

TEST(VxVirtualGrid, OnlyTheRowsInViewAndOneBeyondExistAndTheEndIsReachable) {
  GridScreen s;
  s.host.Step();
  s.grid->SetItems(GridScreen::Records(1000));
  s.host.Step();
  // Ten rows in view and one below: records 0 to 54; nothing above the top.
  EXPECT_EQ(s.Bound(), GridScreen::Range(0, 54));
  EXPECT_EQ(s.host.TextOf(s.Row(54)), "r54");
  EXPECT_EQ(s.grid->transUse->gameObject().Children().size(), 55u);

  s.ScrollToEnd();
  // The last ten rows and one above them.
  EXPECT_EQ(s.Bound(), GridScreen::Range(945, 999));
  EXPECT_EQ(s.grid->RowOf(0), nullptr);
  // The pointer on the last cell reaches the last record.
  std::vector<std::string> clicked;
  s.grid->clickEvent += [&](std::string r) { clicked.push_back(r); };
  s.host.Click(s.Row(999));
  s.host.Click(s.Row(950));
  EXPECT_EQ(clicked, (std::vector<std::string>{"r999", "r950"}));
  // No more widgets than one screenful ever existed.
  EXPECT_LE(s.grid->itemList.size() + s.grid->poolList.size(), 55u);
  // The bar shows a handle a twentieth of the track, at the bottom.
  EXPECT_NEAR(s.bar->Size(), 0.05f, 1e-3);
  EXPECT_NEAR(s.bar->Value(), 0.0f, 1e-3);
}

TEST(VxVirtualGrid, ScrollingOneRowBindsOnlyTheRowThatCameIntoView) {
  GridScreen s;
  s.host.Step();
  s.grid->SetItems(GridScreen::Records(1000));
  s.host.Step();
  std::vector<int> before;
  for (Cell* c : s.grid->ToArray()) before.push_back(c->sets);
  // A wheel step of 100 (one row): rows 1 to 11 plus the one above (row 0).
  s.scroll->scrollSensitivity = 100;
  s.host.Scroll("Page/Grid", {0, -1});
  EXPECT_EQ(s.Bound(), GridScreen::Range(0, 59));
  int rebound = 0;
  for (Cell* c : s.grid->ToArray()) rebound += c->sets;
  int earlier = 0;
  for (int n : before) earlier += n;
  EXPECT_EQ(rebound - earlier, 5);  // only the new row was bound
  s.host.Scroll("Page/Grid", {0, -1});
  EXPECT_EQ(s.Bound(), GridScreen::Range(5, 64));
  EXPECT_EQ(s.host.TextOf(s.Row(64)), "r64");
}

TEST(VxVirtualGrid, SelectionBelongsToTheRecordsAcrossScrolling) {
  GridScreen s;
  s.host.Step();
  s.grid->SetItems(GridScreen::Records(1000));
  s.host.Step();
  int changes = 0;
  s.grid->selectEvent += [&] { ++changes; };
  s.host.Click(s.Row(3));
  s.host.Click(s.Row(7));
  EXPECT_EQ(s.grid->GetToggleUseList(), (std::vector<std::string>{"r3", "r7"}));
  EXPECT_EQ(changes, 2);

  // Out of view and back: still selected, and a row now bound to another
  // record does not show the old selection.
  s.ScrollToEnd();
  for (Cell* c : s.grid->ToArray()) EXPECT_FALSE(c->Toggle()->IsOn()) << c->gameObject().Name();
  s.host.Click(s.Row(998));
  EXPECT_EQ(s.grid->GetToggleUseList(), (std::vector<std::string>{"r3", "r7", "r998"}));
  s.scroll->SetVerticalNormalizedPosition(1);
  s.host.Step();
  EXPECT_TRUE(s.grid->RowOf(3)->Toggle()->IsOn());
  EXPECT_FALSE(s.grid->RowOf(4)->Toggle()->IsOn());

  // A tap on a selected row lets it go.
  s.host.Click(s.Row(3));
  EXPECT_EQ(s.grid->GetToggleUseList(), (std::vector<std::string>{"r7", "r998"}));

  // One at a time: the older one goes, even out of view.
  s.grid->SetSelectLimit(1);
  EXPECT_EQ(s.grid->GetToggleUseList(), (std::vector<std::string>{"r998"}));
  s.host.Click(s.Row(1));
  EXPECT_EQ(s.grid->GetToggleUseList(), (std::vector<std::string>{"r1"}));
  EXPECT_TRUE(s.grid->RowOf(1)->Toggle()->IsOn());

  // New records: nothing selected, the view at the top.
  s.ScrollToEnd();
  s.grid->SetItems(GridScreen::Records(12));
  s.host.Step();
  EXPECT_TRUE(s.grid->GetToggleUseList().empty());
  EXPECT_EQ(s.Bound(), GridScreen::Range(0, 11));
  for (Cell* c : s.grid->ToArray()) EXPECT_FALSE(c->Toggle()->IsOn());
}

TEST(VxVirtualGrid, ScrollToBringsARecordIntoViewAndAnEmptyListHasNoRows) {
  GridScreen s;
  s.host.Step();
  s.grid->SetItems(GridScreen::Records(1000));
  s.grid->ScrollTo(500);  // row 100: at the bottom of the view
  s.host.Step();
  ASSERT_NE(s.grid->RowOf(500), nullptr);
  s.host.Click(s.Row(500));
  EXPECT_EQ(s.grid->GetToggleUseList(), (std::vector<std::string>{"r500"}));
  s.grid->ScrollTo(0);
  s.host.Step();
  EXPECT_EQ(s.Bound().front(), 0);

  s.grid->SetItems({});
  s.host.Step();
  EXPECT_TRUE(s.Bound().empty());
  EXPECT_TRUE(s.grid->transUse->gameObject().Children().empty());
}
