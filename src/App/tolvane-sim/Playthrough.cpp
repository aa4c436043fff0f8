/*
 * Plays a whole game by repeating one cycle: choose a map, walk it, spend what was won, pause,
 * then move the clock and write timeline rows. The loop's own running total of hours drives the
 * clock, and crossing into a new UTC day rebuilds the services, the walk runner and the balance
 * listeners, while the counters and the ledger's totals carry on. Events noticed during a walk or
 * between walks wait in a list until the cycle's end time is known. The finished result is then
 * turned into a text table or a JSON object by the two report functions, which read it without
 * touching the services.
 */
#include "App/tolvane-sim/Playthrough.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "App/tolvane-sim/SimRunner.h"
#include "App/tolvane-sim/SimTool.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Json/Record.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Sim {
namespace {

// Index:
//   Ledger       money and diamonds earned and spent, and the lowest balances
//   Progress     what the play has reached, for milestones and the timeline
//   Play         the loop: choose a walk, walk it, act, move the clock

int64_t DayOf(Engine::TimePoint t) {
  // Counts whole UTC days since the clock's epoch: 49 hours give 49 / 24 = 2. Run compares two
  // such numbers to notice a new day.
  return std::chrono::duration_cast<std::chrono::hours>(t.time_since_epoch()).count() / 24;
}

// Follows the player's balances through the services' notifications; it
// listens again after every runtime restart, when the old notifications are
// gone with the services that raised them.
struct Ledger {
  int64_t moneyEarned = 0, moneySpent = 0, diamondsEarned = 0, diamondsSpent = 0;
  // Both start at 0, so they show how far a balance went below zero and stay 0 when it did not.
  int64_t lowestMoney = 0, lowestDiamonds = 0;
  int32_t money = 0, diamonds = 0;

  // Takes the current balances as the new reference, so a difference across a restart counts
  // neither as earned nor as spent. The totals are left alone and go on over all sessions.
  void Listen(const std::shared_ptr<Ledger>& self) {
    money = PlayerService::GetMoney();
    diamonds = PlayerService::GetCoin();
    lowestMoney = std::min<int64_t>(lowestMoney, money);
    lowestDiamonds = std::min<int64_t>(lowestDiamonds, diamonds);
    // The callbacks hold the ledger weakly: they do not keep it alive, and they do nothing once it
    // is gone.
    std::weak_ptr<Ledger> weak = self;
    PlayerService::UpdateMoneyEvent().Add([weak](int32_t now) {
      if (auto l = weak.lock()) l->Move(now, l->money, l->moneyEarned, l->moneySpent, l->lowestMoney);
    });
    PlayerService::UpdateCrystalEvent().Add([weak](int32_t now) {
      if (auto l = weak.lock()) l->Move(now, l->diamonds, l->diamondsEarned, l->diamondsSpent, l->lowestDiamonds);
    });
  }
  // The notification brings the new balance, not the amount, so the amount comes from the last one
  // seen: from 500 to 320 gives -180 and adds 180 to spent. The subtraction is done in 64 bits,
  // where two 32-bit balances cannot overflow.
  static void Move(int32_t now, int32_t& last, int64_t& earned, int64_t& spent, int64_t& lowest) {
    const int64_t delta = static_cast<int64_t>(now) - last;
    (delta > 0 ? earned : spent) += std::abs(delta);
    last = now;
    lowest = std::min<int64_t>(lowest, now);
  }
};

// Asks for the English text by name, so milestones do not depend on the language of the save.
std::string CareerName(int64_t careerId) {
  return Vexlo::VxLanguageManager::GetLanguageText(TableManager::career().Find(careerId).Name(),
                                                   Engine::SystemLanguage::English);
}

// The highest id in the map table, not the number of rows; Run takes covering this map as the end
// of the content.
int64_t LastMapId() {
  int64_t last = 0;
  for (const auto& row : TableManager::map().Rows())
    if (row) last = std::max(last, row->mapId);
  return last;
}

int32_t CareersOpen() {
  int32_t open = 0;
  for (const auto& c : CareerService::careerSet().ToArray()) open += c && c->isOpen;
  return open;
}

// covered starts at 0 for the play and grows through its own walks, so maps that were walked to
// the end in a given save beforehand are not counted. unlocked and careersOpen are read from the
// services once the first session is up.
struct Progress {
  int64_t unlocked = 1, covered = 0;
  bool bossBeaten = false;
  int32_t careersOpen = 1;
};

// State of one play. It keeps references to the options and their policy, so these must outlive
// it.
class Player {
 public:
  explicit Player(const PlayOptions& o) : o_(o), p_(o.policy), lastMap_(LastMapId()) {}

