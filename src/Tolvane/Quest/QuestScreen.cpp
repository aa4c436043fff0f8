/*
 * Shows the daily or weekly quests as a list with a detail text and lets the player claim rewards.
 * OnRunLoopMenu fills the list and selects the first row; a selection or the service's update
 * event leads to OnUpdateContent, which draws the quest and keeps it in questTemp. OnReceive
 * claims what questTemp holds, so a quest must be shown before it is claimed. The payment is
 * QuestService's work; the page then shows the reward panel.
 */
#include "Tolvane/Quest/QuestScreen.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/RewardPanel.h"
#include "Tolvane/Lobby/PageLink.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

namespace {
// A turned-in quest still has its full count, so IsCompleted alone would offer it again.
bool WaitsForClaim(const QuestService::Ptr& quest) {
  return quest && quest->state != QuestState::TurnedIn && quest->IsCompleted();
}
}  // namespace

void QuestMenuItem::OnSet(const QuestService::Ptr& quest) {
  if (txtName) txtName->SetText(quest->Row().Name());
  if (txtProgress)
    txtProgress->SetText(quest->state == QuestState::TurnedIn
                             ? VxLanguageManager::GetLanguageText("message_gained")
                             : Engine::LocalInteger(quest->costNumber, Engine::Text::Language()) + " / " +
                                   Engine::LocalInteger(quest->CompletedNumber(), Engine::Text::Language()));
  if (!btnClaim) return;
  // The button and the progress text take turns: at 3 / 5 the text shows, at 5 / 5 the button, and
  // after the claim the text again.
  const bool waits = WaitsForClaim(quest);
  btnClaim->gameObject().SetActive(waits);
  if (txtProgress) txtProgress->gameObject().SetActive(!waits);
  // OnSet runs again whenever the row is refreshed. Without this flag each run would add another
  // handler, and one press would claim several times.
  if (claimWired_) return;
  claimWired_ = true;
  Engine::Ref<QuestMenuItem> self(this);
  btnClaim->onClick += [self] {
    if (!self) return;
    // data() is read at the press and not captured earlier, because the row may have been given
    // another quest since.
    if (QuestPage* page = self->GetComponentInParent<QuestPage>()) page->ClaimFromRow(self->data());
  };
}

void QuestPage::OnInit() {
  Engine::Ref<QuestPage> self(this);
  if (btnDay)
    btnDay->onClick += [self] {
      if (self) self->OnBtnDay();
    };
  if (btnWeek)
    btnWeek->onClick += [self] {
      if (self) self->OnBtnWeek();
    };
  if (btnBack) btnBack->onClick += [] { BackPage(); };
  if (btnReceive)
    btnReceive->onClick += [self] {
      if (self) self->OnReceive();
    };
  if (questMenu)
    questMenu->clickEvent += [self](QuestService::Ptr quest) {
      if (self) self->OnUpdateContent(quest);
    };
  // The event belongs to the service and nothing here removes the handler, so self is tested
  // before the page is touched.
  QuestService::updateQuestEvent().Add([self](const QuestService::Ptr& quest) {
    if (!self) return;
    // The changed quest becomes the one shown, and with it the one OnReceive would claim.
    self->OnUpdateContent(quest);
    // The row shows the new count or that the reward was taken.
    if (self->questMenu)
      for (QuestMenuItem* item : self->questMenu->ToArray())
        if (item->data() == quest) item->Set(quest);
  });
}

void QuestPage::OnStart() { OnRunLoopMenu(RunType::DayLoop); }

// Each opening goes back to the daily tab and fetches the quests again, so progress made elsewhere
// is shown.
void QuestPage::OnOpen() {
  AudioCtrl::PlayMusic(MusicType::Lobby);
  OnRunLoopMenu(RunType::DayLoop);
}

void QuestPage::OnRunLoopMenu(RunType runType) {
  ShowTab(runType);
  // Only this local list is reordered: A, B (waiting), C, D (waiting) is shown as B, D, A, C.
  std::vector<QuestService::Ptr> quests = QuestService::GetLoopArray(runType);
  // The quests waiting to be claimed first, each group in its own order.
  std::stable_partition(quests.begin(), quests.end(), WaitsForClaim);
  if (questMenu) questMenu->SetItems(quests);
  // The fresh QuestSchema replaces the quest of the tab shown before; its questUid of 0 makes
  // OnReceive return at once.
  if (quests.empty()) {
    // The tab has nothing to describe: an empty state instead of a row lookup.
    questTemp = std::make_shared<QuestSchema>();
    if (questTitle) questTitle->Set(runType);
    if (txtContent) txtContent->SetText(VxLanguageManager::GetLanguageText("quest_empty"));
    if (btnReceive) btnReceive->gameObject().SetActive(false);
    return;
  }
  if (questMenu)
    questMenu->SetCurrentToggle(0);  // selects it and shows it
  else
    OnUpdateContent(quests.front());
}

