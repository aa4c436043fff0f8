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
#include "Tolvane/Table/Data/CareerTableData.h"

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
// `newestMap`: the newest road open, which a "gain" career line chooses for.
void ProgressCareers(const PlayPolicy& policy, int64_t newestMap, ActionTally& tally);

// What the enemies of a road hold on average (ordinary enemies and bosses alike),
// and what a career's level is worth against them: its elemental defence in the
// elements they attack in (by their share), its elemental attack (in full where
// they have no defence in it, a quarter elsewhere), its physical lines, a
// twentieth of its hit points, and its rates.
struct RoadProfile {
  double elementAtk[5] = {}, elementDef[5] = {};  // fire, metal, wood, soil, water
  double physicsAtk = 0, physicsDef = 0;
};
RoadProfile RoadProfileOf(int64_t mapId);
double CareerWorth(const CareerTableData& career, const RoadProfile& road);
void SpendSkillPoints(const PlayPolicy& policy, ActionTally& tally);

// The equipped item of each kind, as "name Lv n" (empty for an empty slot).
std::string EquippedName(ItemType type);

}  // namespace Tolvane::Sim
