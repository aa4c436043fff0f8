#pragma once
// How the simulated player of `tolvane-sim --play` decides between walks: a
// small `key = value` file (`#` starts a comment), every key optional, its
// defaults those of the "merge-all" player. Three named policies ship with
// the program; a file may start from one of them with `base = NAME`.
#include <optional>
#include <string>
#include <vector>

namespace Tolvane::Sim {

enum class CareerLine { Tree, Stay };        // open successors in table order, or keep the root
enum class SkillOrder { Cheapest, Active };  // cheapest level first, or active skills first

struct PlayPolicy {
  std::string name = "merge-all";
  // Walks: the distance of each walk on the newest map, and the fallback to
  // the map before it after `fallbackWalks` walks in a row shorter than
  // `fallbackKm` kilometres there.
  int km = 100;
  int fallbackWalks = 3;
  int fallbackKm = 40;
  // Items: every `sellEvery`-th spare drop is sold (0: none); the others are
  // merged into the equipped item of their kind when `merge` is on, else sold.
  bool merge = true;
  int sellEvery = 3;
  // Rounds of ammunition to keep in stock while a gun is equipped.
  int ammoTarget = 3000;
  // The shop: buy an offer that beats the equipped item of its kind by this
  // factor of its score, keeping `moneyReserve` money and `diamondReserve`
  // diamonds (0 upgrades: buy nothing but ammunition).
  double upgradeFactor = 1.25;
  int moneyReserve = 200;
  int diamondReserve = 0;
  bool shopUpgrades = true;
  // Money offers bought to be merged into the equipped item of their kind: an
  // offer whose score is at least this share of the equipped item's (0: none),
  // keeping `moneyReserve`. A merging player's late money goes there.
  double shopMergeShare = 0.001;
  // Careers and skills: open successors in table order once the career in use
  // has opened them; keep `skillReserve` points for an upcoming opening.
  CareerLine careerLine = CareerLine::Tree;
  SkillOrder skillOrder = SkillOrder::Cheapest;
  int skillReserve = 10;
  bool quests = true;
  // Simulated minutes between two walks (looking at the results, buying).
  double pauseMinutes = 2;
};

// A named policy, or nothing for an unknown name.
std::optional<PlayPolicy> NamedPolicy(const std::string& name);
std::vector<std::string> PolicyNames();

// Reads a policy text. `source` names the policy and its messages ("FILE:LINE: message").
// Unknown keys, values out of range, repeated keys and lines without `=` are
// refused; the first problem is returned in `error`.
struct PolicyResult {
  PlayPolicy policy;
  std::string error;
};
PolicyResult ParsePolicy(const std::string& text, const std::string& source);
// A name of a shipped policy, or a file to read.
PolicyResult LoadPolicy(const std::string& nameOrFile);

// The policy as a file that ParsePolicy reads back to the same policy.
std::string PolicyText(const PlayPolicy& policy);

}  // namespace Tolvane::Sim
