// A small shop screen run headless as a player would use it: a scroll list
// of rows copied from a template, a confirmation popup on its own canvas, a
// status text, and the back key.
#include <gtest/gtest.h>

#include "Engine/Core/Instantiate.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "UiFixture.h"

namespace {

using namespace Engine;
using EngineTest::MakeBox;
using EngineTest::MakeButton;
using EngineTest::MakeCanvas;
using EngineTest::MakeLabel;
using EngineTest::MakeScrollList;

// One row of the list: a button with a label.
class Row : public Component {
 public:
  Ref<Text> label;
  Ref<Button> button;
  Event<int> chosen;
  int index = -1;

 protected:
  void Awake() override {
    Ref<Row> self(this);
    button->onClick += [self] {
      if (self) self->chosen.Raise(self->index);
    };
  }
};

// Fills the list from the template when it starts, opens the popup for the
// chosen row, and hides the page on the back key.
class ShopList : public Component {
 public:
  Ref<Row> rowTemplate;
  Ref<RectTransform> content;
  Ref<GameObject> popup;
  Ref<Text> popupText;
  Ref<Button> confirm;
  Ref<Text> status;
  Ref<Canvas> page;
  int count = 10;
  int chosen = -1;

 protected:
  void Start() override {
    for (int i = 0; i < count; ++i) {
      Row& row = Instantiate(*rowTemplate, content.Get());
      row.gameObject().SetName("Row" + std::to_string(i));
      row.gameObject().SetActive(true);
      row.index = i;
      row.label->SetText("Item " + std::to_string(i));
      row.chosen += [this](int index) { Choose(index); };
    }
    confirm->onClick += [this] {
      status->SetText("Bought Item " + std::to_string(chosen));
      popup->SetActive(false);
    };
  }
  void Update() override {
    if (Input::GetKeyDown(Key::Escape)) {
      if (popup->ActiveSelf())
        popup->SetActive(false);
      else
        page->SetEnabled(false);
    }
  }

 private:
  void Choose(int index) {
    chosen = index;
    popupText->SetText("Buy <color=#FFD700FF>Item " + std::to_string(index) + "</color>?");
    popup->SetActive(true);
  }
};

class HeadlessSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& scene = host.GetScene();
    Scene::Loading loading(scene);
    GameObject& page = MakeCanvas(scene, "ShopPage");
    auto& scroll = MakeScrollList(scene, "list", page, 40, 400, 1000, 600, 0);
    GameObject& content = scroll.content->gameObject();
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildControlWidth(true);
    column.SetChildForceExpandWidth(true);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    this->scroll = &scroll;

    Button& rowButton = MakeButton(scene, "RowTemplate", page, 0, 0, 100, 100);
    rowButton.gameObject().SetActive(false);
    Row& row = rowButton.gameObject().AddComponent<Row>();
    row.button = &rowButton;
    row.label = &MakeLabel(scene, "label", rowButton.gameObject(), 0, 0, 300, 100, "");

    GameObject& popupCanvas = MakeCanvas(scene, "Popup", 10);
    GameObject& box = MakeBox(scene, "box", popupCanvas, 240, 800, 600, 400);
    box.AddComponent<Image>();
    Button& ok = MakeButton(scene, "ok", box, 200, 40, 200, 100);
    Text& question = MakeLabel(scene, "question", box, 0, 200, 600, 100, "");
    popupCanvas.SetActive(true);
    box.SetActive(false);

