/*
 * Builds one gallery page that puts Vexlo widgets to work: dialog panels, buttons and a pad,
 * toggles, a breadcrumb, a pooled menu and sprite sets. BuildFrameworkPage calls one builder per
 * section; each creates its objects under the shared body and ties events to a line of text that
 * reports them. The handlers run long after the builders return, so they capture Ref handles and
 * shared_ptr state by value, not references to locals. The builders also hand the page component
 * its texts, marker and panels, which its OnInit, OnUpdate and pad handlers then use. Order
 * matters: the item icons come before the menu and picture sets that share them.
 */
#include "Scene/Gallery/FrameworkPage.h"

// Sections: the page component, the panels, then one builder per row of the
// page from top to bottom (pages and panels, buttons and pad, toggles,
// breadcrumb, menu, picture sets).
#include <algorithm>
#include <memory>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Scene/Gallery/GalleryPages.h"
#include "Scene/Gallery/GalleryWidgets.h"
#include "Vexlo/Service/Item/VxItemMenu.h"
#include "Vexlo/Stageworks/2D/Breadcrumb/VxBreadcrumb.h"
#include "Vexlo/Stageworks/2D/Button/VxButton.h"
#include "Vexlo/Stageworks/2D/Button/VxChangeButtonText.h"
#include "Vexlo/Stageworks/2D/Button/VxGotoUrlButton.h"
#include "Vexlo/Stageworks/2D/Input/VxInputKeyboard.h"
#include "Vexlo/Stageworks/2D/Input/VxInputVirtualUI.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelPrompt.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteEnum.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteKey.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpritesDict.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleGroup.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleVariants.h"
#include "Vexlo/Stageworks/Common/VxNodeDict.h"

namespace Tolvane::Gallery {

using namespace Engine;
using namespace Vexlo;

namespace {

// Font size for notes, menu rows and the captions of the smaller buttons.
constexpr int kSmall = 28;
constexpr Color kDimmer{0, 0, 0, 0.65f};

// Boost.Describe knows just the enumerators listed in the macro below, so a new period has to be
// added there as well as here, and needs its own sprite entry in PictureSets.
enum class GalleryPeriod { Day = 1, Week = 2 };
BOOST_DESCRIBE_ENUM(GalleryPeriod, Day, Week)

// The one-time hints of the page (ids far from any game prompt).
constexpr int64_t kHintFirst = 901, kHintSecond = 902;

// ---- the page component ----

// Registers the page's panels (they start hidden) and its hints, shows the
// navigation history, and moves the pad's marker.
class FrameworkGalleryPage : public GalleryPage {
 public:
  // Filled at the end of BuildFrameworkPage. OnInit goes through the list once and skips null
  // entries, so it has to be complete by then.
  std::vector<Ref<VxPanel>> panels;
  Ref<Text> txtHistory, txtPad;
  // Set by ButtonsAndPad to a 24-unit square inside the pad area; its anchored position is
  // relative to that area, not to the page.
  Ref<RectTransform> marker;

 protected:
  void OnInit() override {
    // DialogPanel leaves each panel inactive, so the page makes them known here; the button
    // handlers later refer to them by name alone.
    for (const Ref<VxPanel>& p : panels)
      if (p) p->RegisterClosedPanel();
    // Texts are stored under an id, and the Hints button later opens a hint by that id without
    // repeating its words.
    VxPanelPrompt::SetPrompt({kHintFirst, "A one-time hint", "Tick the box, and this hint will not show again."});
    VxPanelPrompt::SetPrompt(
        {kHintSecond, "A second hint", "Hints asked for while one is showing wait for their turn."});
    // The input events are reached through static functions, not through an object of this page,
    // so a handler may fire while the page is hidden or gone. Each one therefore tests this handle
    // and the active state before it touches anything.
    Ref<FrameworkGalleryPage> self(this);
    // A factory: each call returns a separate handler with its own name and step, so the six
    // inputs share one body.
    auto move = [self](const char* name, Vector2 step) {
      return [self, name, step] {
        if (!self || !self->isPageActive()) return;
        self->Say(std::string("Pad: ") + name);
        if (!self->marker) return;
        Vector2 p = self->marker->AnchoredPosition() + step;
        // The right limit is the area's width less the marker's: 324 - 24 = 300. Starting at x =
        // 150, 37 steps left reach 2, and the 38th would give -2 and is held at 0.
        p.x = std::clamp(p.x, 0.0f, 300.0f);
        p.y = std::clamp(p.y, 0.0f, 72.0f);
        self->marker->SetAnchoredPosition(p);
      };
    };
    VxInputBase::leftEvent() += move("left", {-4, 0});
    VxInputBase::rightEvent() += move("right", {4, 0});
    VxInputBase::upEvent() += move("up", {0, 4});
    VxInputBase::downEvent() += move("down", {0, -4});
    // A and B pass an empty step: the text changes and the marker stays where it is.
    VxInputBase::aEvent() += move("A", {});
    VxInputBase::bEvent() += move("B", {});
  }
  // Rebuilds the whole trail on each update while the page is active, but writes the text only
  // when it differs. With pages A and B in use it reads "History: A › B"; the empty test keeps a
  // separator from leading the list.
  void OnUpdate() override {
    if (!isPageActive() || !txtHistory) return;
    std::string history;
    for (VxPage* p : VxPage::pageUseList()) history += (history.empty() ? "" : " › ") + p->gameObject().Name();
    history = "History: " + history;
    if (txtHistory->GetText() != history) txtHistory->SetText(history);
  }