  PlayResult Run() {
    const Engine::TimePoint start = Engine::Clock::UtcNow();
    StartSession();
    progress_.unlocked = HighestUnlocked();
    progress_.careersOpen = CareersOpen();
    Row(0, "start");
    double hours = 0;
    int nextHour = 1;
    while (true) {
      // Covering the last map is tested before the time limit, so a play that does both in the
      // same cycle counts as finished.
      if (progress_.covered >= lastMap_) {
        result_.finished = true;
        result_.stopReason = Engine::Format("the last map ({0}) was covered", lastMap_);
        break;
      }
      if (hours >= o_.hours) {
        result_.stopReason = Engine::Format(
            "{0:0.#} simulated hours passed on map {1}: best walk there {2} km, {3} walks there, {4} of them deaths",
            o_.hours, progress_.unlocked, bestKm_, walksOnNewest_, deathsOnNewest_);
        break;
      }
      const double before = hours;
      walkStartHours_ = hours;
      // The walk gets the time that remains, but at least one minute: with 0.005 hours left it
      // still has 60 seconds. The total can therefore end somewhat above the limit, and the pause
      // is added on top.
      hours += Walk(std::max(o_.hours - hours, 1.0 / 60.0)) / 3600.0;
      Between();
      hours += p_.pauseMinutes / 60.0;
      // Set from the start time plus the total rather than moved on by a step, so rounding does
      // not add up over many walks.
      Engine::Clock::Set(start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                     std::chrono::duration<double>(hours * 3600.0)));
      // One long cycle can pass several whole hours: going from 1.8 to 4.1 writes rows for 2, 3
      // and 4, all with the state after the walk. They come before Milestones, whose rows carry
      // the later time, which keeps the timeline in order.
      for (; nextHour <= hours; ++nextHour)
        if (nextHour > before) Row(nextHour, "hour");
      Milestones(hours);
      // Has to follow the clock change, and comes after Milestones so that the rows are written
      // from the services of the session that produced them. Several days passed at once cause a
      // single restart.
      if (DayOf(Engine::Clock::UtcNow()) != day_) StartSession();  // the player comes back the next day
    }
    Row(hours, result_.finished ? "end of the content" : "stopped");
    result_.hours = hours;
    result_.lowestMoney = ledger_->lowestMoney;
    result_.lowestDiamonds = ledger_->lowestDiamonds;
    result_.itemsPaidTwice = result_.actions.paidTwice;
    return result_;
  }

 private:
  static int64_t HighestUnlocked() {
    int64_t id = 0;
    for (int64_t m : MapService::GetUnlockMapIds()) id = std::max(id, m);
    return id;
  }

  // A new run of the game: every service rebuilds itself from the store.
  void StartSession() {
    // The old runner goes before the services are rebuilt and the new one is made after, so none
    // lives across a restart.
    runner_.reset();
    Engine::Runtime::Restart();
    day_ = DayOf(Engine::Clock::UtcNow());
    ledger_->Listen(ledger_);
    runner_ = std::make_unique<WalkRunner>();
  }

