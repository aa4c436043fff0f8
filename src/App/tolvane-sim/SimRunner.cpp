/*
 * Sets up a character in the current store and plays walks of a map in simulated time, then
 * condenses their results into statistics. ApplyCharacter and SelectMap prepare the records first,
 * and since ApplyCharacter ends with a runtime restart, a WalkRunner has to be built after it. The
 * runner's constructor subscribes to the fight service's events, which fill a shared tally while
 * RunWalk drives the frames. RunWalk clears that tally at the start of a walk and copies it into a
 * WalkResult at the end, and Summarize takes a list of those results.
 */
#include "App/tolvane-sim/SimRunner.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Store/Store.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/FightingDisplay.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Fighting/FightingTextLog.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane::Sim {
namespace {

// Linear interpolation between the closest ranks of sorted values.
double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  // The rank may fall between two values. For 10, 20, 30, 40 and p = 0.25 it is 0.75, so lo is 0,
  // hi is 1 and the result is 10 + 10 * 0.75 = 17.5. A p outside 0 to 1 would index past the ends.
  const double rank = p * static_cast<double>(sorted.size() - 1);
  const auto lo = static_cast<size_t>(std::floor(rank));
  const auto hi = static_cast<size_t>(std::ceil(rank));
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - static_cast<double>(lo));
}

}  // namespace

Summary Summarize(const std::vector<WalkResult>& walks) {
  Summary s;
  s.walks = static_cast<int32_t>(walks.size());
  // With no walks everything stays zero, which also keeps front(), back() and the divisions by
  // s.walks below valid.
  if (walks.empty()) return s;
  std::vector<double> km;
  int deaths = 0, completed = 0;
  for (const WalkResult& w : walks) {
    km.push_back(w.kmReached);
    deaths += w.endType == FightingEndType::Dead;
    // A walk that ended as BackFighting, a timed-out one included, counts in neither total, so the
    // two rates need not add up to 1.
    completed += w.endType == FightingEndType::EndMapLavel;
    s.simulatedSeconds += w.simulatedSeconds;
    s.exp += w.exp;
  }
  // Percentile and the minimum and maximum rely on this order.
  std::sort(km.begin(), km.end());
  s.kmMin = km.front();
  s.kmMax = km.back();
  s.kmMedian = Percentile(km, 0.5);
  s.kmP25 = Percentile(km, 0.25);
  s.kmP75 = Percentile(km, 0.75);
  s.deathRate = static_cast<double>(deaths) / s.walks;
  s.completionRate = static_cast<double>(completed) / s.walks;
  // 500 exp in 1800 simulated seconds gives 1000 per hour. The guard covers walks that ran no
  // frame at all.
  s.expPerHour = s.simulatedSeconds > 0 ? static_cast<double>(s.exp) * 3600.0 / s.simulatedSeconds : 0;
  return s;
}

int32_t ExpForLevel(int32_t level) {
  const PlayerLvUpTableData* row =
      TableManager::playerLvUp().Find([level](const PlayerLvUpTableData& r) { return r.playerLv == level; });
  if (!row) throw Engine::Error(Engine::Format("The level table has no level {0}", level));
  // Checks the table against the career's own reckoning: a record with this experience must report
  // the level asked for, or the level is refused.
  CareerSchema probe;
  probe.isOpen = true;
  probe.exp = row->expTotal;
  if (probe.CareerLv() != level)
    throw Engine::Error(Engine::Format("The level table cannot hold a career at level {0}", level));
  return row->expTotal;
}