 private:
  // Skips equal text, so a direction that fires repeatedly does not set the same string again and
  // again.
  void Say(const std::string& text) {
    if (txtPad && txtPad->GetText() != text) txtPad->SetText(text);
  }
};

// The object's name comes from the whole part of y, for example "Heading1740", so two headings at
// the same height would share a name. Heights grow upwards: the first section sits at 1740 and the
// last at 350.
Text& Heading(Scene& scene, GameObject& body, float y, const std::string& text) {
  return Label(scene, "Heading" + std::to_string(static_cast<int>(y)), body, {40, y, 1000, 40}, text,
               Theme::kHeadingSize, TextAnchor::MiddleLeft, Theme::kDim);
}

Text& Note(Scene& scene, GameObject& body, const std::string& name, Rect rect, const std::string& text) {
  return Label(scene, name, body, rect, text, kSmall, TextAnchor::MiddleLeft, Theme::kDim);
}

// A box with a background and a centred caption "Text" (not a Button).
GameObject& CaptionBox(Scene& scene, const std::string& name, GameObject& parent, Rect rect, const std::string& caption,
                       Color color = Theme::kButton) {
  GameObject& o = Box(scene, name, parent, rect);
  o.AddComponent<Image>().SetColor(color);
  Text& t = Label(scene, "Text", o, {0, 0, rect.width, rect.height}, caption, Theme::kBodySize,
                  TextAnchor::MiddleCenter, Theme::kText);
  // The caption lets pointer hits through to the box, which is where callers add their own button
  // or toggle component.
  t.SetRaycastTarget(false);
  return o;
}

// ---- the panels ----

// A dimmed full-page panel with a dialog box: title, body, confirm (and
// cancel) buttons. Starts inactive; the page registers it.
template <class P>
P& DialogPanel(Scene& scene, GameObject& body, const std::string& name, bool withCancel) {
  // The name given here is the one that OpenPanel and GetPanel are called with, so it has to match
  // the strings in the button handlers. P must offer the button and text fields filled in below.
  GameObject& root = Box(scene, name, body, {0, 0, 1080, 1920});
  Panel(scene, "btnBackground", root, {0, 0, 1080, 1920}, kDimmer);
  P& panel = root.AddComponent<P>();
  // The dimmer is itself a button, so a tap outside the dialog box reaches the panel too. It has
  // no transition, which keeps its shade from changing under the pointer.
  panel.btnBackground = &root.Find("btnBackground")->AddComponent<Button>();
  panel.btnBackground->transition = Selectable::Transition::None;
  // Created after the dimmer so that it lies above it. The box is centred on the 1080 by 1920
  // page: 140 + 800 + 140 across and 700 + 520 + 700 up.
  GameObject& dialog = Panel(scene, "Dialog", root, {140, 700, 800, 520}, Theme::kPanel).gameObject();
  panel.txtTitle = &Label(scene, "txtTitle", dialog, {40, 430, 720, 70}, "Notice", Theme::kHeadingSize,
                          TextAnchor::MiddleLeft, Theme::kAccent);
  panel.txtContent = &Label(scene, "txtContent", dialog, {40, 210, 720, 210}, "", Theme::kBodySize);
  panel.txtContent->SetAlignment(TextAnchor::UpperLeft);
  Button& ok = TextButton(scene, "btnOK", dialog, {420, 40, 340, 100}, "OK");
  panel.btnOK = &ok;
  panel.txtOK = ok.GetComponentInChildren<Text>();
  // The branch is compiled only for VxPanelCheck and types derived from it, as it uses their
  // cancel fields. For any other P, withCancel has no effect.
  if constexpr (std::is_base_of_v<VxPanelCheck, P>) {
    if (withCancel) {
      Button& cancel = TextButton(scene, "btnCancel", dialog, {40, 40, 340, 100}, "Cancel", Theme::kTrack);
      panel.btnCancel = &cancel;
      panel.txtCancel = cancel.GetComponentInChildren<Text>();
    }
  }
  // Done last, after the child captions have been looked up and the panel's fields filled.
  root.SetActive(false);
  return panel;
}

VxPanelPrompt& PromptPanel(Scene& scene, GameObject& body) {
  VxPanelPrompt& prompt = DialogPanel<VxPanelPrompt>(scene, body, "PromptPanel", false);
  // Relies on the child name that DialogPanel gives the box; the result is dereferenced directly,
  // so the two names must change together.
  GameObject& dialog = *prompt.gameObject().Find("Dialog");
  // Makes room for the tick box by raising the text's lower edge from 210 to 240 and cutting its
  // height from 210 to 180. The top stays at 420, and the box, from 160 to 232, fits between the
  // text and the buttons, which end at 140.
  prompt.txtContent->rectTransform()->SetAnchoredPosition({40, 240});
  prompt.txtContent->rectTransform()->SetSizeDelta({720, 180});
  GameObject& box = Box(scene, "toggleNotRemind", dialog, {40, 160, 72, 72});
  VxToggleImage& check = box.AddComponent<VxToggleImage>();
  box.AddComponent<Image>();
  check.offSprite = Sprite::Load("Sprites/UI/checkbox");
  check.onSprite = Sprite::Load("Sprites/UI/checkbox_on");
  prompt.toggle = &check;
  prompt.txtNotRemind = &Label(scene, "txtNotRemind", dialog, {130, 160, 630, 72}, "Do not remind me", kSmall);
  return prompt;
}

// ---- pages and panels ----

void PagesAndPanels(Scene& scene, GameObject& body, FrameworkGalleryPage& page) {
  Heading(scene, body, 1740, "Pages and panels");
  page.txtHistory = &Note(scene, body, "textHistory", {40, 1700, 1000, 36}, "History:");
  Ref<Text> result = &Note(scene, body, "textPanel", {40, 1568, 720, 36}, "Panel: —");
  // Returns a callback rather than writing at once, because the text should change when the
  // panel's button is pressed, not when the panel is opened. Each callback owns a copy of its
  // text.
  auto say = [result](std::string text) { return [result, text] { result->SetText("Panel: " + text); }; };
  // Five buttons of 188 start 203 apart, leaving gaps of 15. The last starts at 40 + 4 * 203 = 852
  // and ends at 1040, which leaves the same margin of 40 as on the left.
  const float w = 188, gap = 203, y = 1610, h = 84;
  Button& message = TextButton(scene, "buttonMessage", body, {40, y, w, h}, "Message");
  message.onClick += [say] {
    VxPanel::OpenPanel({.panelName = "MessagePanel",
                        .title = "Saved",
                        .content = "The first message.",
                        .okEvent = say("first message confirmed")});
    // Asked for in the same click and under the same panel name as the first message, so that
    // there is something to queue.
    VxPanel::OpenPanel({.panelName = "MessagePanel",
                        .title = "Queued",
                        .content = "This message waited in the queue until the first one closed.",
                        .okEvent = say("queued message confirmed")});
  };
  Button& check = TextButton(scene, "buttonCheck", body, {40 + gap, y, w, h}, "Question");
  check.onClick += [say] {
    // The one request with a cancel callback, as CheckPanel is the one dialog built with a cancel
    // button. It also replaces both button captions.
    VxPanel::OpenPanel({.panelName = "CheckPanel",
                        .title = "Sell",
                        .content = "Sell the rusty sword for 12 gold?",
                        .okEvent = say("sold"),
                        .cancelEvent = say("kept"),
                        .txtOk = "Sell",
                        .txtCancel = "Keep"});
  };
  Button& remind = TextButton(scene, "buttonRemind", body, {40 + 2 * gap, y, w, h}, "Reminder");
  remind.onClick += [say] {
    VxPanel::OpenPanel({.panelName = "RemindPanel",
                        .title = "Reminder",
                        .content = "Tap anywhere to dismiss this reminder.",
                        .okEvent = say("reminder dismissed")});
  };
  Button& hint = TextButton(scene, "buttonPrompt", body, {40 + 3 * gap, y, w, h}, "Hints");
  hint.onClick += [] {
    // GetPanel hands back the panel as its base type, while opening by hint id belongs to
    // VxPanelPrompt. The cast yields null if the panel under this name is of another type, so the
    // name must stay with PromptPanel.
    auto* prompt = dynamic_cast<VxPanelPrompt*>(&VxPanel::GetPanel(std::string("PromptPanel")));
    prompt->Open(kHintFirst);
    prompt->Open(kHintSecond);
  };
  Button& error = TextButton(scene, "buttonError", body, {40 + 4 * gap, y, w, h}, "Error");
  // The lambda does nothing but throw; TryCatch is given the name of the panel to go with the
  // failure.
  error.onClick +=
      [] { VxPanel::TryCatch([] { throw Error("Not enough diamonds, diamonds = 0, price = 30"); }, "MessagePanel"); };
  Button& again = TextButton(scene, "buttonHintsAgain", body, {780, 1562, 260, 46}, "Hints again", Theme::kTrack);
  again.GetComponentInChildren<Text>()->SetFontSize(kSmall);
  again.onClick += [say] {
    VxPanelPrompt::SetAllSwitch(false);
    // say only builds the callback; the second pair of parentheses runs it at once.
    say("every hint shows again")();
  };
}

// ---- buttons and game pad ----

void ButtonsAndPad(Scene& scene, GameObject& body, FrameworkGalleryPage& page) {
  Heading(scene, body, 1515, "Buttons and game pad");
  Ref<Text> said = &Note(scene, body, "textPress", {40, 1385, 1000, 36}, "Press: tap, hold or double-tap the button");
  VxButton& press = CaptionBox(scene, "buttonPress", body, {40, 1425, 320, 84}, "Press me").AddComponent<VxButton>();
  // The count lives on the heap, shared with the handler, so it outlasts this builder and grows
  // from click to click. It is raised before use, so the first click shows 1.
  auto counts = std::make_shared<int>(0);
  press.clickEvent += [said, counts] { said->SetText(Format("Press: click {0}", ++*counts)); };
  press.longDownEvent += [said] { said->SetText("Press: long press (still held)"); };
  press.longUpEvent += [said] { said->SetText("Press: long press released"); };
  press.doubleClickEvent += [said] { said->SetText("Press: double click"); };

  VxGotoUrlButton& link =
      CaptionBox(scene, "buttonLink", body, {380, 1425, 320, 84}, "example.org").AddComponent<VxGotoUrlButton>();
  link.websiteURL = "https://example.org/";

  GameObject& hover = CaptionBox(scene, "buttonHover", body, {720, 1425, 320, 84}, "Hover me", Theme::kTrack);
  VxChangeButtonText& change = hover.AddComponent<VxChangeButtonText>();
  change.textObj = hover.GetComponentInChildren<Text>();
  change.txtEnter = {"Hello!", Theme::kAccent};
  change.txtDown = {"Pressed", Theme::kText};
  // Repeats the caption and colour the box was created with, so the button returns to its first
  // look when the pointer leaves.
  change.txtExit = {"Hover me", Theme::kText};

  VxInputVirtualUI& pad = body.AddComponent<VxInputVirtualUI>();
  // One row of the table below. slot points at the pad's own field, so the loop can store each new
  // button there without a case for each key.
  struct PadKey {
    const char* name;
    const char* caption;
    float x, w;
    Ref<VxButton>* slot;
  };
  // Keys are 96 wide with gaps of 10. Wider gaps of 30 set the direction keys apart from A and B
  // (454 to 484), and B apart from the marker's area (686 to 716).
  const PadKey keys[] = {{"padLeft", "◀", 40, 96, &pad.btnLeft},  {"padUp", "▲", 146, 96, &pad.btnUp},
                         {"padDown", "▼", 252, 96, &pad.btnDown}, {"padRight", "▶", 358, 96, &pad.btnRight},
                         {"padA", "A", 484, 96, &pad.btnA},       {"padB", "B", 590, 96, &pad.btnB}};
  for (const PadKey& k : keys)
    *k.slot = &CaptionBox(scene, k.name, body, {k.x, 1290, k.w, 90}, k.caption, Theme::kTrack).AddComponent<VxButton>();
  // A second source beside the on-screen pad. The page listens to the events of VxInputBase rather
  // than to either component, so its handlers need not know which one was used.
  body.AddComponent<VxInputKeyboard>();
  GameObject& area = Panel(scene, "padArea", body, {716, 1290, 324, 90}, Theme::kPanel).gameObject();
  // Starts in the middle of the 324 by 90 area: (324 - 24) / 2 = 150 and (90 - 24) / 2 = 33.
  page.marker = Panel(scene, "marker", area, {150, 33, 24, 24}, Theme::kAccent).rectTransform();
  page.txtPad = &Note(scene, body, "textPad", {40, 1252, 1000, 34}, "Pad: — (keys WASD or arrows, K or Space, L)");
}

// ---- toggles ----

void Toggles(Scene& scene, GameObject& body) {
  Heading(scene, body, 1200, "Toggles");
  // Tabs: one on at a time, the first on at the start.
  GameObject& tabs = Box(scene, "tabs", body, {40, 1124, 620, 70});
  // The group manages the toggles put in toggleList, not whatever lies under the box, so each new
  // tab must be added to that list too.
  VxToggleGroup& tabGroup = tabs.AddComponent<VxToggleGroup>();
  tabGroup.isFirstItemTrue = true;
  tabGroup.isClickOff = false;
  for (int i = 0; i < 3; ++i) {
    GameObject& t = CaptionBox(scene, "tab" + std::to_string(i), tabs, {210.0f * i, 0, 200, 70},
                               Format("Tab {0}", i + 1), Theme::kTrack);
    VxToggleColor& toggle = t.AddComponent<VxToggleColor>();
    toggle.offColor = Theme::kTrack;
    toggle.onColor = Theme::kButton;
    tabGroup.toggleList.emplace_back(&toggle);
  }
  // The starting text names tab0 by hand to agree with isFirstItemTrue; later texts take the
  // toggle's name from the event.
  Ref<Text> tabText = &Note(scene, body, "textTab", {680, 1124, 360, 70}, "Tab: tab0");
  tabGroup.clickOnEvent += [tabText](const std::string& name) { tabText->SetText("Tab: " + name); };

  // Picks: at most two on, the oldest switched off.
  GameObject& picks = Box(scene, "picks", body, {40, 1048, 620, 70});
  VxToggleGroup& pickGroup = picks.AddComponent<VxToggleGroup>();
  pickGroup.tickCount = 2;
  const char* colours[3] = {"Red", "Green", "Blue"};
  for (int i = 0; i < 3; ++i) {
    GameObject& t = Box(scene, "pick" + std::to_string(i), picks, {210.0f * i, 0, 200, 70});
    Text& text = t.AddComponent<Text>();
    text.SetFontSize(Theme::kBodySize);
    text.SetAlignment(TextAnchor::MiddleCenter);
    // These toggles have no background image, so the text itself must receive the pointer, unlike
    // the captions made by CaptionBox.
    text.SetRaycastTarget(true);
    VxToggleText& toggle = t.AddComponent<VxToggleText>();
    toggle.offText = std::string("○ ") + colours[i];
    toggle.onText = std::string("● ") + colours[i];
    toggle.offColor = Theme::kDim;
    toggle.onColor = Theme::kAccent;
    // Red alone starts on.
    toggle.isOn = i == 0;
    pickGroup.toggleList.emplace_back(&toggle);
  }
  Ref<Text> pickText = &Note(scene, body, "textPick", {680, 1048, 360, 70}, "Two at most");
  Ref<VxToggleGroup> pickRef = &pickGroup;
  pickGroup.clickOnEvent += [pickText, pickRef](const std::string&) {
    std::string on;
    // Reads the group's whole list instead of the name passed to the event, since one tap can
    // change two toggles: with pick0 and pick1 on, tapping pick2 also switches pick0 off. The
    // names shown are those of the objects, not the colours.
    for (VxToggleBase* t : pickRef->GetUseList()) on += (on.empty() ? "" : ", ") + t->gameObject().Name();
    pickText->SetText("On: " + (on.empty() ? std::string("none") : on));
  };

  // An object toggle: a check mark shown while on, a cross while off.
  GameObject& badge = CaptionBox(scene, "toggleBadge", body, {40, 972, 410, 70}, "     Ready to fight", Theme::kTrack);
  VxToggleObject& object = badge.AddComponent<VxToggleObject>();
  // Both marks occupy the same place, 60 wide from x = 16, which the leading spaces in the caption
  // keep free.
  object.objOpen =
      &Label(scene, "on", badge, {16, 0, 60, 70}, "✔", Theme::kBodySize, TextAnchor::MiddleCenter, Theme::kAccent)
           .gameObject();
  object.objClose =
      &Label(scene, "off", badge, {16, 0, 60, 70}, "✘", Theme::kBodySize, TextAnchor::MiddleCenter, Theme::kDim)
           .gameObject();
}

// ---- breadcrumb ----

struct CareerNode {
  // A parent of 0 marks the root, as no node has that id; level counts the steps down from it.
  int64_t id, parent;
  int level;
  const char* name;
};
// The order matters: "Deeper" takes the first child it meets, so from Recruit it leads to Gunner,
// Sniper and Ace. That path has four levels, one more than the row has labels. Scout and Ranger
// are reached by way of "Next sibling" or a label.
const std::vector<CareerNode> kCareers = {{1, 0, 0, "Recruit"}, {2, 1, 1, "Gunner"}, {3, 1, 1, "Scout"},
                                          {4, 2, 2, "Sniper"},  {5, 3, 2, "Ranger"}, {6, 4, 3, "Ace"}};

void Crumbs(Scene& scene, GameObject& body) {
  Heading(scene, body, 920, "Breadcrumb");
  GameObject& row = Box(scene, "breadcrumb", body, {40, 846, 760, 68});
  VxBreadcrumb& crumb = row.AddComponent<VxBreadcrumb>();
  for (int i = 0; i < 3; ++i) {
    Button& b = TextButton(scene, "label" + std::to_string(i), row, {252.0f * i, 0, 240, 68}, "", Theme::kTrack);
    BreadcrumbLabel label;
    label.btnLabel = &b;
    label.txtName = b.GetComponentInChildren<Text>();
    crumb.labelList.push_back(label);
  }
  Ref<Text> siblings = &Note(scene, body, "textCrumb", {40, 808, 1000, 34}, "");
  Ref<VxBreadcrumb> ref = &crumb;
  // Turns the breadcrumb's ids into names, in the order in which it gives them; an id missing from
  // kCareers adds nothing. Each handler calls this after moving, so that the line follows the
  // current label.
  auto show = [ref, siblings] {
    std::string names;
    for (int64_t id : ref->GetItemIds())
      for (const CareerNode& c : kCareers)
        if (c.id == id) names += (names.empty() ? "" : ", ") + std::string(c.name);
    siblings->SetText("This level: " + names);
  };
  Button& deeper = TextButton(scene, "buttonDeeper", body, {808, 846, 232, 68}, "Deeper ›");
  deeper.onClick += [ref, show] {
    for (const CareerNode& c : kCareers)
      if (c.parent == ref->CurrentLabelId()) {
        ref->SetLable(c.id);
        // Needed because SetLable changes the id the loop compares with. Without the break, one
        // press at Recruit would pick Gunner, then match Sniper as its child, then Ace. At a node
        // without children the loop finds nothing and the label stays.
        break;
      }
    show();
  };
  Button& sideways = TextButton(scene, "buttonSideways", body, {808, 800, 232, 42}, "Next sibling", Theme::kTrack);
  sideways.GetComponentInChildren<Text>()->SetFontSize(kSmall);
  sideways.onClick += [ref, show] {
    // Kept in a local so that the begin, end and found iterators belong to the same vector.
    const std::vector<int64_t> ids = ref->GetItemIds();
    auto at = std::find(ids.begin(), ids.end(), ref->CurrentLabelId());
    // Wraps round at the end: with ids 2 and 3 and the current one 3, the next is 2 again. A lone
    // sibling selects itself, and a current id that is not in the list changes nothing.
    if (at != ids.end()) ref->SetLable(*(std::next(at) == ids.end() ? ids.begin() : std::next(at)));
    show();
  };
  crumb.clickEvent += [ref, show](int64_t id) {
    ref->SetLable(id);
    show();
  };
  // Filled once created (the labels' buttons are bound then).
  struct Fill : Component {
    Ref<VxBreadcrumb> crumb;
    std::function<void()> show;
    // Runs after the builder has assigned both fields. The conversion below maps parent to prevId
    // and level to index, which is how the breadcrumb learns the tree.
    void Start() override {
      crumb->SetItems<CareerNode>(kCareers, [](const CareerNode& c) {
        BreadcrumbItem item;
        item.id = c.id;
        item.prevId = c.parent;
        item.index = c.level;
        item.name = c.name;
        return item;
      });
      show();
    }
  };
  Fill& fill = row.AddComponent<Fill>();
  fill.crumb = &crumb;
  fill.show = show;
}

// ---- menu ----

const int64_t kItemIds[] = {111001, 112001, 113001, 114001, 115001};

// A box that holds data and draws nothing. Entries keep the order of kItemIds, and PictureSets
// reads the first five by position, so shortening the list would break it.
VxSpriteDict& ItemIcons(Scene& scene, GameObject& body) {
  VxSpriteDict& dict = Box(scene, "GalleryItemDict", body, {0, 0, 1, 1}).AddComponent<VxSpriteDict>();
  for (int64_t id : kItemIds) dict.idSpriteAr.push_back({id, Sprite::Load("Sprites/Item/" + std::to_string(id))});
  return dict;
}

void Menu(Scene& scene, GameObject& body, VxSpriteDict& icons) {
  Heading(scene, body, 756, "Menu: pooled rows, one selectable");
  GameObject& list = Panel(scene, "listItems", body, {40, 446, 620, 306}, Theme::kPanel).gameObject();
  VxItemMenu& menu = list.AddComponent<VxItemMenu>();
  // Sits on the same object as the menu, while the toggles it is meant for come with the rows.
  list.AddComponent<VxToggleGroup>();
  GameObject& content = Box(scene, "Content", list, {0, 0, 620, 306});
  VerticalLayoutGroup& column = content.AddComponent<VerticalLayoutGroup>();
  column.SetPadding({6, 6, 6, 6});
  column.SetSpacing(4);
  // Rows take the column's width, 620 less 6 on each side, which is 608. Their height is not
  // stretched, so a short list keeps its rows at 56 and leaves the rest of the panel empty below.
  column.SetChildControlWidth(true);
  column.SetChildForceExpandHeight(false);
  column.SetChildAlignment(TextAnchor::UpperLeft);
  menu.transUse = &content.transform();
  GameObject& pool = Box(scene, "Pool", body, {0, 0, 1, 1});
  // Inactive, so that the rows parked under it are not drawn.
  pool.SetActive(false);
  menu.transPool = &pool.transform();

  // The pattern row that the menu copies. It needs its button, toggle and item components before
  // it becomes objCopy, and it is switched off so that it does not appear on the page itself.
  GameObject& row = Panel(scene, "Row", body, {0, 0, 608, 56}, Theme::kTrack).gameObject();
  row.AddComponent<LayoutElement>().SetPreferredHeight(56);
  row.AddComponent<VxButton>();
  VxToggleColor& toggle = row.AddComponent<VxToggleColor>();
  toggle.offColor = Theme::kTrack;
  toggle.onColor = Theme::kButton;
  VxItemMenuItem& item = row.AddComponent<VxItemMenuItem>();
  item.imgIcon = &Box(scene, "Icon", row, {8, 4, 48, 48}).AddComponent<Image>();
  // Lets taps on the icon reach the row's button behind it.
  item.imgIcon->SetRaycastTarget(false);
  item.txtName = &Label(scene, "Name", row, {72, 0, 520, 56}, "", kSmall);
  item.itemSpriteDict = &icons;
  row.SetActive(false);
  menu.objCopy = &item;

  Ref<Text> counts = &Note(scene, body, "textMenu", {680, 446, 360, 44}, "");
  Ref<Text> picked = &Note(scene, body, "textPicked", {40, 404, 620, 36}, "Picked: — (tap a row, hold for details)");
  Ref<VxItemMenu> ref = &menu;
  // Shared, not copied: fill rewrites this list, and the add and remove actions read its size to
  // work out the next count.
  auto records = std::make_shared<std::vector<VxItemPtr>>();
  // Rebuilds the list for n rows, with counts rising from 1: for n = 3 it holds items 111001,
  // 112001 and 113001, with 1, 2 and 3 held. The remainder keeps the index within the five ids.
  // Selection is cleared before the rows are handed new items, so the old choice does not carry
  // over, and the totals are read last, once the rows are in place.
  auto fill = [ref, records, counts](size_t n) {
    records->clear();
    for (size_t i = 0; i < n; ++i)
      records->push_back(std::make_shared<VxItem>(VxItem{kItemIds[i % 5], static_cast<int32_t>(i + 1)}));
    ref->SetToggleAllOff();
    ref->SetItems(*records);
    counts->SetText(Format("In use {0} · pooled {1}", ref->Count(), ref->poolList.size()));
  };
  struct Action {
    const char* name;
    const char* caption;
    float y;
    std::function<void()> run;
  };
  // Adding stops at five; std::min needs its type spelled out because size() and 5 differ in type.
  // Removing tests for an empty list first, since size() is unsigned and 0 - 1 would wrap to a
  // huge count.
  const Action actions[] = {
      {"buttonAddRow", "+ Row", 692, [fill, records] { fill(std::min<size_t>(records->size() + 1, 5)); }},
      {"buttonRemoveRow", "− Row", 626, [fill, records] { fill(records->empty() ? 0 : records->size() - 1); }},
      {"buttonFill2", "2 rows", 560, [fill] { fill(2); }},
      {"buttonFill5", "5 rows", 494, [fill] { fill(5); }},
  };
  for (const Action& a : actions) {
    Button& b = TextButton(scene, a.name, body, {680, a.y, 360, 60}, a.caption, Theme::kTrack);
    b.onClick += a.run;
  }
  menu.clickEvent += [picked](VxItemPtr d) {
    // The record may be null, so it is tested before use.
    if (d) picked->SetText(Format("Picked: item {0}, {1} held", d->itemId, d->itemCount));
  };
  menu.longDownEvent += [picked](VxItemPtr d) {
    if (d) picked->SetText(Format("Held: item {0} (long press)", d->itemId));
  };
  struct Start : Component {
    std::function<void()> run;
    // run is assigned after AddComponent returns, so this depends on Awake coming later than that;
    // calling an empty std::function throws std::bad_function_call.
    void Awake() override { run(); }
  };
  list.AddComponent<Start>().run = [fill] { fill(3); };
}

// ---- picture sets ----

void PictureSets(Scene& scene, GameObject& body, VxSpriteDict& icons) {
  Heading(scene, body, 350, "Picture sets");
  VxNodeDict& slots = Box(scene, "GallerySlots", body, {0, 0, 1, 1}).AddComponent<VxNodeDict>();
  for (int i = 0; i < 5; ++i) {
    Image& icon = Panel(scene, "slot" + std::to_string(i), body, {40.0f + 108 * i, 240, 96, 96}, Theme::kPanel);
    // Taken by position, not by id, so slot i shows the icon of kItemIds[i].
    icon.SetSprite(icons.idSpriteAr[static_cast<size_t>(i)].sprite);
    icon.SetRaycastTarget(false);
    slots.idObjectAr.push_back({i, &icon.gameObject()});
  }
  VxSprites& elements = Box(scene, "GalleryElements", body, {0, 0, 1, 1}).AddComponent<VxSprites>();
  VxSprites& digits = Box(scene, "GalleryDigits", body, {0, 0, 1, 1}).AddComponent<VxSprites>();
  // Element pictures are numbered from 1 to 5, digits from 0 to 9, hence the different loop
  // bounds.
  for (int i = 1; i <= 5; ++i) elements.spriteAr.push_back(Sprite::Load(Format("Sprites/Element/{0}", i)));
  for (int i = 0; i <= 9; ++i) digits.spriteAr.push_back(Sprite::Load(Format("Sprites/Number/{0}", i)));
  VxSpritesDict& sets = Box(scene, "GallerySets", body, {0, 0, 1, 1}).AddComponent<VxSpritesDict>();
  // The ids 1 and 2 are the two values that the "Set" button switches between; changing one side
  // means changing the other.
  sets.idSpritesAr = {{1, &elements}, {2, &digits}};

  Ref<Image> drawn = &Panel(scene, "imageRandom", body, {620, 240, 96, 96}, Theme::kPanel);
  // Pictures from either set are drawn in the same square, and this keeps their proportions.
  drawn->SetPreserveAspect(true);
  Ref<Text> said = &Note(scene, body, "textSprites", {40, 60, 1000, 44}, "Random draws go round every picture once");
  Ref<VxSpritesDict> setsRef = &sets;
  Ref<VxNodeDict> slotsRef = &slots;
  // Shared by two handlers: "Set" changes it and "Random" reads it. Switching sets leaves the
  // drawn picture alone until the next draw.
  auto which = std::make_shared<int64_t>(1);
  Button& random = TextButton(scene, "buttonRandom", body, {730, 250, 310, 76}, "Random");
  random.onClick += [drawn, said, setsRef, slotsRef, which] {
    const Sprite& s = setsRef->Get(*which).GetRand();
    drawn->SetSprite(s);
    // Every slot goes back to the plain colour before the lucky one is marked; the other way
    // round, the mark would be wiped out at once.
    for (GameObject* slot : slotsRef->Get()) slot->GetComponent<Image>()->SetColor(Theme::kPanel);
    GameObject& lucky = slotsRef->GetRand();
    lucky.GetComponent<Image>()->SetColor(Theme::kAccent);
    said->SetText(Format("Drew {0} from set {1}; lucky slot {2}", s.Path(), *which, lucky.Name()));
  };
  Button& set = TextButton(scene, "buttonSet", body, {730, 200, 310, 44}, "Set: elements / digits", Theme::kTrack);
  set.GetComponentInChildren<Text>()->SetFontSize(kSmall);
  set.onClick += [which, said] {
    *which = *which == 1 ? 2 : 1;
    said->SetText(*which == 1 ? "Drawing elements" : "Drawing digits");
  };

  GameObject& keyImage = Panel(scene, "imageKey", body, {40, 120, 96, 96}, Theme::kPanel).gameObject();
  VxSpriteKey& keys = keyImage.AddComponent<VxSpriteKey>();
  // Each key is also the end of its file name: "coin" loads "Sprites/UI/icon_coin".
  for (const char* k : {"coin", "diamond", "exp"})
    keys.keySpriteAr.push_back({k, Sprite::Load(std::string("Sprites/UI/icon_") + k)});
  Ref<VxSpriteKey> keysRef = &keys;
  // Starts at 0 to agree with the key that Show sets. Each press adds one and wraps at the length,
  // so three keys go 0, 1, 2, 0; the list must not be empty, as the length is the divisor.
  auto keyAt = std::make_shared<int32_t>(0);
  Button& nextKey = TextButton(scene, "buttonKey", body, {150, 130, 200, 76}, "Next key", Theme::kTrack);
  nextKey.onClick += [keysRef, keyAt, said] {
    *keyAt = (*keyAt + 1) % keysRef->Length();
    keysRef->Set(*keyAt);
    said->SetText("Key: " + keysRef->keySpriteAr[static_cast<size_t>(*keyAt)].key);
  };

  GameObject& periodImage = Panel(scene, "imagePeriod", body, {380, 136, 320, 64}, Theme::kPanel).gameObject();
  auto& period = periodImage.AddComponent<VxSpriteEnum<GalleryPeriod>>();
  period.typeSpriteAr = {{GalleryPeriod::Day, Sprite::Load("Sprites/UI/quest_title_day")},
                         {GalleryPeriod::Week, Sprite::Load("Sprites/UI/quest_title_week")}};
  Ref<VxSpriteEnum<GalleryPeriod>> periodRef = &period;
  // False stands for Day, the picture Show puts up first, so the first press flips to Week.
  auto weekly = std::make_shared<bool>(false);
  Button& flip = TextButton(scene, "buttonPeriod", body, {720, 130, 320, 76}, "Day / Week", Theme::kTrack);
  flip.onClick += [periodRef, weekly, said] {
    *weekly = !*weekly;
    periodRef->Set(*weekly ? GalleryPeriod::Week : GalleryPeriod::Day);
    said->SetText(std::string("Period: ") + (*weekly ? "Week" : "Day"));
  };
  // Puts up the first key and the Day picture once the page starts. It sits on the key image but
  // serves both pictures, and its values must agree with keyAt and weekly above.
  struct Show : Component {
    Ref<VxSpriteKey> keys;
    Ref<VxSpriteEnum<GalleryPeriod>> period;
    void Start() override {
      keys->Set(0);
      period->Set(GalleryPeriod::Day);
    }
  };
  Show& show = keyImage.AddComponent<Show>();
  show.keys = &keys;
  show.period = &period;
}

}  // namespace

GameObject& BuildFrameworkPage(Scene& scene) {
  // Held for the whole build. Several components get their fields after AddComponent returns, and
  // the menu's first fill needs its callback in place before Awake runs.
  Scene::Loading loading(scene);
  GameObject& body = GalleryPageRoot<FrameworkGalleryPage>(scene, "FrameworkGallery", "Framework");
  // GalleryPageRoot hands back the body, while the page component sits on the body's parent. That
  // parent is also what the caller receives.
  GameObject& root = *body.Parent();
  FrameworkGalleryPage& page = *root.GetComponent<FrameworkGalleryPage>();
  PagesAndPanels(scene, body, page);
  ButtonsAndPad(scene, body, page);
  Toggles(scene, body);
  Crumbs(scene, body);
  VxSpriteDict& icons = ItemIcons(scene, body);
  Menu(scene, body, icons);
  PictureSets(scene, body, icons);
  // The panels last, so that they cover the page.
  page.panels = {&DialogPanel<VxPanel>(scene, body, "MessagePanel", false),
                 &DialogPanel<VxPanelCheck>(scene, body, "CheckPanel", true),
                 &DialogPanel<VxPanelRemind>(scene, body, "RemindPanel", false), &PromptPanel(scene, body)};
  return root;
}

}  // namespace Tolvane::Gallery