  // Chooses and plays one walk; returns its game seconds.
  double Walk(double hoursLeft) {
    const int64_t newest = progress_.unlocked;
    int64_t map = newest;
    // After fallbackWalks short walks in a row, one walk goes to the map before. The counter is
    // then set one below the limit: with a limit of 3 it becomes 2, so the next walk tries the
    // newest map again, and a single short result there sends the player back once more.
    if (shortWalks_ >= p_.fallbackWalks && newest > 1) {
      map = newest - 1;  // back to the map before, to grow stronger there
      shortWalks_ = p_.fallbackWalks - 1;
    }
    // A player who managed the shorter distance on the newest map tries all of it.
    const int32_t km = map == newest && lastCompleted_ ? MapService::KM_MAX : p_.km;
    // RunWalk is not told the map, so the selection has to be made first.
    SelectMap(map);
    // A single walk is cut at 4 simulated hours, or 14400 seconds, even if more time remains.
    const WalkResult r = runner_->RunWalk(km, std::min(hoursLeft, 4.0) * 3600.0);
    ++result_.walks;
    const bool dead = r.endType == FightingEndType::Dead;
    result_.deaths += dead;
    // Ten kills in one walk count as the first boss, noted once per play. The time is that of the
    // tenth kill, not of the walk's end: a walk begun at hour 2 with the kill at 1800 seconds
    // gives 2.5.
    if (r.kills >= 10 && !progress_.bossBeaten) {
      progress_.bossBeaten = true;
      result_.firstBossHours = walkStartHours_ + r.tenthKillSeconds / 3600.0;
      pending_.push_back("first boss beaten");
    }
    // These tallies describe the newest map alone. A walk on the map before leaves them unchanged,
    // so it neither clears the run of short walks nor decides the next distance.
    if (map == newest) {
      ++walksOnNewest_;
      deathsOnNewest_ += dead;
      bestKm_ = std::max(bestKm_, r.kmReached);
      lastCompleted_ = r.endType == FightingEndType::EndMapLavel;
      shortWalks_ = r.kmReached < p_.fallbackKm ? shortWalks_ + 1 : 0;
    }
    // Reaching the end counts as covering the map only at full distance. With a policy distance of
    // 50, the first success merely sets lastCompleted_, the next walk on that map asks for KM_MAX,
    // and that one can cover it.
    if (r.endType == FightingEndType::EndMapLavel && km >= MapService::KM_MAX && map > progress_.covered) {
      progress_.covered = map;
      pending_.push_back(Engine::Format("map {0} covered", map));
    }
    if (o_.progress)
      o_.progress(Engine::Format("walk {0}: map {1}, {2} km: {3} at km {4}, {5} kills, {6:0.0} min", result_.walks, map,
                                 km, EndTypeName(r.endType), r.kmReached, r.kills, r.simulatedSeconds / 60.0));
    return r.simulatedSeconds;
  }

  // Between two walks, in the order a player goes through the screens.
  void Between() {
    ActionTally& t = result_.actions;
    if (p_.quests) TurnInQuests(t);
    SortDrops(p_, dropCount_, t);
    BuyAmmunition(p_, t);
    BuyUpgrades(p_, t);
    BuyToMerge(p_, t);
    if (p_.quests) TurnInQuests(t);  // buying and merging count for quests too
    // ProgressCareers reports no change itself, so the career in use is compared before and after.
    const int64_t before = CareerService::CareerUseId();
    ProgressCareers(p_, t);
    if (CareerService::CareerUseId() != before)
      pending_.push_back(Engine::Format("career {0} opened", CareerName(CareerService::CareerUseId())));
    SpendSkillPoints(p_, t);
  }

  // Writes the events of the cycle at its end time. A jump over several maps gives one event, for
  // the highest.
  void Milestones(double hours) {
    const int64_t unlocked = HighestUnlocked();
    if (unlocked > progress_.unlocked) {
      progress_ = Progress{unlocked, progress_.covered, progress_.bossBeaten, progress_.careersOpen};
      // These belong to the map that was newest until now; left standing, they could send the
      // player back from the new map before it was tried.
      walksOnNewest_ = deathsOnNewest_ = bestKm_ = shortWalks_ = 0;
      lastCompleted_ = false;
      pending_.push_back(Engine::Format("map {0} unlocked", unlocked));
    }
    progress_.careersOpen = CareersOpen();
    for (const std::string& event : pending_) {
      Row(hours, event);
      if (o_.progress) o_.progress(Engine::Format("{0:0.00} h: {1}", hours, event));
    }
    pending_.clear();
  }