void ApplyCharacter(const CharacterOptions& c) {
  if (c.name) PlayerService::EditName(*c.name);
  if (c.careerId) {
    auto& careers = CareerService::careerSet();
    const int64_t id = *c.careerId;
    // The row is not used. The lookup stands here so that an unknown id raises before any career
    // record changes.
    TableManager::career().Find(id);
    for (const auto& record : careers.ToArray())
      if (record && record->isUse && record->careerId != id) careers.SetValue(record->careerId, "isUse", false);
    CareerService::Ptr record;
    // A career already held keeps its experience; one not yet held starts from a fresh record.
    if (!careers.TryGetValue(id, record) || !record) {
      record = std::make_shared<CareerSchema>();
      record->careerId = id;
    }
    record->isOpen = true;
    record->isUse = true;
    careers.Update(id, record);
    SkillService::UnlockCareerSkills(id);
    Engine::Runtime::Restart();  // the career service takes up the career in use
  }
  if (c.careerLevel) {
    CareerService::Ptr record = CareerService::CareerNow();
    record->exp = ExpForLevel(*c.careerLevel);
    record->lastLv = *c.careerLevel;  // no level gain is left to report
    // Asked for again: the restart above dropped the set held before it.
    CareerService::careerSet().Update(record->careerId, record);
  }
  // Read after the career switch above, so the skill options act on the career just chosen.
  const int64_t careerId = CareerService::CareerUseId();
  auto& skills = SkillService::skillSet();
  // Runs before the single skills so that those win: all skills at 5 and then skill 7 at 9 leaves
  // skill 7 at 9.
  if (c.allSkills)
    for (const auto& record : SkillService::GetCareerSkills(careerId))
      skills.SetValue(record->skillUid, "skillLv", static_cast<int64_t>(*c.allSkills));
  for (const auto& [skillId, level] : c.skills) {
    TableManager::skill().Find(skillId);
    // Both ids must match, as the set can hold skills of several careers. A match is changed in
    // place, so no second record arises for the same skill.
    auto held = skills.Find([&](const SkillSchema& s) { return s.careerId == careerId && s.skillId == skillId; });
    if (held) {
      skills.SetValue(held->skillUid, "skillLv", static_cast<int64_t>(level));
    } else {
      SkillSchema record;
      record.careerId = careerId;
      record.skillId = skillId;
      record.skillLv = level;
      skills.Create(record);
    }
  }
  for (int64_t itemId : c.equip) {
    TableManager::item().Find(itemId);
    const auto item = ItemService::Add(itemId, false);
    EquipService::Equip(item->itemUid);
  }
  if (c.ammo) {
    // Looked up after the equip loop, so an ammunition item equipped by the same options is the
    // one that gets the rounds.
    const auto ammo = EquipService::GetEquip(ItemType::Arms);
    if (!ammo) throw Engine::Error("--ammo needs an equipped ammunition item (--equip)");
    ItemService::itemSet().SetValue(ammo->itemUid, "magazine", *c.ammo);
  }
  Engine::Runtime::Restart();
}

void SelectMap(int64_t mapId) {
  // The first attempt doubles as the test for an unlocked map; only when it is refused is the map
  // unlocked and selected again.
  if (!MapService::SelectMapId(mapId)) {
    MapService::UnlockMapId(mapId);
    MapService::SelectMapId(mapId);
  }
}

struct WalkRunner::Impl {
  // Declared before the log, which is built on it, so that it is destroyed after the log.
  FightingDisplay display;
  // The combat log, made once a reader asks for its lines (--log): nothing
  // else reads them, and formatting every hit through the language tables
  // would cost more than the fight itself.
  std::unique_ptr<FightingTextLog> log;
  // What the walk now running has seen, kept apart from the service's notifications.
  struct Tally {
    int32_t kills = 0;
    int64_t exp = 0;
    std::vector<int64_t> drops;
    // An item uid counts once, however often its drop is announced. The drops list holds item ids,
    // so the same id can still appear twice for two separate items.
    std::unordered_set<int64_t> seenUids;
    bool ended = false;
    FightingEndType endType = FightingEndType::BackFighting;
  };
  std::shared_ptr<Tally> tally = std::make_shared<Tally>();
};

