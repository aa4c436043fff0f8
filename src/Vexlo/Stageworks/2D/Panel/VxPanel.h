#pragma once
// VxPanel: a modal box over a page (message, question, reminder, and the
// richer panels derived from these). It is shown by activating its object
// and hidden by deactivating it. What it shows and what its buttons do come
// with each opening as a PanelData; an opening asked for while the panel is
// showing waits in its queue and shows when the current one closes.
//
// Panels register by their object name in their scene's registry (at
// creation and at every opening), so any code can open one by name:
//
//   VxPanel::OpenPanel({.panelName = "MessagePanel", .content = "Saved."});
//
// A panel whose object starts inactive is created (and registered) only when
// activated: the page that owns it calls panel.RegisterClosedPanel() from its
// OnInit, which creates it and hides it again at once.
//
// Builder: the panel object carries VxPanel (or a derived class); set the
// widget fields (each optional) before the scene finishes loading.
//
// Sections of VxPanel.cpp: registry and static operations, creation,
// opening and closing, the button handlers.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Panel/PanelData.h"

namespace Vexlo {

class VxPanel : public Engine::Component {
 public:
  // ---- scene fields ----
  bool isScriptCtrlTextAnchor = false;  // apply PanelData::alignment to the body
  Engine::Ref<Engine::Text> txtTitle;
  Engine::Ref<Engine::Text> txtContent;
  Engine::Ref<Engine::Text> txtOK;
  Engine::Ref<Engine::Button> btnBackground;  // covers the screen behind the box
  Engine::Ref<Engine::Button> btnOK;
  bool isStartClosePanel = false;  // hide right after creation

  // ---- by name, in the current scene ----
  // Throws "panelName is not setting, ..." for an absent or empty name and
  // "Please check panel OnInit() run RegisterClosedPanel(), panelName = ..."
  // for a name nobody registered.
  static VxPanel& GetPanel(const std::optional<std::string>& panelName);
  static void OpenPanel(PanelData data);
  static void OpenPanel(PanelDataPtr data);
  // Runs the named panel's cancel handler (cancel event and sound included).
  static void ClosePanel(const std::string& panelName);
  static void EditPanelContent(const std::string& panelName, const std::string& content);
  static bool CheckOpenPanel(const std::string& panelName);
  // Runs `checkFuc`; on an exception opens `panelName` titled
  // "ERROR MASSAGE" with the error's message and returns false.
  static bool TryCatch(const std::function<void()>& checkFuc, const std::string& panelName);
  static void SetDefaultTitleName(const std::string& panelName, FormatText editFun);
  static void SetDefaultOkName(const std::string& panelName, FormatText editFun);
  static void SetDefaultCancelName(const std::string& panelName, FormatText editFun);
  // The panel most recently registered or opened in the current scene.
  static VxPanel* Instance();
  static Engine::Event<std::string>& openPanelEvent();   // panel name, after shown
  static Engine::Event<std::string>& closePanelEvent();  // panel name, after hidden
  static Engine::Event<std::string>& playSoundEvent();   // sound name, after a button

  // ---- this panel ----
  void Open();  // with an empty record
  void Open(PanelData data);
  // Throws "<object name>::Open() data = null." for no record.
  void Open(PanelDataPtr data);
  void Close();
  // Puts `content` into the body as it is; the panel stays open.
  void EditContent(const std::string& content);
  bool IsOpenPanel() const;
  void RegisterClosedPanel();
  void SetFormatTitleName(FormatText editFun) { FormatTitleText = std::move(editFun); }
  void SetFormatContentName(FormatText editFun) { FormatContentText = std::move(editFun); }
  void SetFormatOkName(FormatText editFun) { FormatOkText = std::move(editFun); }
  void SetFormatCancelName(FormatText editFun) { FormatCancelText = std::move(editFun); }

  // The record being shown or last shown, and the waiting ones (oldest first).
  const PanelDataPtr& panData() const { return panData_; }
  const std::vector<PanelDataPtr>& openPanelList() const { return openPanelList_; }
  // The panel's registered name (its object name).
  const std::string& PanelName() const;

 protected:
  // Hooks, empty here, in this order.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnOpen() {}
  virtual void OnOk() {}
  virtual void OnClose() {}

  // The confirm handler: OnOk, Close, then the shown record's okEvent and sound.
  void OnClickOK();
  // The cancel handler: Close, then the shown record's cancelEvent and sound.
  void OnCancel();
  // The background button: the cancel handler here; a remind panel confirms.
  virtual void OnClickBackground();

  void Awake() final;
  void Start() final;

  FormatText FormatTitleText = Identity;
  FormatText FormatContentText = Identity;
  FormatText FormatOkText = Identity;
  FormatText FormatCancelText = Identity;
  std::string defaultTitleName;
  std::string defaultContentName;
  std::string defaultOkName;
  std::string defaultCancelName;

  static std::string Identity(const std::string& text) { return text; }

 private:
  static void SetPanel(VxPanel& panel, const PanelDataPtr& data);

  std::vector<PanelDataPtr> openPanelList_;
  PanelDataPtr panData_ = std::make_shared<PanelData>();
};

}  // namespace Vexlo
