/*
 * Keeps one-time hints in a keyed record set and shows them through the base panel's queue. A
 * second list holds the ids of the waiting prompts, so that the toggle can tell which stored
 * record the visible text belongs to. Opening sets or queues an id, closing moves on to the next
 * one, and the toggle writes isClose to the current id's record and saves it.
 */
#include "Vexlo/Stageworks/2D/Panel/VxPanelPrompt.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Vexlo {

namespace {
// Held as a service of the current scene; the set inside is built by the first promptSet() call.
struct PromptState {
  std::unique_ptr<VxStringSet<VxPanelPromptSchema>> set;
};
}  // namespace

VxStringSet<VxPanelPromptSchema>& VxPanelPrompt::promptSet() {
  PromptState& s = Engine::Scene::Current().Service<PromptState>();
  if (!s.set)
    s.set = std::make_unique<VxStringSet<VxPanelPromptSchema>>(AStrSetSetting{.tableName = "", .pkName = "promptId"});
  return *s.set;
}

void VxPanelPrompt::SetPrompt(const PromptTableData& prompt) {
  auto& set = promptSet();
  VxStringSet<VxPanelPromptSchema>::Ptr held;
  if (set.TryGetValue(prompt.promptId, held) && held) {
    held->title = prompt.title;
    held->content = prompt.content;
    set.Save(prompt.promptId);
    return;
  }
  auto record = std::make_shared<VxPanelPromptSchema>();
  // Copies only the table part of the record, so isClose is set separately and a new prompt starts
  // out unsilenced.
  static_cast<PromptTableData&>(*record) = prompt;
  record->isClose = false;
  set.Update(prompt.promptId, record);
}

void VxPanelPrompt::SetPrompt(const std::vector<PromptTableData>& promptAr) {
  for (const PromptTableData& p : promptAr) SetPrompt(p);
}

void VxPanelPrompt::SetAllSwitch(bool isClose) {
  auto& set = promptSet();
  // Walks a copy of the records, so the loop does not depend on what Save does to the set.
  for (const auto& record : std::vector(set.ToArray()))
    if (record && record->isClose != isClose) {
      record->isClose = isClose;
      set.Save(record->promptId);
    }
}

void VxPanelPrompt::OnAwake() {
  promptSet();
  if (!toggle) throw Engine::Error("nodeObject.name = " + gameObject().Name() + ", toggle = null.");
  Engine::Ref<VxPanelPrompt> self(this);
  toggle->clickIsOnEvent += [self](bool isOn) {
    if (self) self->UpdateToggle(isOn);
  };
  if (txtNotRemind) defaultNotRemindName = txtNotRemind->GetText();
}

void VxPanelPrompt::OnOpen() {
  if (toggle) toggle->SetSwitch(false);
}

void VxPanelPrompt::OnClose() {
  if (promptIdList_.empty()) return;
  // Keeps the id in step with the panel: with 1 showing and [2, 3] waiting, closing makes 2
  // current and leaves [3]. With nothing waiting, the last id stays.
  promptNowId_ = promptIdList_.front();
  promptIdList_.erase(promptIdList_.begin());
}

void VxPanelPrompt::Open(int64_t promptId) {
  VxStringSet<VxPanelPromptSchema>::Ptr record;
  if (!promptSet().TryGetValue(promptId, record) || !record) {
    Engine::Log::Error("Can not find prompt, promptId = " + std::to_string(promptId));
    return;
  }
  // A silenced prompt must leave before the id list changes, or an id would wait without a record
  // in the base queue.
  if (record->isClose) return;
  // Must be asked before the base Open, which may itself show the panel.
  if (IsOpenPanel())
    promptIdList_.push_back(promptId);
  else
    promptNowId_ = promptId;
  VxPanel::Open(PanelData{.title = record->title, .content = record->content});
}

void VxPanelPrompt::SetNotRemind(const std::optional<std::string>& strNotRemind) {
  if (txtNotRemind) txtNotRemind->SetText(FormatNotRemindText(strNotRemind.value_or(defaultNotRemindName)));
}

void VxPanelPrompt::SetSupportLanguages() {
  const FormatText look = [](const std::string& key) { return VxLanguageManager::GetLanguageText(key); };
  SetFormatTitleName(look);
  SetFormatContentName(look);
  SetFormatOkName(look);
  SetFormatCancelName(look);
  SetFormatNotRemindName(look);
  Engine::Ref<VxPanelPrompt> self(this);
  VxLanguageManager::RegisterChangeLanguage([self] {
    if (self) self->OnChangeLanguage();
  });
  // The label's creation text doubles as its language key; setting it here translates it without
  // waiting for a language change.
  SetNotRemind(defaultNotRemindName);
}

void VxPanelPrompt::OnChangeLanguage() { SetNotRemind(defaultNotRemindName); }

void VxPanelPrompt::UpdateToggle(bool isClose) {
  // The id is 0 until a prompt is opened, so only ids from 1 up can be silenced by the toggle.
  if (promptNowId_ < 1) return;
  auto& set = promptSet();
  VxStringSet<VxPanelPromptSchema>::Ptr record;
  if (!set.TryGetValue(promptNowId_, record) || !record) return;
  record->isClose = isClose;
  set.Save(promptNowId_);
}

}  // namespace Vexlo
