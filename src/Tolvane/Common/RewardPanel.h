#pragma once
// The one panel that shows what just arrived: a claimed quest's money and
// items, a bought item (and where it went), a credited store package's
// diamonds. Each thing arrived is a tile: its icon and its amount or name.
// Any tap dismisses it. Builders give it its tiles; the screens open it with
// RewardPanel::Show.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Panel/VxPanelRemind.h"

namespace Tolvane {

struct Reward {
  int32_t money = 0;
  int32_t diamonds = 0;
  std::vector<int64_t> itemIds;  // one tile each, named by the item's row
  int32_t rounds = 0;            // ammunition into the stock: its item and "+N"
  int64_t roundsItemId = 0;
  std::string note;  // a line under the title: where it went, what it was for
};

class RewardPanel : public Vexlo::VxPanelRemind {
 public:
  static constexpr const char* kName = "RewardPanel";

  struct Tile {
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> text;
  };
  std::vector<Tile> tiles;
  Engine::Ref<Engine::Text> txtMore;  // "+N" past the tiles

  // What each tile shows: the icon's sprite path (empty: an item picture by
  // id) and its text, in order: money, diamonds, rounds, items.
  struct Entry {
    std::string sprite;
    int64_t itemId = 0;
    std::string text;
  };
  static std::vector<Entry> EntriesOf(const Reward& reward);

  // Opens the panel on `reward` (titled "ui_reward_title"); nothing when the
  // scene has no reward panel.
  static void Show(const Reward& reward);
  void ShowReward(const Reward& reward);
};

}  // namespace Tolvane
