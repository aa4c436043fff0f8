/*
 * Turns a Reward into a flat list of entries and lays them out on the tiles the scene provides.
 * Show finds the panel by name, opens it with title and note, and then ShowReward fills the tiles.
 */
#include "Tolvane/Common/RewardPanel.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Sprite.h"
#include "Tolvane/Item/ItemMenu.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

namespace {
// An exception from the lookup and a panel of another type both come out as null, so Show has one
// case to handle.
RewardPanel* Find() {
  try {
    return dynamic_cast<RewardPanel*>(&Vexlo::VxPanel::GetPanel(std::string(RewardPanel::kName)));
  } catch (const std::exception&) {
    return nullptr;
  }
}
}  // namespace

// Amounts of zero or less make no entry. An item id given twice makes two entries, and an id
// without a table row keeps its entry with an empty text.
std::vector<RewardPanel::Entry> RewardPanel::EntriesOf(const Reward& r) {
  std::vector<Entry> entries;
  if (r.money > 0) entries.push_back({"Sprites/UI/icon_coin", 0, Engine::Format("+{0}", r.money)});
  if (r.diamonds > 0) entries.push_back({"Sprites/UI/icon_diamond", 0, Engine::Format("+{0}", r.diamonds)});
  if (r.rounds > 0) entries.push_back({"", r.roundsItemId, Engine::Format("+{0}", r.rounds)});
  for (int64_t id : r.itemIds)
    entries.push_back({"", id, TableManager::item().Exist(id) ? TableManager::item().Find(id).Name() : ""});
  return entries;
}

void RewardPanel::Show(const Reward& reward) {
  RewardPanel* panel = Find();
  if (!panel) {
    Engine::Log::Warning("RewardPanel: the scene has no reward panel");
    return;
  }
  panel->Open({.title = Vexlo::VxLanguageManager::GetLanguageText("ui_reward_title"), .content = reward.note});
  panel->ShowReward(reward);
}

// With 4 tiles, 4 entries fill them all, while 6 entries fill 3 and the counter reads "+3".
void RewardPanel::ShowReward(const Reward& reward) {
  const std::vector<Entry> entries = EntriesOf(reward);
  const size_t slots = tiles.size();
  // When there are more than tiles, the last tile's place says how many more.
  const size_t shown = entries.size() <= slots ? entries.size() : (slots > 0 ? slots - 1 : 0);
  Vexlo::VxSpriteDict* dict = FindItemDict();
  for (size_t i = 0; i < slots; ++i) {
    Tile& tile = tiles[i];
    if (!tile.root) continue;
    // Tiles beyond the entries are hidden explicitly, since an earlier, longer reward may have
    // left them showing.
    tile.root->SetActive(i < shown);
    if (i >= shown) continue;
    const Entry& e = entries[i];
    if (tile.icon) tile.icon->SetSprite(e.sprite.empty() ? ItemSprite(dict, e.itemId) : Engine::Sprite::Load(e.sprite));
    if (tile.text) tile.text->SetText(e.text);
  }
  if (txtMore) {
    // Its place in the row goes with it.
    if (Engine::GameObject* place = txtMore->gameObject().Parent()) place->SetActive(entries.size() > shown);
    txtMore->gameObject().SetActive(entries.size() > shown);
    txtMore->SetText(Engine::Format("+{0}", entries.size() - shown));
  }
}

}  // namespace Tolvane
