// Panels opened by name as the screens do: the queue while a panel shows,
// default texts, the confirm, cancel and background buttons, sounds, and the
// errors of unknown names.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Vexlo/ErrorCases.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelCheck.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

// A page with three panels, each a box with a title, a body, a confirm
// button (and a cancel button on the check panel) over a full-screen
// background button. The message panel starts active and hides itself; the
// other two start inactive and are registered by the page.
class PanelPage : public Engine::Component {
 public:
  // Both references are filled in after AddComponent returns, so they must be set before Awake
  // runs. PanelScreen does this by building the page inside a Scene::Loading scope.
  Engine::Ref<VxPanel> check, remind;

 protected:
  void Awake() override {
    // An inactive panel does not register itself, so an active object has to do it. Without these
    // two calls, opening by name fails as it does for ShopPanel in the error test, although the
    // panel object exists.
    check->RegisterClosedPanel();
    remind->RegisterClosedPanel();
  }
};

// Builds a panel of type P under the page and connects its widgets by hand. The background is made
// first, so the labels and buttons made later lie over it and a click on a button does not land on
// the background.
template <class P>
P& MakePanel(Engine::Scene& scene, Engine::GameObject& page, const std::string& name) {
  Engine::GameObject& root = EngineTest::MakeBox(scene, name, page, 0, 0, 1080, 1920);
  Engine::GameObject& bg = VexloTest::MakeHitBox(scene, "btnBackground", root, 0, 0, 1080, 1920);
  P& panel = root.AddComponent<P>();
  panel.btnBackground = &bg.AddComponent<Engine::Button>();
  // Notice doubles as the default title: the tests expect it back whenever a record brings no
  // title of its own.
  panel.txtTitle = &EngineTest::MakeLabel(scene, "txtTitle", root, 100, 1200, 880, 100, "Notice");
  panel.txtContent = &EngineTest::MakeLabel(scene, "txtContent", root, 100, 900, 880, 300, "");
  Engine::GameObject& ok = VexloTest::MakeHitBox(scene, "btnOK", root, 600, 700, 300, 120);
  panel.btnOK = &ok.AddComponent<Engine::Button>();
  panel.txtOK = &EngineTest::MakeLabel(scene, "txtOK", ok, 0, 0, 300, 120, "OK");
  // Only the check panel has cancel widgets. For another P this branch is discarded at compile
  // time, so that type does not need the members btnCancel and txtCancel.
  if constexpr (std::is_same_v<P, VxPanelCheck>) {
    // Cancel covers x 180 to 480 and OK covers 600 to 900 at the same height, so a click on one
    // cannot reach the other.
    Engine::GameObject& cancel = VexloTest::MakeHitBox(scene, "btnCancel", root, 180, 700, 300, 120);
    panel.btnCancel = &cancel.AddComponent<Engine::Button>();
    panel.txtCancel = &EngineTest::MakeLabel(scene, "txtCancel", cancel, 0, 0, 300, 120, "Cancel");
  }
  return panel;
}

// The scene shared by the panel tests, with a log of what happened. The handlers and notes keep a
// pointer to this object, so it has to stay at its address while they can still run.
struct PanelScreen {
  Engine::TestHost host;
  VxPanel* message;
  VxPanelCheck* check;
  VxPanelRemind* remind;
  // Class events and the callbacks of records write into this one list, so a test can compare the
  // order between them and not just that each one ran.
  std::vector<std::string> seen;

