/*
 * Draws the career cards and info panel and lets the player browse the tree and change career.
 * Selecting or clicking a career fills both menus and the info panel from CareerService; browsing
 * alone changes no stored record. A confirmed choice goes through CareerService::SetUseCareer,
 * whose updateCareerInfoEvent brings the menus and info panel up to date, while the confirmation
 * callback moves the breadcrumb. The breadcrumb has to be filled before anything is selected in
 * it.
 */
#include "Tolvane/Career/CareerScreen.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PanelName.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Lobby/PageLink.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanel.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

// ---- the card ----

int64_t LevelToUnlock(int64_t careerId) {
  // The level stands on the predecessor's row, the same lastCareerLv that CareerSchema::AddExp
  // compares with when that career levels up. A career without a predecessor gives 0.
  const int64_t before = TableManager::career().Find(careerId).lastCareerId;
  return TableManager::career().Exist(before) ? TableManager::career().Find(before).lastCareerLv : 0;
}

void CareerMenuItem::OnSet(const CareerService::Ptr& career) {
  if (!spriteOnDict) spriteOnDict = &Vexlo::VxSpriteDict::Get(SpritesName::JobCardOn);
  if (!spriteOffDict) spriteOffDict = &Vexlo::VxSpriteDict::Get(SpritesName::JobCardOff);
  if (Vexlo::VxToggleBase* t = Toggle()) t->SetSwitch(career->isUse);
  const Vexlo::VxSpriteDict* dict = career->isOpen ? spriteOnDict.Get() : spriteOffDict.Get();
  if (imgCard && dict && dict->Contains(career->careerId)) imgCard->SetSprite(dict->Get(career->careerId));
  if (txtName) txtName->SetText(TableManager::career().Find(career->careerId).Name());
  if (txtLv) {
    if (career->isOpen)
      txtLv->SetText(VxLanguageManager::GetLanguageText("ui_level_spaced", career->CareerLv()));
    else if (!CareerService::IsUnlockCareer(career->careerId))
      // What opens it: the career before it reaching its row's level.
      txtLv->SetText(VxLanguageManager::GetLanguageText("ui_career_locked_lv", LevelToUnlock(career->careerId)));
    else
      txtLv->SetText(VxLanguageManager::GetLanguageText("ui_career_openable"));
  }
}

// ---- the info panel ----

void CareerInfoUi::Awake() {
  // The event belongs to CareerService, not to this panel, so the handler checks that the panel
  // still exists.
  Engine::Ref<CareerInfoUi> self(this);
  CareerService::updateCareerInfoEvent().Set([self](int64_t careerId) {
    if (self) self->OnUpdateInfo(careerId);
  });
}

void CareerInfoUi::OnUpdateInfo(int64_t careerId) {
  // Find raises an error for a career without a record, so a locked one is shown at level 1
  // without asking for it.
  const int64_t level = CareerService::IsUnlockCareer(careerId) ? CareerService::Find(careerId)->CareerLv() : 1;
  const CareerTableData& row = TableManager::career().Find(careerId);
  if (txtTitle)
    txtTitle->SetText("<size=32>" + VxLanguageManager::GetLanguageText("ui_level_spaced", level) + "</size> " +
                      row.Name());
  if (txtContent) txtContent->SetText(row.Content());
}

// ---- the page ----

// The career tree on the breadcrumb, named in the current language.
void CareerPage::FillBreadcrumb() {
  if (!breadcrumb) return;
  breadcrumb->SetItems<CareerTableData>(
      [] {
        std::vector<CareerTableData> rows;
        for (const auto& r : TableManager::career().Rows()) rows.push_back(*r);
        return rows;
      }(),
      [](const CareerTableData& row) {
        Vexlo::BreadcrumbItem item;
        item.id = row.careerId;
        item.prevId = row.lastCareerId;
        // SelectPath takes index 0 as the root and stops climbing there.
        item.index = row.Index();
        item.name = row.Name();
        return item;
      });
}

void CareerPage::OnStart() {
  if (btnBack) btnBack->onClick += [] { BackPage(); };
  Engine::Ref<CareerPage> self(this);
  FillBreadcrumb();
  if (breadcrumb) {
    breadcrumb->clickEvent += [self](int64_t careerId) {
      if (!self) return;
      self->OnUpdateMenu(careerId);
      if (self->infoUi) self->infoUi->OnUpdateInfo(careerId);
    };
  }
  // The careers' names follow a change of language at once.
  VxLanguageManager::RegisterChangeLanguage([self] {
    if (!self || !self->breadcrumb) return;
    // Read before the refill, so that the career being looked at is selected again; 0 means no
    // label and falls back to the career in use.
    const int64_t shown = self->breadcrumb->CurrentLabelId();
    self->FillBreadcrumb();
    self->Select(shown ? shown : CareerService::CareerUseId());
  });
  // Only the menus and points are refreshed here, since the info panel listens to the same event
  // itself.
  CareerService::updateCareerInfoEvent().Add([self](int64_t careerId) {
    if (self) self->OnUpdateMenu(careerId);
  });
  for (const Engine::Ref<CareerMenu>& menu : {nowMenu, nextMenu})
    if (menu)
      menu->clickEvent += [self](CareerService::Ptr career) {
        if (self) self->OnCheckOpenPanel(career);
      };
  Select(CareerService::CareerUseId());
}

