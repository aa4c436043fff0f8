/*
 * Builds the two pages where the player gets goods: the shop with its tier tabs, offers grid and
 * advertisement button, and the store with its list of diamond packages. Both start from
 * TradePageHead and make sure that the shared message panel exists. The shop also gets a buy panel
 * under build.panels, so build.panels must be set first. The store's rows are copies of a hidden
 * template that StoreMenu receives together with a pool.
 */
#include "Scene/Game/Pages/ShopPageBuilder.h"

// Sections: the shop page; the store page.
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Scene/Game/ThemeColour.h"
#include "Scene/Game/Trade/TradeWidgets.h"
#include "Scene/Game/Widgets.h"
#include "Tolvane/Ads/AdResidentBanner.h"
#include "Tolvane/Ads/AdRewardBanner.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Shop/ShopPage.h"
#include "Tolvane/Shop/StorePage.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

// The scene's settings of the shop: diamonds per advertisement and the wait
// between two.
constexpr int32_t kDiamondsPerAd = 10;
// Becomes the default length of the countdown on the advertisement button.
constexpr float kAdWaitSeconds = 60;

constexpr float kTabsTop = 200;
constexpr float kListTop = 350;
// The grid fills the space between the tabs and this button: 1680 - 350 - 32 = 1298 high. Moving
// either top resizes the grid.
constexpr float kAdsTop = 1680;

Vexlo::VxToggleGroup& BuildTierTabs(Scene& scene, GameObject& page) {
  // Names and text keys are matched by position, so both lists must keep the same order and
  // length.
  return BuildTabRow(scene, "ShopTypeToggle", page, kTabsTop, {"ToggleLow", "ToggleMid", "ToggleHigh"},
                     {"ui_shop_low", "ui_shop_mid", "ui_shop_high"}, 0);
}

// Puts the caption, icon, amount text and countdown on one button and gives ShopPage the parts it
// drives, along with the reward amount.
void BuildAdButton(Scene& scene, GameObject& page, ShopPage& shop) {
  Button& button = TextButton(scene, "btnAds", page, {Theme::kMargin, kAdsTop, Theme::kWidth - 2 * Theme::kMargin, 180},
                              "ui_shop_ads", Theme::kGood, Pin::Bottom);
  GameObject& o = button.gameObject();
  UseMeaningColour(o, &Theme::MeaningColours::gain);
  // The caption on the left, the amount or the wait on the right.
  if (GameObject* caption = o.Find("Text")) {
    RectTransform* r = caption->rectTransform();
    // The caption stretches from 140 to 62% of the button's width, so it follows the button's
    // size, while the icon and the amount keep fixed places.
    r->SetAnchors({0, 0}, {0.62f, 1});
    r->SetOffsetMin({140, 0});
    r->SetOffsetMax({0, 0});
  }
  GameObject& icon = Box(scene, "imgAds", o, {24, 30, 120, 120});
  Image& iconImage = icon.AddComponent<Image>();
  iconImage.SetSprite(Sprite::Load("Sprites/UI/icon_ads"));
  // Touches pass through the icon to the button beneath it.
  iconImage.SetRaycastTarget(false);
  shop.txtAds =
      &Label(scene, "txtAds", o, {600, 0, 360, 180}, "", Theme::kTypeTitle, TextAnchor::MiddleRight, Theme::kText);
  // The countdown sits on the button's own object, so it lives exactly as long as the button.
  auto& countdown = o.AddComponent<Vexlo::VxTimeCountdown>();
  countdown.defaultSec = kAdWaitSeconds;
  shop.btnAds = &button;
  shop.countdownAdsWait = &countdown;
  shop.diamondAdd = kDiamondsPerAd;
}

}  // namespace

// ---- the shop page ----

GameObject& BuildShopPage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageShop);
  auto& shop = TradePageHead(scene, page, "ui_lobby_shop", &ShopPage::btnBack);
  shop.shopTypeToggle = &BuildTierTabs(scene, page);
  ItemGridStyle style;
  style.columns = 4;
  style.cell = {224, 290};
  // Offers carry a price and no level, and a cell does not stay selected.
  style.selectable = false;
  style.levelText = false;
  style.priceText = true;
  shop.itemMenu =
      &BuildItemGrid(scene, "ItemMenu", page,
                     {Theme::kMargin, kListTop, Theme::kWidth - 2 * Theme::kMargin, kAdsTop - kListTop - 32}, style);
  Text& empty =
      KeyLabel(scene, "txtEmpty", page, {Theme::kMargin, kListTop + 60, Theme::kWidth - 2 * Theme::kMargin, 80},
               "ui_shop_empty", Theme::kTypeBody, TextAnchor::MiddleCenter, Theme::kTextDim);
  // Lies over the top of the grid. The page gets the whole object, not just the text, so that it
  // can show or hide the line.
  shop.objEmpty = &empty.gameObject();
  BuildAdButton(scene, page, shop);

  // Both pages ask for the message panel, so neither depends on the other having been built first.
  EnsureMessagePanel(scene, *build.panels);
  CheckPanelParts buy = BuildCheckPanel(scene, "BuyPanel", *build.panels, 1240, false, "ui_buy");
  // The panel's component sits on the frame's root, and the page keeps only that pointer; the
  // panel itself belongs to the panels' tree, not to the page.
  shop.buyPanel = buy.frame.root->GetComponent<Vexlo::VxPanelCheck>();

  // The advertising components: the rewarded advertisement this page shows,
  // and the lobby's banner settings.
  GameObject& ads = scene.CreateObject("Ads", &page);
  ads.AddComponent<AdRewardBanner>();
  ads.AddComponent<AdResidentBanner>();
  return page;
}