  PanelScreen() {
    Engine::Scene& scene = host.GetScene();
    {
      // While this scope is open the components do not start, which leaves time to set fields and
      // switch objects off. Assigning p.check after the scope would be too late for
      // PanelPage::Awake.
      Engine::Scene::Loading loading(scene);
      Engine::GameObject& page = EngineTest::MakeCanvas(scene, "LobbyPage");
      message = &MakePanel<VxPanel>(scene, page, "MessagePanel");
      message->isStartClosePanel = true;
      check = &MakePanel<VxPanelCheck>(scene, page, "CheckPanel");
      // Switched off before the scope ends, so the panel has not run its own start-up when the
      // page registers it.
      check->gameObject().SetActive(false);
      remind = &MakePanel<VxPanelRemind>(scene, page, "RemindPanel");
      remind->gameObject().SetActive(false);
      PanelPage& p = page.AddComponent<PanelPage>();
      p.check = check;
      p.remind = remind;
    }
    // The three events belong to the class and not to one panel, so a single handler hears every
    // panel. The prefix tells the kind of event and the argument tells the panel or the sound.
    VxPanel::playSoundEvent() += [this](const std::string& s) { seen.push_back("sound:" + s); };
    VxPanel::openPanelEvent() += [this](const std::string& s) { seen.push_back("open:" + s); };
    VxPanel::closePanelEvent() += [this](const std::string& s) { seen.push_back("close:" + s); };
    // Lets the start-up finish before a test begins. The first test compares the log without
    // clearing it, so start-up must leave no entry in it.
    host.Step();
  }
  // Makes a callback for a record that logs the given word. The word is captured by value because
  // the callback runs long after the argument is gone.
  auto Note(std::string what) {
    return [this, what] { seen.push_back(what); };
  }
};

}  // namespace

TEST(VxPanel, PanelsRegisterHiddenAndOpenByName) {
  PanelScreen s;
  for (const char* name : {"MessagePanel", "CheckPanel", "RemindPanel"}) {
    EXPECT_FALSE(VxPanel::CheckOpenPanel(name)) << name;
    // GetPanel throws for a name it does not know, so this look-up proves that a hidden panel is
    // registered as well as that its name is right.
    EXPECT_EQ(VxPanel::GetPanel(std::string(name)).PanelName(), name);
  }
  VxPanel::OpenPanel({.panelName = "MessagePanel", .content = "Saved."});
  EXPECT_TRUE(s.host.IsShown("LobbyPage/MessagePanel/txtContent"));
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtContent"), "Saved.");
  // No title in the record: the title the widget had at creation.
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtTitle"), "Notice");
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtOK"), "OK");
  EXPECT_EQ(VxPanel::Instance(), s.message);
  // The whole log is compared: opening reports one open event, and a record without sound names
  // plays nothing.
  EXPECT_EQ(s.seen, std::vector<std::string>{"open:MessagePanel"});
}

TEST(VxPanel, ASecondOpeningWaitsAndConfirmRunsOnlyTheShownRecord) {
  PanelScreen s;
  Engine::LogCapture log;
  // This record is shown at once. The next one for the same panel is held back until the panel
  // closes, so the title stays First.
  VxPanel::OpenPanel({.panelName = "MessagePanel", .title = "First", .okEvent = s.Note("ok1"), .txtSoundOk = "Pay"});
  VxPanel::OpenPanel({.panelName = "MessagePanel", .title = "Second", .okEvent = s.Note("ok2")});
  EXPECT_TRUE(log.Contains("wait open panel = MessagePanel"));
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtTitle"), "First");
  s.seen.clear();
  s.host.Click("LobbyPage/MessagePanel/btnOK");
  // The order matters. The panel closes, the waiting record is opened, and only then do the
  // callback and sound of the confirmed record run. They must therefore come from the first
  // record, since the panel already holds the second, whose callback would log ok2.
  EXPECT_EQ(s.seen, (std::vector<std::string>{"close:MessagePanel", "open:MessagePanel", "ok1", "sound:Pay"}));
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtTitle"), "Second");
  s.seen.clear();
  s.host.Click("LobbyPage/MessagePanel/btnOK");
  EXPECT_EQ(s.seen, (std::vector<std::string>{"close:MessagePanel", "ok2"}));  // no sound without txtSoundOk
  // With the queue used up, the confirm leaves the panel hidden.
  EXPECT_FALSE(VxPanel::CheckOpenPanel("MessagePanel"));
}

