// The equipment screen through the test host: check mode and equipping,
// selling one and several items, merging two and four, refused merges, each
// checked against what the save holds after a restart.
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Tolvane/Equip/EquipPage.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Equip/GearOrder.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "TradeScreensFixture.h"

using namespace Tolvane;

namespace {

constexpr const char* kList = "EquipPage/ItemMenu/Viewport/Content/";
constexpr const char* kCheck = "Panels/EquipCheckPanel/Box/";

class EquipScreen : public TradeScreens::Screens {
 protected:
  void SetUp() override {
    EquipService::Init();  // the knife, equipped
    // Inventory, by level: the gun 808001 Lv3, the helmet Lv2, the gun 808002 Lv1, the shoes Lv1.
    gun = Add(808001, 3);
    helmet = Add(101001, 2);
    gun2 = Add(808002, 1);
    shoes = Add(501001, 1);
    Build();
    Open("EquipPage");
  }
  static int64_t Add(int64_t itemId, int32_t level) {
    auto item = ItemService::Add(itemId, false);
    item->itemLv = level;
    return ItemService::Update(item->itemUid, item)->itemUid;
  }
  std::string Row(int i) { return std::string(kList) + "Item" + std::to_string(i); }
  int64_t UidAt(int i) { return host.Get<ItemMenuItem>(Row(i)).data()->itemUid; }
  int Rows() {
    int n = 0;
    for (auto* item : host.Get<ItemMenu>("EquipPage/ItemMenu").ToArray()) n += item->gameObject().ActiveInHierarchy();
    return n;
  }
  void Mode(const char* toggle) {
    host.Click(std::string("EquipPage/EquipPageSelect/") + toggle);
    host.Step();
  }
  int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& call : host.AudioCalls())
      n += call.kind == Engine::AudioCall::Kind::Play && call.clip.find(clip) != std::string::npos;
    return n;
  }

  int64_t gun = 0, helmet = 0, gun2 = 0, shoes = 0;
};

TEST_F(EquipScreen, OpensInCheckModeWithTheUnequippedItemsHighestLevelFirst) {
  auto& page = host.Get<EquipPage>("EquipPage");
  EXPECT_EQ(page.type, EquipSystemType::Check);
  EXPECT_EQ(host.Get<Vexlo::VxToggleGroup>("EquipPage/EquipPageSelect").CurrentName(), "ToggleCheck");
  EXPECT_FALSE(Shown("Panels/EquipBalloon"));
  ASSERT_EQ(Rows(), 4);  // the equipped knife is not listed
  EXPECT_EQ(UidAt(0), gun);
  EXPECT_EQ(UidAt(1), helmet);
  EXPECT_EQ(host.PlainTextOf(Row(0) + "/txtLv"), "Lv3");
  EXPECT_TRUE(host.Get<ItemMenu>("EquipPage/ItemMenu").GetToggleUseList().empty());
  EXPECT_TRUE(Shown("EquipPage/EquipUi/btnEquip6/imgItem"));  // the knife's slot
  EXPECT_FALSE(Shown("EquipPage/EquipUi/btnEquip8/imgItem"));
  EXPECT_FALSE(Shown("EquipPage/txtEmpty"));

  // Reopened after a mode change: check mode again, nothing selected.
  Mode("ToggleUndo");
  host.Click(Row(0));
  Vexlo::VxPage::BackPage();
  host.Step();
  Open("EquipPage");
  EXPECT_EQ(page.type, EquipSystemType::Check);
  EXPECT_TRUE(host.Get<ItemMenu>("EquipPage/ItemMenu").GetToggleUseList().empty());
  EXPECT_FALSE(Shown("Panels/EquipCheckPanel"));
}