  void Row(double hours, const std::string& event) {
    TimelineRow row;
    row.hours = hours;
    row.event = event;
    row.walks = result_.walks;
    row.deaths = result_.deaths;
    // Without a career in use the id and level of the row stay 0.
    if (const auto c = CareerService::CareerNow()) {
      row.careerId = c->careerId;
      row.careerLevel = static_cast<int32_t>(c->CareerLv());
    }
    row.careersOpen = CareersOpen();
    for (const auto& c : CareerService::careerSet().ToArray())
      if (c) row.levelsTotal += static_cast<int32_t>(c->CareerLv());
    row.mapsUnlocked = HighestUnlocked();
    row.mapsCovered = progress_.covered;
    row.money = PlayerService::GetMoney();
    row.diamonds = PlayerService::GetCoin();
    row.moneyEarned = ledger_->moneyEarned;
    row.moneySpent = ledger_->moneySpent;
    row.diamondsEarned = ledger_->diamondsEarned;
    row.diamondsSpent = ledger_->diamondsSpent;
    // Relies on the item kinds from Head to ReloadShell having consecutive values. A name is added
    // for each kind, even an empty one, so a position in the list means the same kind in all rows.
    for (int kind = static_cast<int>(ItemType::Head); kind <= static_cast<int>(ItemType::ReloadShell); ++kind)
      row.equipped.push_back(EquippedName(static_cast<ItemType>(kind)));
    result_.timeline.push_back(std::move(row));
  }

  const PlayOptions& o_;
  const PlayPolicy& p_;
  const int64_t lastMap_;
  PlayResult result_;
  Progress progress_;
  // Shared because Listen needs a weak pointer to it, and kept here so that it outlives the
  // sessions.
  std::shared_ptr<Ledger> ledger_ = std::make_shared<Ledger>();
  std::unique_ptr<WalkRunner> runner_;
  // Events waiting for Milestones, which gives them their time and empties the list.
  std::vector<std::string> pending_;
  int64_t day_ = 0, dropCount_ = 0;
  int32_t walksOnNewest_ = 0, deathsOnNewest_ = 0, bestKm_ = 0, shortWalks_ = 0;
  bool lastCompleted_ = false;
  double walkStartHours_ = 0;  // when the walk now played began
};

// Goes through the JSON writer because std::to_string would cut a double to six decimals.
std::string Real(double v) {
  std::string out;
  Engine::Json::WriteValue(out, v);
  return out;
}

}  // namespace

PlayResult Play(const PlayOptions& options) { return Player(options).Run(); }

std::string TimelineText(const PlayResult& r, const PlayPolicy& policy, uint64_t seed) {
  std::string out = Engine::Format("policy {0}, seed {1}\n", policy.name, seed);
  out +=
      "hours  event                         walks deaths maps(unl/cov) career(lv, open)      money  diamonds  "
      "earned/spent\n";
  for (const TimelineRow& row : r.timeline) {
    std::string event = row.event;
    // Pads short events to the column width; a longer one stays whole and pushes the rest of its
    // line to the right.
    if (event.size() < 30) event.resize(30, ' ');
    out += Engine::Format("{0,5:0.00}  {1} {2,5} {3,6} {4,4}/{5,-7} {6,-12} Lv{7,-3} {8,3} {9,9} {10,9}  {11}/{12}\n",
                          row.hours, event, row.walks, row.deaths, row.mapsUnlocked, row.mapsCovered, row.careerId,
                          row.careerLevel, row.careersOpen, row.money, row.diamonds, row.moneyEarned, row.moneySpent);
  }
  if (!r.timeline.empty()) {
    out += "equipped at the end:";
    // Items come from the last row, the one Run adds on stopping; empty slots are skipped.
    for (const std::string& item : r.timeline.back().equipped)
      if (!item.empty()) out += " [" + item + "]";
    out += "\n";
  }
  const ActionTally& t = r.actions;
  out += Engine::Format(
      "{0} walks, {1} deaths in {2:0.0} simulated hours; quests {3}, merged {4}, sold {5}, bought {6} (+{7} "
      "ammunition), "
      "careers opened {8}, skill levels {9}\n",
      r.walks, r.deaths, r.hours, t.questsTurnedIn, t.itemsMerged, t.itemsSold, t.itemsBought, t.ammoBought,
      t.careersOpened, t.skillLevels);
  out += (r.finished ? "finished: " : "stopped: ") + r.stopReason + "\n";
  return out;
}