void CareerPage::OnOpen() {
  AudioCtrl::PlayMusic(MusicType::Lobby);
  // Reopening the page returns from browsing to the career in use. While the breadcrumb has no
  // items this is skipped, and OnStart selects after filling it.
  if (breadcrumb && !breadcrumb->itemDatas().empty()) Select(CareerService::CareerUseId());
}

// Puts the path from the root down to the career on the breadcrumb: a label
// gets its text only when its own level is selected, so every level above is
// selected first (a start with a deeper career in use would leave them blank).
void CareerPage::SelectPath(int64_t careerId) {
  if (!breadcrumb) return;
  std::vector<int64_t> path;
  // Climbs by prevId until the root, id 0 or an unknown id. The size limit ends the loop if the
  // links form a circle: with 3 items it stops after 4 ids.
  for (int64_t id = careerId; id != 0 && path.size() <= breadcrumb->itemDatas().size();) {
    path.push_back(id);
    const auto& items = breadcrumb->itemDatas();
    const auto item = std::find_if(items.begin(), items.end(), [id](const auto& i) { return i.id == id; });
    if (item == items.end() || item->index == 0) break;
    id = item->prevId;
  }
  // The path was gathered from the bottom up, so a career at index 2 is reached by selecting index
  // 0, 1, then 2.
  for (auto id = path.rbegin(); id != path.rend(); ++id) breadcrumb->SetLable(*id);
}

// Selects the career in the breadcrumb and shows its menus and info.
void CareerPage::Select(int64_t careerId) {
  SelectPath(careerId);
  // The menus and info follow the label the breadcrumb really ended on, not the id asked for.
  const int64_t shown = breadcrumb ? breadcrumb->CurrentLabelId() : careerId;
  OnUpdateMenu(shown);
  if (infoUi) infoUi->OnUpdateInfo(shown);
}

void CareerPage::OnUpdateMenu(int64_t careerId) {
  if (nowMenu) nowMenu->SetItems(CareerService::GetNowJobList(careerId));
  // Successors without a record come back as unstored defaults, so locked careers get cards too.
  if (nextMenu) nextMenu->SetItems(CareerService::GetNextCareerList(careerId));
  ShowPoints();
}

void CareerPage::ShowPoints() {
  if (txtSkillPoints)
    txtSkillPoints->SetText(VxLanguageManager::GetLanguageText("ui_skill_points") +
                            Engine::LabelColon(Engine::Text::Language()) +
                            Engine::LocalInteger(CareerService::SkillPoints(), Engine::Text::Language()));
}

void CareerPage::OnCheckOpenPanel(const CareerService::Ptr& career) {
  if (!career || career->isUse) return;
  const CareerTableData& row = TableManager::career().Find(career->careerId);
  // A successor without a record cannot be switched to: say why instead of
  // asking a question whose answer changes nothing.
  if (!CareerService::IsUnlockCareer(career->careerId)) {
    std::string text = VxLanguageManager::GetLanguageText("career_locked", row.Name());
    if (TableManager::career().Exist(row.lastCareerId))
      text += "\n\n" + VxLanguageManager::GetLanguageText("career_locked_need",
                                                          TableManager::career().Find(row.lastCareerId).Name(),
                                                          LevelToUnlock(row.careerId));
    ShowMessage(text);
    return;
  }
  const std::string title = VxLanguageManager::GetLanguageText("career_check_title") + "\n";
  std::string content = VxLanguageManager::GetLanguageText("career_check_content", row.Name()) + "\n\n";
  if (!career->isOpen) {
    const int32_t points = CareerService::SkillPoints();
    content +=
        VxLanguageManager::GetLanguageText("career_check_need", CareerService::OPEN_CAREER_POINTS, points) + "\n";
    // Exactly 10 points are enough; with 9 the player gets the message and no question.
    if (points < CareerService::OPEN_CAREER_POINTS) {
      ShowMessage(content + VxLanguageManager::GetLanguageText("career_check_need_lack"));
      return;
    }
  }
  Vexlo::PanelData data;
  data.panelName = PanelName::CheckPanel;
  data.title = title;
  data.content = content;
  // The callback runs after the player answers, so it keeps the id by value and a checked page
  // reference. SetUseCareer tests the points again then, and the career changes even if the page
  // is gone.
  const int64_t careerId = career->careerId;
  Engine::Ref<CareerPage> self(this);
  data.okEvent = [self, careerId] {
    CareerService::SetUseCareer(careerId);
    // The menus were already refreshed by the event SetUseCareer raised; the breadcrumb has no
    // handler for it and is moved here.
    if (self && self->breadcrumb) {
      self->SelectPath(careerId);
      self->ShowPoints();
    }
  };
  if (checkOpenPanel)
    checkOpenPanel->Open(std::move(data));
  else
    Vexlo::VxPanel::OpenPanel(std::move(data));
}

}  // namespace Tolvane