TEST_F(EquipScreen, TheOrderAndSlotButtonsReorderTheListNameTheirChoiceAndAreKept) {
  // Inventory: the gun Lv3, the helmet Lv2, the gun 808002 Lv1, the shoes Lv1.
  host.Click("EquipPage/btnSort");  // by slot: helmet, shoes, then the guns by level
  EXPECT_EQ(host.PlainTextOf("EquipPage/btnSort/Text"), Text("ui_gear_sort_slot"));
  EXPECT_EQ((std::vector<int64_t>{UidAt(0), UidAt(1), UidAt(2), UidAt(3)}),
            (std::vector<int64_t>{helmet, shoes, gun, gun2}));
  for (int i = 0; i < 7; ++i) host.Click("EquipPage/btnSlot");  // Head, Mask, ..., Blade, Rifle
  EXPECT_EQ(host.PlainTextOf("EquipPage/btnSlot/Text"), Text("ui_gear_slot_8"));
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(UidAt(0), gun);
  EXPECT_EQ(UidAt(1), gun2);

  // Reopened, the page keeps the choice; after a restart the save still holds it.
  Vexlo::VxPage::BackPage();
  host.Step();
  Open("EquipPage");
  EXPECT_EQ(host.PlainTextOf("EquipPage/btnSort/Text"), Text("ui_gear_sort_slot"));
  EXPECT_EQ(Rows(), 2);
  Restart();
  EXPECT_EQ(GearOrder::Current().sort, static_cast<int32_t>(GearSort::Slot));
  EXPECT_EQ(GearOrder::Current().slot, static_cast<int32_t>(ItemType::Gun));
}

TEST_F(EquipScreen, TheBulkButtonFollowsTheModeAndEachActionAsksOnceNamingWhatItDoes) {
  // Inspect: equip best puts on the stronger gun, the helmet and the shoes.
  EXPECT_EQ(host.PlainTextOf("EquipPage/btnBulk/Text"), Text("ui_gear_equip_best"));
  host.Click("EquipPage/btnBulk");
  host.Step();
  EXPECT_EQ(host.PlainTextOf("Panels/MessagePanel/Box/txtContent"), Text("gear_equip_best_done", {3}));
  host.Click("Panels/MessagePanel/Box/btnOK");
  EXPECT_TRUE(Shown("EquipPage/EquipUi/btnEquip1/imgItem"));
  EXPECT_TRUE(ItemService::Find(helmet)->isEquip);
  const int64_t spareGun = ItemService::Find(gun)->isEquip ? gun2 : gun;
  ASSERT_EQ(Rows(), 1);

  // Sell, nothing selected: every common item left (the spare gun).
  Mode("ToggleUndo");
  EXPECT_EQ(host.PlainTextOf("EquipPage/btnBulk/Text"), Text("ui_gear_sell_all"));
  const int32_t money = PlayerService::GetMoney();
  const int32_t worth = TableManager::item().Find(ItemService::Find(spareGun)->itemId).MoneySell();
  host.Click("EquipPage/btnBulk");
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"),
            Text("gear_sell_all_content", {1, Text("ui_gear_rarity_0"), worth}));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  EXPECT_EQ(host.PlainTextOf("Panels/MessagePanel/Box/txtContent"), Text("equip_sell_get", {worth}));
  host.Click("Panels/MessagePanel/Box/btnOK");
  EXPECT_EQ(PlayerService::GetMoney(), money + worth);
  EXPECT_EQ(Rows(), 0);

  // Merge: two more helmets, the first selected takes the other in one question.
  const int64_t h1 = Add(101001, 4), h2 = Add(101001, 1);
  host.Step();
  Mode("ToggleAlloy");
  host.Click("EquipPage/btnBulk");  // nothing selected: it says what to do
  host.Step();
  EXPECT_EQ(host.PlainTextOf("Panels/MessagePanel/Box/txtContent"), Text("gear_merge_all_pick"));
  host.Click("Panels/MessagePanel/Box/btnOK");
  host.Click(Row(0));  // the Lv4 helmet
  host.Click("EquipPage/btnBulk");
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"),
            Text("gear_merge_all_content", {1, EquipService::ShowMergeItem({h1, h2})->ItemName()}));
  EXPECT_NE(host.PlainTextOf(std::string(kCheck) + "txtContent").find("Lv5"), std::string::npos);
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  EXPECT_FALSE(Shown("Panels/AlloyPanel/Panel"));
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(host.Get<ItemMenuItem>(Row(0)).data()->itemLv, 5);

  Restart();
  EXPECT_EQ(PlayerService::GetMoney(), money + worth);
  EXPECT_FALSE(ItemService::itemSet().Exist(spareGun));
  EXPECT_FALSE(ItemService::itemSet().Exist(h2));
  const auto spares = ItemService::FindAll([](const ItemSchema& i) { return i.itemId == 101001 && !i.isEquip; });
  ASSERT_EQ(spares.size(), 1u);  // the merge's result, stored as a new item
  EXPECT_EQ(spares.front()->itemLv, 5);
  EXPECT_TRUE(ItemService::Find(helmet)->isEquip);
}

