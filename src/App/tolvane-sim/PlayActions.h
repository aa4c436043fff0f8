#pragma once
// What the simulated player does between two walks, each through the game
// services' public operations, as the screens would call them:
//   TurnInQuests     the quest screen's receive button on every completed quest
//   SortDrops        the equipment screen: equip the best item of each kind,
//                    merge spares into it, sell the rest (the policy decides)
//   BuyAmmunition    the shop's ammunition offer until the stock is full
//   BuyUpgrades      the shop's best affordable offer that beats an equipped item
//   BuyToMerge       money offers worth merging into the equipped item of their kind
//   ProgressCareers  the career screen: open and switch to successors
//   SpendSkillPoints the skill screen: buy levels with the free points
#include <cstdint>
#include <string>

#include "App/tolvane-sim/PlayPolicy.h"
#include "Tolvane/Equip/ItemScore.h"  // the items are compared by ItemScore
#include "Tolvane/Item/ItemSchema.h"

namespace Tolvane::Sim {

// Counts of what the actions did, for the timeline and the checks.
struct ActionTally {
  int32_t questsTurnedIn = 0;
  int32_t itemsEquipped = 0;
  int32_t itemsMerged = 0;  // sources merged away
  int32_t itemsSold = 0;
  int32_t itemsBought = 0;  // shop offers, not ammunition
  int32_t ammoBought = 0;   // purchases of the ammunition offer
  int32_t careersOpened = 0;
  int32_t skillLevels = 0;
  // Payments that a check found doubled: a sale that paid more than its
  // items are worth, or one shop offer bought twice in a day.
  int32_t paidTwice = 0;
};

void TurnInQuests(ActionTally& tally);
// `dropCount` counts every spare seen so far, so that "one spare in N sold"
// holds across walks.
void SortDrops(const PlayPolicy& policy, int64_t& dropCount, ActionTally& tally);
void BuyAmmunition(const PlayPolicy& policy, ActionTally& tally);
void BuyUpgrades(const PlayPolicy& policy, ActionTally& tally);
void BuyToMerge(const PlayPolicy& policy, ActionTally& tally);
void ProgressCareers(const PlayPolicy& policy, ActionTally& tally);
void SpendSkillPoints(const PlayPolicy& policy, ActionTally& tally);

// The equipped item of each kind, as "name Lv n" (empty for an empty slot).
std::string EquippedName(ItemType type);

}  // namespace Tolvane::Sim
