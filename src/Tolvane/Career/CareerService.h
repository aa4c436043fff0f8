#pragma once
// The player's careers: the stored records (set "CareerSchema", key field
// "careerId"), the career in use and the free skill points.
//
// Free skill points are not stored: at the start of a run they are the root's
// level, plus the levels each opened career has gained beyond its first, less
// 10 for each opened career, less the points spent on skills; the operations
// keep them up to date, and a restart finds the same number.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Career/CareerSchema.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

namespace Tolvane {

class CareerService {
 public:
  using Ptr = std::shared_ptr<CareerSchema>;

  static constexpr int64_t NEW_CAREER_ID = 100000;   // the root career of a new player
  static constexpr int32_t OPEN_CAREER_POINTS = 10;  // the price of opening a career

  static Vexlo::VxStringSet<CareerSchema>& careerSet();
  // Raised by SetUseCareer with the new career in use.
  static Engine::Event<int64_t>& updateCareerInfoEvent();

  static int32_t SkillPoints();
  // Raised after the free points change by a level gained or points spent
  // (opening a career raises updateCareerInfoEvent).
  static Engine::Event<>& skillPointsEvent();
  static int64_t CareerUseId();  // 0 when there is none
  static Ptr CareerNow();

  static bool IsUnlockCareer(int64_t careerId);
  static Ptr Find(int64_t careerId);  // a missing id raises the record set's error

  // Gives experience to the career in use: levels, skill points, unlocked
  // successors. Returns the career's experience afterwards.
  static int32_t AddExp(int32_t expAdd);

  static std::vector<Ptr> GetNowJobList(int64_t careerId);  // the career and its siblings
  static std::vector<Ptr> GetNowCareerList();
  // Every successor of jobId; those without a record as unstored defaults.
  static std::vector<Ptr> GetNextCareerList(int64_t jobId);
  static std::vector<Ptr> GetNextJobList();

  // Switches the career in use; an unopened career opens for 10 free points.
  // Nothing happens for the career in use, a career without a record, or too
  // few points.
  static void SetUseCareer(int64_t careerId);
  // Raises "此技能不夠扣除, pointSub = {0}, SkillPoints = {1}" when short.
  static void SubSkillPoint(int32_t pointSub);

  // Debug: makes the career current and sets its experience (with the usual effects).
  static Ptr UpdateCareer(int64_t careerId, int32_t exp);
  // Debug: deletes the stored record.
  static Ptr RemoveCareer(int64_t careerId);

  // The attributes of all careers (shared: add it at once, do not keep it);
  // also reports each attribute to the quests.
  static const BasicValue& GetTotalBasicValue();
};

}  // namespace Tolvane