TEST(VxPanel, CheckPanelCancelAndLabels) {
  PanelScreen s;
  // Only the OK label is given here, so the cancel button has to fall back on its default text
  // while OK shows Sell.
  VxPanel::OpenPanel({.panelName = "CheckPanel",
                      .content = "Sell the sword?",
                      .okEvent = s.Note("ok"),
                      .cancelEvent = s.Note("cancel"),
                      .closeEvent = s.Note("closed"),
                      .txtOk = "Sell",
                      .txtSoundCancel = "Undo"});
  EXPECT_EQ(s.host.TextOf("LobbyPage/CheckPanel/txtOK"), "Sell");
  EXPECT_EQ(s.host.TextOf("LobbyPage/CheckPanel/txtCancel"), "Cancel");
  s.seen.clear();
  s.host.Click("LobbyPage/CheckPanel/btnCancel");
  // The closeEvent of the record comes before the class-wide close event, and the cancel callback
  // and its sound follow once the panel has closed. The ok callback does not run.
  EXPECT_EQ(s.seen, (std::vector<std::string>{"closed", "close:CheckPanel", "cancel", "sound:Undo"}));
  // The next opening without labels shows the remembered defaults again.
  VxPanel::OpenPanel({.panelName = "CheckPanel", .content = "Buy?", .txtCancel = "No"});
  // Sell belonged to the previous record only. A label that a record leaves out is put back to its
  // default and does not keep what was shown last.
  EXPECT_EQ(s.host.TextOf("LobbyPage/CheckPanel/txtOK"), "OK");
  EXPECT_EQ(s.host.TextOf("LobbyPage/CheckPanel/txtCancel"), "No");
}

TEST(VxPanel, ClosingByNameRunsTheCancelEventAlsoWhenHidden) {
  PanelScreen s;
  // No title, content or closeEvent is given, so the log later holds nothing but the cancel
  // callback and its sound.
  VxPanel::OpenPanel({.panelName = "CheckPanel", .cancelEvent = s.Note("cancel"), .txtSoundCancel = "Undo"});
  VxPanel::ClosePanel("CheckPanel");
  EXPECT_FALSE(VxPanel::CheckOpenPanel("CheckPanel"));
  s.seen.clear();
  VxPanel::ClosePanel("CheckPanel");  // hidden: the last record's cancel still runs
  // There is no close event this time because nothing was showing. A panel keeps its last record
  // after closing, so whatever the callbacks of that record capture must stay valid beyond the
  // first close.
  EXPECT_EQ(s.seen, (std::vector<std::string>{"cancel", "sound:Undo"}));
}

TEST(VxPanel, RemindBackgroundClosesOnceAndLeavesTheQueuedRecordShowing) {
  PanelScreen s;
  VxPanel::OpenPanel(
      {.panelName = "RemindPanel", .title = "Tip 1", .okEvent = s.Note("ok1"), .cancelEvent = s.Note("cancel1")});
  VxPanel::OpenPanel({.panelName = "RemindPanel", .title = "Tip 2", .okEvent = s.Note("ok2")});
  s.seen.clear();
  // On this panel a tap on the background counts as both cancel and confirm of the record on show.
  s.host.Click("LobbyPage/RemindPanel/btnBackground");
  // Two callbacks run but there is one close. If each of them closed the panel, the second close
  // would take away Tip 2, which has just been opened from the queue, and ok2 would appear here.
  EXPECT_EQ(s.seen, (std::vector<std::string>{"close:RemindPanel", "open:RemindPanel", "cancel1", "ok1"}));
  // The second tip shows; the player has not confirmed it.
  EXPECT_TRUE(VxPanel::CheckOpenPanel("RemindPanel"));
  EXPECT_EQ(s.host.TextOf("LobbyPage/RemindPanel/txtTitle"), "Tip 2");
}

TEST(VxPanel, TryCatchOpensTheErrorPanel) {
  PanelScreen s;
  // A call that does not throw gives true and leaves the panel closed.
  EXPECT_TRUE(VxPanel::TryCatch([] {}, "MessagePanel"));
  EXPECT_FALSE(VxPanel::CheckOpenPanel("MessagePanel"));
  // The error does not leave TryCatch. It becomes false, and its text becomes the body of the
  // named panel under a fixed title.
  EXPECT_FALSE(VxPanel::TryCatch([] { throw Engine::Error("Not enough money, money = 3"); }, "MessagePanel"));
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtTitle"), "ERROR MASSAGE");
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtContent"), "Not enough money, money = 3");
}