TEST_F(EquipScreen, AnItemOfAnUnknownIdIsLeftOutLoggedOnceAndNeverSold) {
  auto odd = std::make_shared<ItemSchema>();
  odd->itemId = 888777;
  Engine::LogCapture log;
  const int64_t uid = ItemService::Create(odd)->itemUid;
  host.Step();
  EXPECT_EQ(Rows(), 4);
  Mode("ToggleUndo");
  Mode("ToggleAlloy");
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
  Mode("ToggleUndo");
  host.Click("EquipPage/btnBulk");
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  Restart();
  EXPECT_TRUE(ItemService::itemSet().Exist(uid));
}

TEST_F(EquipScreen, CheckShowsTheCardAndEquippingSwapsWithTheSlotsItem) {
  host.Click(Row(0));  // the gun 808001
  EXPECT_TRUE(Shown("Panels/EquipBalloon/Box"));
  EXPECT_NE(host.PlainTextOf("Panels/EquipBalloon/Box/txtContent").find("  Lv3"), std::string::npos);
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"),
            Text("equip_check_content", {ItemService::Find(gun)->ItemName()}));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  EXPECT_FALSE(Shown("Panels/EquipBalloon"));
  EXPECT_TRUE(Shown("EquipPage/EquipUi/btnEquip8/imgItem"));
  EXPECT_EQ(Rows(), 3);

  // The second gun takes the slot; the first comes back into the list.
  for (int i = 0; i < Rows(); ++i) {
    if (UidAt(i) != gun2) continue;
    host.Click(Row(i));
    // Beside its card, how it differs from the worn gun (attack 8, 30 rounds, line 4 at 1.5).
    const std::string compare = host.PlainTextOf("Panels/EquipBalloon/Box/txtCompare");
    EXPECT_EQ(compare.rfind(Text("ui_gear_vs_worn"), 0), 0u) << compare;
    for (const char* change : {"\u25BC -2", "\u25BC -10", "\u25B2 +0.5", "-1.5"})
      EXPECT_NE(compare.find(change), std::string::npos) << change << " in " << compare;
    host.Click(std::string(kCheck) + "btnOK");
    break;
  }
  host.Step();
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(UidAt(0), gun);

  // Cancelling changes nothing and closes the card.
  host.Click(Row(1));
  host.Click(std::string(kCheck) + "btnCancel");
  host.Step();
  EXPECT_FALSE(Shown("Panels/EquipBalloon"));
  EXPECT_EQ(Rows(), 3);

  Restart();
  EXPECT_EQ(EquipService::GetEquip(ItemType::Gun)->itemUid, gun2);
  EXPECT_FALSE(ItemService::Find(gun)->isEquip);
}

TEST_F(EquipScreen, SlotButtonTakesItsItemOffAndAnEmptySlotDoesNothing) {
  host.Click("EquipPage/EquipUi/btnEquip6");  // the knife
  host.Step();
  EXPECT_FALSE(Shown("EquipPage/EquipUi/btnEquip6/imgItem"));
  EXPECT_EQ(Rows(), 5);
  const int before = ItemService::Count();
  host.Click("EquipPage/EquipUi/btnEquip1");  // no helmet is equipped
  host.Step();
  EXPECT_EQ(Rows(), 5);
  EXPECT_EQ(ItemService::Count(), before);
  EXPECT_FALSE(Shown("Panels/MessagePanel"));
  Restart();
  EXPECT_EQ(EquipService::GetEquip(ItemType::ColdWeapon), nullptr);
}