    shop = &page.AddComponent<ShopList>();
    shop->rowTemplate = &row;
    shop->content = content.rectTransform();
    shop->popup = &box;
    shop->popupText = &question;
    shop->confirm = &ok;
    shop->status = &MakeLabel(scene, "status", page, 40, 1100, 1000, 80, "Choose an item");
    shop->page = page.GetComponent<Canvas>();
  }

  TestHost host;
  ShopList* shop = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(HeadlessSceneTest, RowsAreCopiedAndLaidOutInTheList) {
  host.Step(2);
  const std::string row = "ShopPage/list/Viewport/Content/Row";
  EXPECT_EQ(host.PlainTextOf(row + "3"), "Item 3");
  // Ten rows of 100 with 10 between: the content is 1090 high, its top at
  // the viewport's top (y 1000).
  EXPECT_EQ(host.Find("ShopPage/list/Viewport/Content").rectTransform()->Size().y, 1090);
  EXPECT_EQ(host.Find(row + "0").rectTransform()->WorldRect(), (Rect{40, 900, 1000, 100}));
  EXPECT_EQ(host.Find(row + "1").rectTransform()->WorldRect(), (Rect{40, 790, 1000, 100}));
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  // The template stayed hidden, and each row answers with its own index.
  EXPECT_FALSE(host.IsShown("ShopPage/RowTemplate"));
  host.Click(row + "1");
  EXPECT_TRUE(host.IsShown("Popup/box"));
  EXPECT_EQ(host.PlainTextOf("Popup/box/question"), "Buy Item 1?");
  host.Click("Popup/box/ok");
  EXPECT_EQ(host.TextOf("ShopPage/status"), "Bought Item 1");
  EXPECT_FALSE(host.IsShown("Popup/box"));
}

TEST_F(HeadlessSceneTest, ScrollingBringsHiddenRowsIntoReach) {
  host.Step(2);
  const std::string row6 = "ShopPage/list/Viewport/Content/Row6";
  EXPECT_THROW(host.Click(row6), Error);  // below the viewport: masked
  // Drag the list up by 300 from row 2: no click on row 2.
  host.Press("ShopPage/list/Viewport/Content/Row2");
  host.DragBy({0, 300}, 6);
  host.StepSeconds(0.2);  // rests before letting go, so the list does not fling
  host.Release();
  EXPECT_FALSE(host.IsShown("Popup/box"));
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), (490.0f - 300) / 490, 1e-4);
  host.Click(row6);
  EXPECT_EQ(shop->chosen, 6);
  host.PressKey(Key::Escape);  // closes the popup first
  EXPECT_FALSE(host.IsShown("Popup/box"));
  // Dragging far past the end stops at the bottom.
  host.Press("ShopPage/list/Viewport/Content/Row6");
  host.DragBy({0, 2000}, 4);
  host.Release();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  host.Scroll("ShopPage/list", {0, 2});  // two wheel steps up: 100 units
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 100.0f / 490, 1e-4);
}

TEST_F(HeadlessSceneTest, AScrollBarFollowsTheListAndMovesIt) {
  Scene& scene = host.GetScene();
  GameObject& bar = MakeBox(scene, "bar", *scene.Find("ShopPage"), 1040, 400, 40, 600);
  bar.AddComponent<Image>();
  GameObject& handle = scene.CreateUIObject("handle", &bar);
  handle.AddComponent<Image>();
  auto& scrollbar = bar.AddComponent<Scrollbar>();
  scrollbar.SetDirection(Scrollbar::Direction::BottomToTop);
  scrollbar.handleRect = handle.rectTransform();
  scroll->verticalScrollbar = &scrollbar;
  host.Step(2);
  EXPECT_FLOAT_EQ(scrollbar.Value(), 1);
  EXPECT_NEAR(scrollbar.Size(), 600.0f / 1090, 1e-5);
  scrollbar.SetValue(0);  // as a drag on the bar would
  host.Step();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  EXPECT_EQ(host.Find("ShopPage/list/Viewport/Content/Row9").rectTransform()->WorldRect().y, 400);
  host.Scroll("ShopPage/list", {0, 1});
  EXPECT_NEAR(scrollbar.Value(), 50.0f / 490, 1e-4);
}

TEST_F(HeadlessSceneTest, TheBackKeyHidesThePage) {
  host.Step();
  host.PressKey(Key::Escape);
  EXPECT_FALSE(host.IsShown("ShopPage/status"));
  EXPECT_EQ(host.LastFrame().FindText("ShopPage/status"), nullptr);
}

}  // namespace