TEST(VxPanel, FormattersAndContentEdits) {
  PanelScreen s;
  // The title formatter is set through the class by panel name, the content formatter on the panel
  // object. Both act on the text of the record, so Hi becomes [Hi] and Body becomes Body!.
  VxPanel::SetDefaultTitleName("MessagePanel", [](const std::string& t) { return "[" + t + "]"; });
  s.message->SetFormatContentName([](const std::string& t) { return t + "!"; });
  VxPanel::OpenPanel({.panelName = "MessagePanel", .title = "Hi", .content = "Body"});
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtTitle"), "[Hi]");
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtContent"), "Body!");
  // The body's alignment follows the record only on panels that ask for it.
  EXPECT_EQ(s.host.Get<Engine::Text>("LobbyPage/MessagePanel/txtContent").Alignment(), Engine::TextAnchor::UpperLeft);
  // The panel must be closed first, as a record opened while it shows would wait in the queue and
  // the alignment would not change.
  VxPanel::ClosePanel("MessagePanel");
  s.message->isScriptCtrlTextAnchor = true;
  VxPanel::OpenPanel(
      {.panelName = "MessagePanel", .content = "Centred", .alignment = Engine::TextAnchor::MiddleCenter});
  EXPECT_EQ(s.host.Get<Engine::Text>("LobbyPage/MessagePanel/txtContent").Alignment(),
            Engine::TextAnchor::MiddleCenter);
  // Replaces the body of the panel on show without a new record, so it neither queues nor closes
  // anything. The formatter set above would have given Edited!.
  VxPanel::EditPanelContent("MessagePanel", "Edited");
  EXPECT_EQ(s.host.TextOf("LobbyPage/MessagePanel/txtContent"), "Edited");  // as given, unformatted
  EXPECT_TRUE(VxPanel::CheckOpenPanel("MessagePanel"));
}

TEST(VxPanel, ErrorsOfNamesAndRecords) {
  PanelScreen s;
  // Each case pairs a call with the text of the error it must raise: no name at all, a name nobody
  // registered, and a null record handed straight to a panel.
  const std::vector<VexloTest::ErrorCase> cases = {
      {[] { VxPanel::GetPanel(std::nullopt); }, "panelName is not setting, please set panelName from nodeObject.name."},
      {[] { VxPanel::OpenPanel({.panelName = "ShopPanel"}); },
       "Please check panel OnInit() run RegisterClosedPanel(), panelName = ShopPanel"},
      {[&] { s.message->Open(PanelDataPtr()); }, "MessagePanel::Open() data = null."},
  };
  VexloTest::ExpectErrors(cases);
  // A refused opening must leave the panel as it was, here closed.
  EXPECT_FALSE(VxPanel::CheckOpenPanel("MessagePanel"));
}

TEST(VxPanel, ASceneBuiltAgainRegistersItsPanelsAfresh) {
  { PanelScreen s; }
  {
    Engine::TestHost empty;  // the panels of the scene that is gone are not found
    EXPECT_THROW(VxPanel::GetPanel(std::string("MessagePanel")), Engine::Error);
  }
  PanelScreen again;
  // Comparing addresses shows that the name leads to the panel of the new scene and not to the one
  // destroyed with the first.
  EXPECT_EQ(&VxPanel::GetPanel(std::string("MessagePanel")), again.message);
  VxPanel::OpenPanel({.panelName = "MessagePanel", .content = "Again"});
  EXPECT_EQ(again.host.TextOf("LobbyPage/MessagePanel/txtContent"), "Again");
}

TEST(VxPanel, APanelOpenedBeforeItWasCreatedKeepsItsDefaultTexts) {
  Engine::TestHost host;
  VxPanel* panel;
  {
    Engine::Scene::Loading loading(host.GetScene());
    Engine::GameObject& page = EngineTest::MakeCanvas(host.GetScene(), "Page");
    panel = &MakePanel<VxPanel>(host.GetScene(), page, "LatePanel");
    panel->gameObject().SetActive(false);  // nobody registers it
  }
  host.Step();
  // Stepping the scene does not register an inactive panel, so its name is still unknown here.
  EXPECT_THROW(VxPanel::GetPanel(std::string("LatePanel")), Engine::Error);
  // Opening through the object needs no registration. It activates the panel and registers it on
  // the way, which is why the look-up by name at the end succeeds.
  panel->Open(PanelData{.content = "Hello"});
  EXPECT_TRUE(panel->IsOpenPanel());
  // The record has no title, so the default must have been read from the label before the record
  // was applied, even though this panel had never been active.
  EXPECT_EQ(host.TextOf("Page/LatePanel/txtTitle"), "Notice");
  EXPECT_EQ(&VxPanel::GetPanel(std::string("LatePanel")), panel);
}