TEST_F(EquipScreen, SellAmountFollowsEverySelectionChangeAndReportsWhatWasPaid) {
  Mode("ToggleUndo");
  const int32_t money = PlayerService::GetMoney();
  host.Click(Row(0));  // the gun 808001: sells for 10
  ASSERT_TRUE(Shown("Panels/EquipCheckPanel"));
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"), Text("equip_sell_content", {10}));
  // The rows stay reachable above the question at the bottom: the amount grows...
  host.Click(Row(2));  // the gun 808002: 7
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"), Text("equip_sell_content", {17}));
  // ...and shrinks again when an item is let go.
  host.Click(Row(0));
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"), Text("equip_sell_content", {7}));
  host.Click(Row(0));
  EXPECT_EQ(Plays("Sound/Undo"), 4);
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  EXPECT_EQ(host.PlainTextOf("Panels/MessagePanel/Box/txtContent"), Text("equip_sell_get", {17}));
  EXPECT_EQ(PlayerService::GetMoney(), money + 17);
  EXPECT_EQ(Rows(), 2);
  host.Click("Panels/MessagePanel/Box/btnOK");

  // One item alone, then letting go of it closes the question.
  host.Click(Row(0));
  EXPECT_TRUE(Shown("Panels/EquipCheckPanel"));
  host.Click(Row(0));
  host.Step();
  EXPECT_FALSE(Shown("Panels/EquipCheckPanel"));
  host.Click(Row(1));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  EXPECT_EQ(Rows(), 1);

  Restart();
  EXPECT_EQ(PlayerService::GetMoney(), money + 17);
  EXPECT_FALSE(ItemService::itemSet().Exist(gun));
  EXPECT_FALSE(ItemService::itemSet().Exist(gun2));
  EXPECT_EQ(ItemService::Count(), 2);  // the knife and one of helmet and shoes
}

TEST_F(EquipScreen, MergeOfTwoUsesTheSideBySidePanel) {
  Mode("ToggleAlloy");
  host.Click(Row(0));
  EXPECT_FALSE(Shown("Panels/EquipCheckPanel"));  // one item: nothing to merge yet
  host.Click(Row(1));
  ASSERT_TRUE(Shown("Panels/EquipCheckPanel"));
  // The question names the result at the level the side-by-side panel shows.
  const std::string result = EquipService::ShowMergeItem({gun, helmet})->ItemName();
  EXPECT_NE(result.find("Lv5"), std::string::npos);
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"), Text("equip_merge_content", {2, result}));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  ASSERT_TRUE(Shown("Panels/AlloyPanel/Panel/Box"));
  EXPECT_NE(host.PlainTextOf("Panels/AlloyPanel/Panel/Box/txtItemInfoMid").find("Lv5"), std::string::npos);

  // No: both stay, nothing selected.
  host.Click("Panels/AlloyPanel/Panel/Box/btnNo");
  host.Step();
  EXPECT_FALSE(Shown("Panels/AlloyPanel/Panel"));
  EXPECT_EQ(Rows(), 4);
  EXPECT_TRUE(host.Get<ItemMenu>("EquipPage/ItemMenu").GetToggleUseList().empty());

  host.Click(Row(0));
  host.Click(Row(1));
  host.Click(std::string(kCheck) + "btnOK");
  host.Click("Panels/AlloyPanel/Panel/Box/btnYes");
  host.Step();
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(host.Get<ItemMenuItem>(Row(0)).data()->itemLv, 5);
  EXPECT_EQ(Plays("Sound/Alloy"), 1);

  Restart();
  EXPECT_FALSE(ItemService::itemSet().Exist(gun));
  EXPECT_FALSE(ItemService::itemSet().Exist(helmet));
  EXPECT_NE(ItemService::Find([](const ItemSchema& i) { return i.itemLv == 5 && i.itemId == 808001; }), nullptr);
}