// Numbers are appended directly, while strings and the equipped list go through WriteValue, which
// gives them their JSON form. A new text field has to take the same way.
std::string TimelineJson(const PlayResult& r, const PlayPolicy& policy, uint64_t seed) {
  using Engine::Json::WriteValue;
  std::string out = "{\"policy\":";
  WriteValue(out, policy.name);
  out += ",\"seed\":" + std::to_string(seed) + ",\"timeline\":[";
  for (size_t i = 0; i < r.timeline.size(); ++i) {
    const TimelineRow& row = r.timeline[i];
    // The comma goes before each row but the first, so none is left at the end of the array.
    out += i ? "," : "";
    out += "{\"hours\":" + Real(row.hours) + ",\"event\":";
    WriteValue(out, row.event);
    out += ",\"walks\":" + std::to_string(row.walks) + ",\"deaths\":" + std::to_string(row.deaths);
    out += ",\"careerId\":" + std::to_string(row.careerId) + ",\"careerLevel\":" + std::to_string(row.careerLevel);
    out +=
        ",\"careersOpen\":" + std::to_string(row.careersOpen) + ",\"levelsTotal\":" + std::to_string(row.levelsTotal);
    out +=
        ",\"mapsUnlocked\":" + std::to_string(row.mapsUnlocked) + ",\"mapsCovered\":" + std::to_string(row.mapsCovered);
    out += ",\"money\":" + std::to_string(row.money) + ",\"diamonds\":" + std::to_string(row.diamonds);
    out += ",\"moneyEarned\":" + std::to_string(row.moneyEarned) + ",\"moneySpent\":" + std::to_string(row.moneySpent);
    out += ",\"diamondsEarned\":" + std::to_string(row.diamondsEarned);
    out += ",\"diamondsSpent\":" + std::to_string(row.diamondsSpent) + ",\"equipped\":";
    WriteValue(out, row.equipped);
    out += "}";
  }
  const ActionTally& t = r.actions;
  out += "],\"finished\":" + std::string(r.finished ? "true" : "false") + ",\"stopReason\":";
  WriteValue(out, r.stopReason);
  out += ",\"hours\":" + Real(r.hours) + ",\"firstBossHours\":" + Real(r.firstBossHours) +
         ",\"walks\":" + std::to_string(r.walks) + ",\"deaths\":" + std::to_string(r.deaths);
  out += ",\"actions\":{\"questsTurnedIn\":" + std::to_string(t.questsTurnedIn) +
         ",\"itemsEquipped\":" + std::to_string(t.itemsEquipped) + ",\"itemsMerged\":" + std::to_string(t.itemsMerged) +
         ",\"itemsSold\":" + std::to_string(t.itemsSold) + ",\"itemsBought\":" + std::to_string(t.itemsBought) +
         ",\"ammoBought\":" + std::to_string(t.ammoBought) + ",\"careersOpened\":" + std::to_string(t.careersOpened) +
         ",\"skillLevels\":" + std::to_string(t.skillLevels) + "}";
  out +=
      ",\"lowestMoney\":" + std::to_string(r.lowestMoney) + ",\"lowestDiamonds\":" + std::to_string(r.lowestDiamonds);
  out += ",\"itemsPaidTwice\":" + std::to_string(r.itemsPaidTwice) + "}\n";
  return out;
}

}  // namespace Tolvane::Sim