WalkRunner::WalkRunner() : impl_(std::make_unique<Impl>()) {
  // The listeners hold the tally weakly: once the runner is gone, lock() yields null and a later
  // event does nothing.
  std::weak_ptr<Impl::Tally> tally = impl_->tally;
  FightingService::deadEnemyEvent().Add([tally](const std::string&, int32_t exp, int32_t) {
    if (auto t = tally.lock()) {
      ++t->kills;
      t->exp += exp;
    }
  });
  FightingService::dropItemEvent().Add([tally](const std::shared_ptr<ItemSchema>& item) {
    if (auto t = tally.lock())
      if (item && t->seenUids.insert(item->itemUid).second) t->drops.push_back(item->itemId);
  });
  FightingService::endFightingEvent().Add([tally](FightingEndType type) {
    if (auto t = tally.lock()) {
      t->ended = true;
      t->endType = type;
    }
  });
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
WalkRunner::~WalkRunner() = default;

WalkResult WalkRunner::RunWalk(int32_t km, double maxSeconds) {
  Impl::Tally& t = *impl_->tally;
  // Assigned in place rather than replaced by a new object, since the listeners' weak pointers
  // refer to this very tally.
  t = Impl::Tally{};
  // The fight page opening: the log is reset and the walk starts.
  if (logLine && !impl_->log) {
    impl_->log = std::make_unique<FightingTextLog>(impl_->display);
    impl_->log->lineAddedEvent().Add([this](const std::string& line) {
      // Tested again for each line, because logLine is public and may be cleared after the log was
      // made.
      if (logLine) logLine(line);
    });
  }
  if (impl_->log) impl_->log->Reset();
  FightingService::SetKmMax(km);
  FightingService::StartFighting();

  // The engine's frame: the fixed steps owed, then the frame's update. Time
  // is counted in 1/300 s so that a frame (5) and a fixed step (6) add up exactly.
  constexpr int kFrameUnits = 5;
  constexpr int kStepUnits = 6;
  constexpr float kFrameSeconds = 1.0f / FRAMES_PER_SECOND;
  const auto maxFrames = static_cast<int64_t>(maxSeconds * FRAMES_PER_SECOND);
  int64_t frames = 0;
  int owed = 0;
  int64_t tenthKillFrame = -1;
  while (!FightingService::isEndFighting() && frames < maxFrames) {
    // Starting from 0, the first frame owes 5 and takes no step; the second owes 10, takes one and
    // keeps 4. The remainders then run 3, 2, 1, 0, so six frames make five steps.
    owed += kFrameUnits;
    // The end is tested here too, so that no further step is played once a step has ended the
    // fight.
    while (owed >= kStepUnits && !FightingService::isEndFighting()) {
      owed -= kStepUnits;
      impl_->display.FixedUpdate(FightingDisplay::FIXED_STEP);
    }
    FightingService::UpdateAction(kFrameSeconds);
    Engine::Store::Current().CommitFrame();  // the end of the engine's frame
    ++frames;
    // Taken after the frame is counted, so a tenth kill during the first frame would give 1/60 s,
    // not 0.
    if (tenthKillFrame < 0 && t.kills >= 10) tenthKillFrame = frames;
  }
  WalkResult result;
  if (!FightingService::isEndFighting()) {
    result.timedOut = true;
    // Ends the fight in the service as well, so that it is not left running when the next walk
    // starts.
    FightingService::EndFighting(FightingEndType::BackFighting);
  }
  result.endType = t.endType;
  // Caps the reported kilometre at the distance asked for.
  result.kmReached = std::min(FightingService::kmNow(), km);
  result.kills = t.kills;
  result.exp = t.exp;
  result.drops = t.drops;
  result.simulatedSeconds = static_cast<double>(frames) / FRAMES_PER_SECOND;
  if (tenthKillFrame >= 0) result.tenthKillSeconds = static_cast<double>(tenthKillFrame) / FRAMES_PER_SECOND;
  if (logLine) logLine(FightingLogText::EndText(result.endType));
  return result;
}

}  // namespace Tolvane::Sim