TEST_F(EquipScreen, MergeOfFourPreviewsTheResultThenMergesAllIntoOne) {
  Mode("ToggleAlloy");
  for (int i = 0; i < 4; ++i) host.Click(Row(i));
  ASSERT_TRUE(Shown("Panels/EquipCheckPanel"));
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"),
            Text("equip_merge_content", {4, EquipService::ShowMergeItem({gun, helmet, gun2, shoes})->ItemName()}));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  ASSERT_TRUE(Shown("Panels/EquipBalloon/Box"));
  EXPECT_NE(host.PlainTextOf("Panels/EquipBalloon/Box/txtContent").find("Lv7"), std::string::npos);
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtTitle"), Text("equip_merge_check"));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  EXPECT_EQ(Rows(), 1);
  EXPECT_FALSE(Shown("Panels/EquipBalloon"));
  EXPECT_EQ(host.Get<ItemMenuItem>(Row(0)).data()->itemLv, 7);

  Restart();
  EXPECT_EQ(ItemService::Count(), 2);  // the knife and the merge
}

TEST_F(EquipScreen, CancelledMergeLeavesEveryItem) {
  Mode("ToggleAlloy");
  for (int i = 0; i < 3; ++i) host.Click(Row(i));
  host.Click(std::string(kCheck) + "btnCancel");  // the first question
  host.Step();
  EXPECT_TRUE(host.Get<ItemMenu>("EquipPage/ItemMenu").GetToggleUseList().empty());
  for (int i = 0; i < 3; ++i) host.Click(Row(i));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  host.Click(std::string(kCheck) + "btnCancel");  // the confirmation under the preview
  host.Step();
  EXPECT_FALSE(Shown("Panels/EquipBalloon"));
  EXPECT_EQ(Rows(), 4);
  Restart();
  EXPECT_EQ(ItemService::Count(), 5);
}

}  // namespace

namespace {

TEST_F(EquipScreen, MergeCountFollowsTheSelectionAndARefusedMergeSaysSoAndChangesNothing) {
  Mode("ToggleAlloy");
  for (int i = 0; i < 3; ++i) host.Click(Row(i));
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"),
            Text("equip_merge_content", {3, EquipService::ShowMergeItem({gun, helmet, gun2})->ItemName()}));
  host.Click(Row(2));  // let one go: the question counts two
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"),
            Text("equip_merge_content", {2, EquipService::ShowMergeItem({gun, helmet})->ItemName()}));
  host.Click(Row(1));  // one left: no question about a merge
  host.Step();
  EXPECT_FALSE(Shown("Panels/EquipCheckPanel"));
  host.Click(Row(0));

  // The first gun's lines name one attribute twice: it cannot take a merge.
  auto broken = ItemService::Find(gun);
  auto lines = broken->attributeList;
  lines.push_back(lines.front());
  ItemService::Update(gun, lines);
  host.Step();
  const auto before = ProgressionFixture::Snapshot();
  for (int i = 0; i < 3; ++i) host.Click(Row(i));
  host.Click(std::string(kCheck) + "btnOK");
  host.Step();
  EXPECT_NE(host.PlainTextOf("Panels/MessagePanel/Box/txtContent").find("attribute ids repeat"), std::string::npos);
  EXPECT_FALSE(Shown("Panels/EquipBalloon"));
  EXPECT_FALSE(Shown("Panels/EquipCheckPanel"));
  EXPECT_TRUE(host.Get<ItemMenu>("EquipPage/ItemMenu").GetToggleUseList().empty());
  EXPECT_EQ(ProgressionFixture::Snapshot(), before);
  EXPECT_EQ(Rows(), 4);
}

}  // namespace

