#pragma once
// VxPanelPrompt: one-time hints. Each prompt (id, title, content) is
// registered with SetPrompt and shown with Open(id); while it shows, the
// do-not-remind toggle silences it for good (stored at once in the save's
// record set "VxPanelPromptSchema"), and switching it back off before closing
// clears that again. Prompts asked for while one shows are shown one after
// another. The toggle is off at every opening.
//
// Builder: the panel object carries VxPanelPrompt with `toggle` set (a
// VxToggleBase, required) and optionally txtNotRemind; then
//   VxPanelPrompt::SetPrompt({.promptId = 1, .title = "...", .content = "..."});
//   VxPanelPrompt::OpenPanel("PromptPanel", MyPrompt::FirstWalk);
#include <memory>
#include <vector>

#include "Engine/Core/Error.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleBase.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"
#include "Vexlo/Table/PromptTableData.h"

namespace Vexlo {

class VxPanelPrompt : public VxPanel {
 public:
  Engine::Ref<VxToggleBase> toggle;        // the do-not-remind switch (required)
  Engine::Ref<Engine::Text> txtNotRemind;  // its label (optional)

  // The prompts of the save (made and loaded on first use).
  static VxStringSet<VxPanelPromptSchema>& promptSet();
  // Registers or updates a prompt; an existing prompt keeps its stored isClose.
  static void SetPrompt(const PromptTableData& prompt);
  static void SetPrompt(const std::vector<PromptTableData>& promptAr);
  template <class T>
  requires std::is_enum_v<T>
  static void SetPrompt(T promptType, const std::string& title, const std::string& content) {
    SetPrompt(PromptTableData{static_cast<int64_t>(promptType), title, content});
  }
  // Silences (true) or brings back (false) every stored prompt.
  static void SetAllSwitch(bool isClose);
  // Opens the prompt on the named panel if it is a prompt panel; throws the
  // panel look-up's error for an unregistered name.
  template <class T>
  requires std::is_enum_v<T>
  static void OpenPanel(const std::string& panelName, T promptType) {
    if (auto* p = dynamic_cast<VxPanelPrompt*>(&GetPanel(panelName))) p->OpenType(promptType);
  }

  // Shows the prompt (or queues it behind the one showing); a silenced
  // prompt shows nothing; an id never registered logs an error and shows nothing.
  void Open(int64_t promptId);
  template <class T>
  requires std::is_enum_v<T>
  void OpenType(T promptType) { Open(static_cast<int64_t>(promptType)); }
  using VxPanel::Open;

  void SetNotRemind(const std::optional<std::string>& strNotRemind);
  void SetFormatNotRemindName(FormatText editFun) { FormatNotRemindText = std::move(editFun); }
  // Every text through the language table, the switch's label following
  // language changes at once.
  void SetSupportLanguages();

  int64_t promptNowId() const { return promptNowId_; }
  const std::vector<int64_t>& promptIdList() const { return promptIdList_; }

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void UpdateToggle(bool isClose);
  void OnChangeLanguage();

  int64_t promptNowId_ = 0;
  std::vector<int64_t> promptIdList_;
  std::string defaultNotRemindName;
  FormatText FormatNotRemindText = Identity;
};

}  // namespace Vexlo
