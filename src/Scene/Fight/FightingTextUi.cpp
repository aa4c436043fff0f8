/*
 * Keeps three tabs of text in step with the fight. Bind hooks the log, the buffer-id events and
 * the weapon event to the panel and then opens tab 0. New log lines only set a flag; LateUpdate
 * rebuilds the log text at most once a frame and then decides whether the view follows the newest
 * line. State lists are rewritten as soon as their event arrives.
 */
#include "Scene/Fight/FightingTextUi.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Fighting/FightingService.h"

namespace Tolvane::Fight {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

const Engine::Color kTabOn{0.96f, 0.73f, 0.25f, 1};
const Engine::Color kTabOff{0.25f, 0.28f, 0.36f, 1};

}  // namespace

void FightingTextUi::Bind(FightingTextLog& log) {
  // Kept as a plain pointer, so the log must live as long as the panel uses it.
  log_ = &log;
  Engine::Ref<FightingTextUi> self = this;
  log.lineAddedEvent().Add([self](const std::string&) {
    if (self) self->logDirty_ = true;
  });
  FightingService::updatePlayerBufferIdsEvent().Add([self](const std::vector<int64_t>& ids) {
    if (self) self->UpdatePlayerState(ids);
  });
  FightingService::updateEnemyBufferIdsEvent().Add([self](const std::vector<int64_t>& ids) {
    if (self) self->UpdateEnemyState(ids);
  });
  EquipService::updateUsingWeaponEvent().Add([self](const EquipService::Ptr& weapon) {
    if (self && weapon) self->OnUpdateUsingWeapon(*weapon);
  });
  for (int i = 0; i < 3; ++i)
    if (buttonMenu[i])
      buttonMenu[i]->onClick += [self, i] {
        if (self) self->OnClickBtnMenu(i);
      };
  OnClickBtnMenu(0);
}

void FightingTextUi::OnClickBtnMenu(int index) {
  tab_ = index;
  if (logScroll)
    logScroll->gameObject().SetActive(index == 0);
  else if (logTextMenu)
    logTextMenu->gameObject().SetActive(index == 0);
  if (playerInfoView)
    playerInfoView->SetActive(index == 1);
  else if (playerInfoMenu)
    playerInfoMenu->gameObject().SetActive(index == 1);
  if (roleStateUi) roleStateUi->SetActive(index == 2);
  // Filled on opening, because a weapon change while the tab is closed stores its lines but leaves
  // the text alone.
  if (index == 1) UpdatePlayerInfo();
  for (int i = 0; i < 3; ++i)
    if (buttonMenu[i])
      if (auto* image = buttonMenu[i]->GetComponent<Engine::Image>()) image->SetColor(i == index ? kTabOn : kTabOff);
}

void FightingTextUi::ShowLog() {
  logDirty_ = false;
  if (!logTextMenu || !log_) return;
  std::string text;
  for (const std::string& line : log_->logTextList()) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  logTextMenu->SetText(text);
}

void FightingTextUi::Reset() {
  if (log_) log_->Reset();
  // Following resumes even if the player had scrolled up, so the first lines of a new log are in
  // view.
  followNewest_ = true;
  ShowLog();
}

void FightingTextUi::UpdatePlayerInfo() {
  if (!playerInfoMenu) return;
  std::vector<std::string> lines = FightingLogText::PlayerInfoLines(FightingService::GetPlayerInfo());
  lines.insert(lines.end(), weaponInfoList_.begin(), weaponInfoList_.end());
  playerInfoMenu->SetText(Join(lines));
}

void FightingTextUi::UpdatePlayerState(const std::vector<int64_t>& bufferIds) {
  if (playerStateMenu)
    playerStateMenu->SetText(Join(FightingLogText::RoleStateLines(FightingService::GetPlayerInfo(), bufferIds)));
}

void FightingTextUi::UpdateEnemyState(const std::vector<int64_t>& bufferIds) {
  if (enemyStateMenu)
    enemyStateMenu->SetText(Join(FightingLogText::RoleStateLines(FightingService::GetEnemyInfo(), bufferIds)));
}

void FightingTextUi::OnUpdateUsingWeapon(const ItemSchema& weapon) {
  weaponInfoList_ = FightingLogText::WeaponInfoLines(weapon);
  if (tab_ == 1) UpdatePlayerInfo();
}

void FightingTextUi::LateUpdate() {
  if (logDirty_) ShowLog();
  if (!logScroll || !logScroll->content) return;
  // The content grows in the layout pass after this: a grown content is
  // moved to its newest line a frame later; otherwise the player's own
  // scrolling decides whether the view follows.
  const float height = logScroll->content->LocalRect().height;
  // When the height changes, the scroll position is not read: growth shifts the normalized
  // position by itself, which would look like the player scrolling up. The stored height starts at
  // -1, so the first frame counts as a change.
  if (height != contentHeight_) {
    contentHeight_ = height;
    if (followNewest_) logScroll->SetVerticalNormalizedPosition(0);
  } else {
    // A log shorter than its view has nothing to scroll: it still follows.
    const Engine::RectTransform* view = logScroll->viewport ? logScroll->viewport.Get() : logScroll->rectTransform();
    const bool fits = view && height <= view->LocalRect().height;
    // Position 0 is the bottom. Within 0.01 of it the view counts as being at the newest line; at
    // 0.2 it stops following until the player scrolls back down.
    followNewest_ = fits || logScroll->VerticalNormalizedPosition() <= 0.01f;
  }
}

}  // namespace Tolvane::Fight