void QuestPage::ShowTab(RunType runType) {
  shown_ = runType;
  if (txtQuestTitle)
    txtQuestTitle->SetText(
        VxLanguageManager::GetLanguageText(runType == RunType::WeekLoop ? "ui_quest_week" : "ui_quest_day"));
  // The shown tab cannot be pressed again; the other one can.
  const auto show = [this](Engine::Button* tab, bool shown) {
    if (!tab) return;
    tab->SetInteractable(!shown);
    if (Engine::Image* picture = tab->GetComponent<Engine::Image>(); picture && tabOn && tabOff)
      picture->SetSprite(shown ? tabOn : tabOff);
  };
  show(btnDay.Get(), runType == RunType::DayLoop);
  show(btnWeek.Get(), runType == RunType::WeekLoop);
}

// Builds the whole text first: description, progress, then the reward with its money if above 0.
// An item id without a row appears as its number instead of raising the lookup error. A null quest
// leaves the page as it was.
void QuestPage::OnUpdateContent(const QuestService::Ptr& quest) {
  if (!quest) return;
  const QuestTableData& row = quest->Row();
  if (questTitle) questTitle->Set(row.runType);
  std::string text = row.Text() + "\n";
  text += VxLanguageManager::GetLanguageText("message_quest_progress", quest->costNumber, row.needNumber) + "\n";
  text += VxLanguageManager::GetLanguageText("message_quest_title");
  if (row.money > 0) text += " $" + Engine::LocalInteger(row.money, Engine::Text::Language());
  // One reward item per line, so names never run into each other.
  for (int64_t id : row.itemIds)
    text += "\n" + (TableManager::item().Exist(id) ? TableManager::item().Find(id).Name() : std::to_string(id));
  if (txtContent) txtContent->SetText(text);
  questTemp = quest;
  if (btnReceive) {
    // After the claim the count is still at the goal, so the button stays in view but cannot be
    // pressed, and its label says the reward was gained.
    btnReceive->gameObject().SetActive(quest->costNumber >= row.needNumber);
    btnReceive->SetInteractable(quest->state != QuestState::TurnedIn);
  }
  if (txtReceive)
    txtReceive->SetText(
        VxLanguageManager::GetLanguageText(quest->state == QuestState::TurnedIn ? "message_gained" : "message_gain"));
}

// Display only: OnReceive calls this after the service has paid. The note about gear is added only
// when the row gives items.
void QuestPage::ShowRewards(const QuestSchema& quest) {
  const QuestTableData& row = quest.Row();
  Reward reward;
  reward.money = row.money;
  reward.itemIds = row.itemIds;
  reward.note = VxLanguageManager::GetLanguageText("ui_reward_quest", row.Name());
  if (!row.itemIds.empty()) reward.note += "\n" + VxLanguageManager::GetLanguageText("ui_reward_to_gear");
  AudioCtrl::PlaySound(SoundType::Pay);
  RewardPanel::Show(reward);
}

void QuestPage::ClaimFromRow(const QuestService::Ptr& quest) {
  if (!quest) return;
  // The row is selected (and so shown) first, as a press on the row would.
  bool selected = false;
  // Selecting through the menu keeps the marked row and questTemp in step. Without a toggle group
  // or a matching row the quest is drawn directly, so OnReceive does not claim the one shown
  // before.
  if (questMenu && questMenu->toggleGroup) {
    const auto rows = questMenu->ToArray();
    for (size_t i = 0; i < rows.size() && !selected; ++i)
      if (rows[i]->data() == quest) {
        // The row's place in ToArray() serves as its toggle index, so both must run in the same
        // order.
        questMenu->SetCurrentToggle(static_cast<int32_t>(i));
        selected = true;
      }
  }
  if (!selected) OnUpdateContent(quest);
  OnReceive();
}

void QuestPage::OnReceive() {
  if (!questTemp || questTemp->questUid == 0) return;
  try {
    // Noted before the call, so the reward panel opens only when this very press turned the quest
    // in, not for one already claimed or still short of its goal.
    const bool paid = questTemp->state != QuestState::TurnedIn;
    QuestService::ReceiveRewards(questTemp->questUid);
    if (paid && questTemp->state == QuestState::TurnedIn) ShowRewards(*questTemp);
  } catch (const std::exception& e) {
    // A reward row the tables cannot pay: nothing was paid; say so.
    Engine::Log::Error(std::string("QuestPage: ") + e.what());
    ShowMessage(e.what());
  }
}

}  // namespace Tolvane