// ---- the store page ----

GameObject& BuildStorePage(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& page = PageRoot(scene, PageName::PageStore);
  auto& store = TradePageHead(scene, page, "ui_store_title", &StorePage::btnBackPage);

  constexpr float kRow = 250;
  const float width = Theme::kWidth - 2 * Theme::kMargin;
  GameObject& list = Box(scene, "StoreMenu", page, {Theme::kMargin, 220, width, Theme::kHeight - 220 - Theme::kMargin});
  // The column sets the width of its rows but leaves their height alone, so a row stays as high as
  // it was made.
  auto& column = list.AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(Theme::kGap);
  column.SetChildControlWidth(true);
  column.SetChildControlHeight(false);
  column.SetChildForceExpandWidth(true);
  column.SetChildForceExpandHeight(false);
  // The template and the pool sit under one parent inside the list, so switching that parent off
  // hides both at once.
  GameObject& hidden = scene.CreateUIObject("Templates", &list);
  GameObject& pool = scene.CreateUIObject("Pool", &hidden);
  GameObject& row = scene.CreateUIObject("Pack", &hidden);
  // The height has to be set here because the column does not control it; copies take over the
  // 250.
  row.rectTransform()->SetSizeDelta({width, kRow});
  Image& back = row.AddComponent<Image>();
  back.SetSprite(Sprite::Load("Sprites/UI/list_row"));
  back.SetType(ImageType::Sliced);
  row.AddComponent<Vexlo::VxButton>().clickEvent += [] { AudioCtrl::PlaySound(SoundType::Button); };
  auto& item = row.AddComponent<StoreMenuItem>();
  // Centred in the row's height: 17 + 216 + 17 = 250.
  GameObject& pack = Box(scene, "imgPack", row, {24, 17, 216, 216});
  item.imgPack = &pack.AddComponent<Image>();
  item.imgPack->SetPreserveAspect(true);
  item.imgPack->SetRaycastTarget(false);
  item.txtPointCount = &Label(scene, "txtPointCount", row, {270, 30, 420, 110}, "", Theme::kTypeTitle,
                              TextAnchor::MiddleLeft, Theme::kExp);
  Label(scene, "txtUnit", row, {270, 140, 420, 70}, "", Theme::kTypeSecondary, TextAnchor::MiddleLeft, Theme::kTextDim);
  // The unit is the same for each package, so it follows a text key and is not passed to the item.
  FollowKey(*row.Find("txtUnit")->GetComponent<Text>(), "ui_crystal");
  GameObject& price = Box(scene, "btnPrice", row, {width - 300, 125, 276, 100});
  price.AddComponent<Image>().SetColor(Theme::kGood);
  UseMeaningColour(price, &Theme::MeaningColours::gain);
  // The price only looks like a button: it lets touches through to the VxButton on the row, so the
  // whole row is one target.
  price.GetComponent<Image>()->SetRaycastTarget(false);
  item.txtNeedUS = &Label(scene, "txtNeedUS", price, {0, 0, 276, 100}, "", Theme::kTypeBody, TextAnchor::MiddleCenter);
  // Ends at 20 + 80 = 100, above the price box that starts at 125.
  GameObject& badge = Box(scene, "imgOverRate", row, {width - 220, 20, 160, 80});
  item.imgOverRate = &badge.AddComponent<Image>();
  item.imgOverRate->SetRaycastTarget(false);
  // An inactive child is skipped by the layout group, so the templates take no space or gap in the
  // column.
  hidden.SetActive(false);

  auto& menu = list.AddComponent<StoreMenu>();
  // Copies are made from the item component, whose pointers to its own children lead to the
  // matching children in each copy.
  menu.objCopy = &item;
  menu.transPool = &pool.transform();
  store.storeMenu = &menu;
  EnsureMessagePanel(scene, *build.panels);
  return page;
}

}  // namespace Tolvane::Game