namespace {

// A pack of 5,000 items: levels 1 to 50 over and over, kinds in turn.
class ManyItems : public TradeScreens::Screens {
 protected:
  static constexpr int kItems = 5000;
  void SetUp() override {
    const int64_t kinds[] = {101001, 501001, 808001, 808002};
    for (int i = 0; i < kItems; ++i) {
      auto item = ItemService::Add(kinds[i % 4], false);
      item->itemLv = 1 + i % 50;
      ItemService::Update(item->itemUid, item);
    }
    Build();
    Open("EquipPage");
  }
  ItemMenu& Menu() { return host.Get<ItemMenu>("EquipPage/ItemMenu"); }
  std::string Row(int i) { return std::string(kList) + "Item" + std::to_string(i); }
};

TEST_F(ManyItems, OpensWithOneScreenOfTilesAndScrollsToTheEndWithTheRightItemUnderThePointer) {
  ItemMenu& menu = Menu();
  ASSERT_EQ(menu.RecordCount(), kItems);
  // Five columns; about five rows in view and one beyond: a few dozen tiles, not thousands.
  const size_t tiles = host.GetScene().Find("EquipPage/ItemMenu/Viewport/Content")->Children().size();
  EXPECT_GT(tiles, 20u);
  EXPECT_LT(tiles, 50u);
  EXPECT_EQ(host.Get<ItemMenuItem>(Row(0)).data()->itemLv, 50);

  // Dragging the bar's handle to the bottom shows the end of the list.
  auto& bar = host.Get<Engine::Scrollbar>("EquipPage/ItemMenu/Scrollbar");
  EXPECT_FLOAT_EQ(bar.Size(), bar.MinimumSize());  // a handle large enough to grab, not 1/1000 of the track
  EXPECT_GT(bar.MinimumSize(), 0.05f);
  host.Press("EquipPage/ItemMenu/Scrollbar/Sliding Area/Handle");
  host.DragBy({0, -1200}, 10);
  host.Release();
  EXPECT_NEAR(bar.Value(), 0.0f, 1e-3);
  ASSERT_NE(menu.RowOf(kItems - 1), nullptr);
  EXPECT_EQ(menu.RowOf(0), nullptr);

  // The last tile is the last of the level-1 items; its card comes up.
  const ItemPtr last = menu.Records().back();
  EXPECT_EQ(last->itemLv, 1);
  host.Click(Row(kItems - 1));
  EXPECT_EQ(host.Get<ItemMenuItem>(Row(kItems - 1)).data()->itemUid, last->itemUid);
  EXPECT_EQ(host.TextOf("Panels/EquipBalloon/Box/txtContent"), last->ToString(false, last->magazine));
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"), Text("equip_check_content", {last->ItemName()}));
  EXPECT_EQ(tiles, host.GetScene().Find("EquipPage/ItemMenu/Viewport/Content")->Children().size());
}

TEST_F(ManyItems, TheSellQuestionLeavesEveryRowReachableAndGivesTheRoomBackWhenItCloses) {
  host.Click("EquipPage/EquipPageSelect/ToggleUndo");
  host.Step();
  host.Click(Row(0));
  ASSERT_TRUE(Shown("Panels/EquipCheckPanel"));
  // Scrolled to the end, the last row stands above the question and takes taps.
  auto& scroll = host.Get<Engine::ScrollRect>("EquipPage/ItemMenu");
  scroll.SetVerticalNormalizedPosition(0);
  host.Step();
  host.Click(Row(kItems - 1));
  host.Click(Row(kItems - 6));
  ASSERT_EQ(Menu().GetToggleUseList().size(), 3u);
  int32_t money = 0;
  for (const auto& item : Menu().GetToggleUseList()) money += TableManager::item().Find(item->itemId).MoneySell();
  EXPECT_EQ(host.PlainTextOf(std::string(kCheck) + "txtContent"), Text("equip_sell_content", {money}));

  host.Click(std::string(kCheck) + "btnCancel");
  host.Step();
  // Without the question the end of the list sits at the bottom of the view again.
  scroll.SetVerticalNormalizedPosition(0);
  host.Step();
  const auto view = host.GetScene().Find("EquipPage/ItemMenu/Viewport")->rectTransform()->WorldRect();
  const auto last = Menu().RowOf(kItems - 1)->gameObject().rectTransform()->WorldRect();
  EXPECT_LT(last.y - view.y, 60.0f);
}

}  // namespace
