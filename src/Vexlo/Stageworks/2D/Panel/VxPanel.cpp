/*
 * Shows popup panels one request at a time and reports the user's choice through callbacks and
 * scene events. The static calls find a panel by name and forward to it; Open fills the texts,
 * activates the object and puts it on the modal stack, and Close undoes this and opens the next
 * waiting request. SetPanel makes a request the panel's current data, which the button handlers
 * and Close read later. A panel has to be created before its texts are first set, because creation
 * is where the defaults are remembered.
 */
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"

#include <exception>

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Vexlo/Stageworks/2D/Panel/VxModalStack.h"
#include "Vexlo/Stageworks/Common/VxSceneRegistry.h"

namespace Vexlo {

namespace {

using Registry = VxSceneRegistry<VxPanel>;

// The panel events and the latest panel of one scene.
struct PanelState {
  // The panel most recently created or opened; closing does not clear it.
  Engine::Ref<VxPanel> instance;
  Engine::Event<std::string> openPanelEvent;
  Engine::Event<std::string> closePanelEvent;
  Engine::Event<std::string> playSoundEvent;
};

PanelState& State() { return Engine::Scene::Current().Service<PanelState>(); }

}  // namespace

// ---- registry and static operations ----

VxPanel& VxPanel::GetPanel(const std::optional<std::string>& panelName) {
  if (!panelName || panelName->empty())
    throw Engine::Error("panelName is not setting, please set panelName from nodeObject.name.");
  VxPanel* panel = Registry::Current().Find(*panelName);
  if (!panel) throw Engine::Error("Please check panel OnInit() run RegisterClosedPanel(), panelName = " + *panelName);
  return *panel;
}

void VxPanel::OpenPanel(PanelData data) { OpenPanel(std::make_shared<PanelData>(std::move(data))); }

void VxPanel::OpenPanel(PanelDataPtr data) {
  if (!data) throw Engine::Error("VxPanel::OpenPanel() data = null.");
  // The name is read before data is moved: since C++17 the object of a call is evaluated before
  // its arguments.
  GetPanel(data->panelName).Open(std::move(data));
}

// Goes the cancel way, so cancelEvent and the cancel sound follow as if the button had been
// pressed.
void VxPanel::ClosePanel(const std::string& panelName) { GetPanel(panelName).OnCancel(); }

void VxPanel::EditPanelContent(const std::string& panelName, const std::string& content) {
  GetPanel(panelName).EditContent(content);
}

bool VxPanel::CheckOpenPanel(const std::string& panelName) { return GetPanel(panelName).IsOpenPanel(); }

// Turns a std::exception from the check into an error panel showing its message; other thrown
// types pass through. With an unknown panelName, OpenPanel itself throws to the caller.
bool VxPanel::TryCatch(const std::function<void()>& checkFuc, const std::string& panelName) {
  try {
    checkFuc();
    return true;
  } catch (const std::exception& e) {
    OpenPanel(PanelData{.panelName = panelName, .title = "ERROR MASSAGE", .content = e.what()});
    return false;
  }
}

void VxPanel::SetDefaultTitleName(const std::string& panelName, FormatText editFun) {
  GetPanel(panelName).SetFormatTitleName(std::move(editFun));
}
void VxPanel::SetDefaultOkName(const std::string& panelName, FormatText editFun) {
  GetPanel(panelName).SetFormatOkName(std::move(editFun));
}
void VxPanel::SetDefaultCancelName(const std::string& panelName, FormatText editFun) {
  GetPanel(panelName).SetFormatCancelName(std::move(editFun));
}

VxPanel* VxPanel::Instance() { return State().instance.Get(); }
Engine::Event<std::string>& VxPanel::openPanelEvent() { return State().openPanelEvent; }
Engine::Event<std::string>& VxPanel::closePanelEvent() { return State().closePanelEvent; }
Engine::Event<std::string>& VxPanel::playSoundEvent() { return State().playSoundEvent; }

void VxPanel::SetPanel(VxPanel& panel, const PanelDataPtr& data) {
  panel.panData_ = data;
  State().instance = &panel;
  if (!data->panelName || data->panelName->empty()) data->panelName = panel.gameObject().Name();
  Registry::Of(panel.gameObject().GetScene()).Set(*data->panelName, &panel);
}

const std::string& VxPanel::PanelName() const { return gameObject().Name(); }

// ---- creation ----

void VxPanel::Awake() {
  // The button handlers and Close dereference panData_ without a check, so even a panel that was
  // never opened needs a record.
  if (!panData_) panData_ = std::make_shared<PanelData>();
  SetPanel(*this, panData_);
  if (btnOK) btnOK->onClick += [this] { OnClickOK(); };
  if (btnBackground) btnBackground->onClick += [this] { OnClickBackground(); };
  if (txtTitle) defaultTitleName = txtTitle->GetText();
  if (txtContent) defaultContentName = txtContent->GetText();
  if (txtOK) defaultOkName = txtOK->GetText();
  OnAwake();
  if (isStartClosePanel) gameObject().SetActive(false);
}

void VxPanel::Start() { OnStart(); }

void VxPanel::RegisterClosedPanel() {
  if (gameObject().ActiveSelf()) return;
  isStartClosePanel = true;
  // Creation hides the panel again (at once, or at the end of the scene's
  // loading); a panel created earlier is hidden here.
  const bool wasCreated = Created();
  gameObject().SetActive(true);
  if (wasCreated) gameObject().SetActive(false);
}

// ---- opening and closing ----

void VxPanel::Open() { Open(std::make_shared<PanelData>()); }

void VxPanel::Open(PanelData data) { Open(std::make_shared<PanelData>(std::move(data))); }

void VxPanel::Open(PanelDataPtr data) {
  if (!data) throw Engine::Error(gameObject().Name() + "::Open() data = null.");
  // A panel opened before it was ever created is created (hidden) first, so
  // that it has remembered its widgets' default texts.
  if (!Created() && !gameObject().ActiveSelf()) RegisterClosedPanel();
  if (!data->panelName || data->panelName->empty()) data->panelName = gameObject().Name();
  // If request A is shown, B and C wait here in order, and closing A shows B.
  if (gameObject().ActiveSelf()) {
    Engine::Log::Info("wait open panel = " + *data->panelName);
    openPanelList_.push_back(std::move(data));
    return;
  }
  SetPanel(*this, data);
  // The remembered defaults go through the same formatting as given texts.
  if (txtTitle) txtTitle->SetText(FormatTitleText(data->title.value_or(defaultTitleName)));
  if (txtContent) txtContent->SetText(FormatContentText(data->content.value_or(defaultContentName)));
  if (txtOK) txtOK->SetText(FormatOkText(data->txtOk.value_or(defaultOkName)));
  if (txtContent && isScriptCtrlTextAnchor) txtContent->SetAlignment(data->alignment);
  // Activated before entering the modal stack, which drops layers of inactive objects whenever it
  // is read.
  gameObject().SetActive(true);
  // The keys go to the panel while it is shown: Escape as its cancel, Enter as its OK.
  VxModalStack::Show(
      *this, [this] { OnCancel(); }, [this] { OnClickOK(); });
  OnOpen();
  State().openPanelEvent.Raise(*data->panelName);
}

void VxPanel::Close() {
  // A second call does nothing, so closeEvent runs once per showing.
  if (!gameObject().ActiveSelf()) return;
  gameObject().SetActive(false);
  VxModalStack::Hide(*this);
  OnClose();
  // Kept because closeEvent may open this panel again, which replaces panData_.
  const PanelDataPtr shown = panData_;
  if (shown->closeEvent) shown->closeEvent();
  State().closePanelEvent.Raise(shown->panelName.value_or(gameObject().Name()));
  if (!openPanelList_.empty()) {
    Engine::Log::Info("open next panel = " + shown->panelName.value_or(gameObject().Name()));
    PanelDataPtr next = openPanelList_.front();
    // Removed first, because a Close from within Open would otherwise take the same request again.
    openPanelList_.erase(openPanelList_.begin());
    Open(next);
  }
}

void VxPanel::EditContent(const std::string& content) {
  if (txtContent) txtContent->SetText(content);
}

bool VxPanel::IsOpenPanel() const { return gameObject().ActiveSelf(); }

// ---- the button handlers ----

void VxPanel::OnClickOK() {
  // Held before Close, which can open a waiting request and replace panData_. That next request
  // may already be on screen when okEvent runs, and a request for this panel made from okEvent
  // then waits its turn.
  const PanelDataPtr shown = panData_;
  OnOk();
  Close();
  if (shown->okEvent) shown->okEvent();
  if (shown->txtSoundOk) State().playSoundEvent.Raise(*shown->txtSoundOk);
}

void VxPanel::OnCancel() {
  // Held as in OnClickOK, so cancelEvent and the sound belong to the request that was shown, not
  // to the next one.
  const PanelDataPtr shown = panData_;
  Close();
  if (shown->cancelEvent) shown->cancelEvent();
  if (shown->txtSoundCancel) State().playSoundEvent.Raise(*shown->txtSoundCancel);
}

void VxPanel::OnClickBackground() { OnCancel(); }

}  // namespace Vexlo
