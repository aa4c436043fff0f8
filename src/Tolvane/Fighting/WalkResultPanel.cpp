/*
 * Turns a walk's result into display texts and item icons. Show opens the panel by name, OnOpen
 * then fetches the record, and ShowResult fills whichever widgets are bound.
 */
#include "Tolvane/Fighting/WalkResultPanel.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

namespace {
// A negative number brings its own sign: 5 gives "+5", 0 gives "+0", -3 gives "-3".
std::string Gain(int64_t amount) { return Engine::Format(amount < 0 ? "{0}" : "+{0}", amount); }
}  // namespace

WalkResultPanel::Lines WalkResultPanel::LinesOf(const WalkResult& r) {
  Lines lines;
  lines.km = FightingLogText::KmText(r.kmCovered, r.kmChosen);
  // Bosses are counted apart from the enemies, so the text names both; without a boss the bare
  // number is enough.
  lines.enemies = r.bosses > 0 ? VxLanguageManager::GetLanguageText("ui_result_enemies_boss", r.enemies, r.bosses)
                               : Engine::Format("{0}", r.enemies);
  lines.exp = Gain(r.exp);
  // A rise from 3 to 5 shows both levels, an unchanged level only the present one.
  lines.level = r.Levels() > 0 ? VxLanguageManager::GetLanguageText("ui_result_level_up", r.levelBefore, r.levelAfter)
                               : VxLanguageManager::GetLanguageText("ui_result_level", r.levelAfter);
  lines.skillPoints = Gain(r.skillPoints);
  lines.money = Gain(r.money);
  return lines;
}

void WalkResultPanel::Show(const std::string& endText, std::function<void()> back) {
  // Confirm and cancel share one callback, so either way of closing leads back.
  Vexlo::VxPanel::OpenPanel({.panelName = std::string(kName),
                             .title = VxLanguageManager::GetLanguageText("ui_result_title"),
                             .content = endText,
                             .okEvent = back,
                             .cancelEvent = back});
}

void WalkResultPanel::OnOpen() { ShowResult(WalkRecord::Result()); }

void WalkResultPanel::ShowResult(const WalkResult& r) {
  const Lines lines = LinesOf(r);
  auto set = [](Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  set(txtKm, lines.km);
  set(txtEnemies, lines.enemies);
  set(txtExp, lines.exp);
  set(txtLevel, lines.level);
  set(txtSkillPoints, lines.skillPoints);
  set(txtMoney, lines.money);

  // As many icons as there are slots; when the items are more, the last slot
  // gives its place to "+N" (the items not shown).
  const size_t slots = itemIcons.size();
  const size_t count = r.items.size();
  // With 8 slots, 8 items all show; 9 items show 7 icons and "+2". With no slots nothing is shown
  // and all items go into the "+N".
  const size_t shown = count <= slots ? count : (slots > 0 ? slots - 1 : 0);
  Vexlo::VxSpriteDict* dict = FindItemDict();
  for (size_t i = 0; i < slots; ++i) {
    if (!itemIcons[i]) continue;
    const bool used = i < shown;
    // Unused slots are switched off, so no icon stays from an earlier result.
    itemIcons[i]->gameObject().SetActive(used);
    // Since shown never exceeds count, the item index stays in range.
    if (used) itemIcons[i]->SetSprite(ItemSprite(dict, r.items[i]->itemId));
  }
  if (txtMoreItems) {
    txtMoreItems->gameObject().SetActive(count > shown);
    txtMoreItems->SetText(Engine::Format("+{0}", count - shown));
  }
  if (txtNoItems) txtNoItems->gameObject().SetActive(count == 0);
}

}  // namespace Tolvane
