/*
 * Checks the tables behind a player's progress: the level table, the career tree, and the skill
 * and buffer rows. The level check looks at neighbouring rows first and then at the set of levels
 * as a whole, so it finds both wrong order and gaps. The career check follows predecessors up to
 * the root and then tests the skill types that careers teach, which makes it report problems on
 * the skill table too. A check does nothing when its own table is not usable, and tests that need
 * a second table are skipped when that one is not.
 */
#include <algorithm>
#include <set>
#include <unordered_set>

#include "App/tolvane-data/CheckSupport.h"
#include "App/tolvane-data/GameTableChecks.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Table/GameConfig.h"

namespace Tolvane::DataCheck {

// ---- level table ----------------------------------------------------------------

void CheckLevels(const DataSet& data, Report& report) {
  const auto& t = data.playerLvUp;
  // An empty table must stop here too, because the code below reads the first and last rows and
  // keys.
  if (!t.usable || t.rows.empty()) return;
  const auto& rows = t.rows;
  if (rows.front().playerLv != 1)
    report.Add(t.file, t.keys.front(), "playerLv",
               "the table starts at level " + Num(rows.front().playerLv) + "; a career starts at level 1");
  if (rows.front().expTotal != 0)
    report.Add(t.file, t.keys.front(), "expTotal",
               "expTotal " + Num(int64_t{rows.front().expTotal}) +
                   ": a new career's 0 experience must fall within the table, so the first row's expTotal must be 0 "
                   "(the lobby reads the row of the level below the first expTotal above the experience)");
  // Comparing with the highest level so far, not just the row before, catches a whole misplaced
  // run: in 1, 5, 3, 4 both 3 and 4 are reported. A repeated level is reported as well.
  int64_t highest = rows.front().playerLv;
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& prev = rows[i - 1];
    const auto& row = rows[i];
    if (row.playerLv <= highest) {
      report.Add(t.file, t.keys[i], "playerLv",
                 "level " + Num(row.playerLv) + " follows level " + Num(highest) +
                     ": the rows must list the levels in ascending order (levels are searched in table order)");
      continue;
    }
    highest = row.playerLv;
    if (row.playerLv < prev.playerLv) continue;  // the row before was out of order
    // With totals 0, 100 and 300, a player with 100 experience is at level 2, because 300 is the
    // first total above it; equal totals would leave a level nobody can be in. The expUp test
    // applies only between consecutive levels, where 100 + 200 must give 300, and is reported on
    // the earlier row, which holds the expUp.
    if (row.expTotal <= prev.expTotal)
      report.Add(t.file, t.keys[i], "expTotal",
                 "expTotal " + Num(int64_t{row.expTotal}) + " is not above the previous row's " +
                     Num(int64_t{prev.expTotal}) +
                     ": a level is found as the first row whose expTotal is above the experience, so expTotal must "
                     "ascend");
    else if (row.playerLv == prev.playerLv + 1 && int64_t{prev.expTotal} + prev.expUp != row.expTotal)
      report.Add(t.file, t.keys[i - 1], "expUp",
                 "expTotal " + Num(int64_t{prev.expTotal}) + " + expUp " + Num(int64_t{prev.expUp}) + " = " +
                     Num(int64_t{prev.expTotal} + prev.expUp) + ", but the next row's expTotal is " +
                     Num(int64_t{row.expTotal}) + " (the lobby's experience bar fills by expUp)");
  }
  // Every level from 1 up must have its row: the lobby reads the row of the level below the current one.
  std::set<int64_t> levels;
  // The set sorts the levels and drops repeats, so the gap search does not depend on the order of
  // the rows.
  for (const auto& row : rows) levels.insert(row.playerLv);
  for (auto it = levels.begin(); it != levels.end(); ++it) {
    auto next = std::next(it);
    // The end test must come first, since next may not be read at the end. A table that lacks
    // level 1 at its start has been reported by the first test above.
    if (next == levels.end() || *next == *it + 1 || *it < 0) continue;
    // Levels 3 and 6 give from 4 and to 5. The problem is placed on level 6, the one whose level
    // below is missing.
    const int64_t from = *it + 1, to = *next - 1;
    report.Add(t.file, Num(*next), "playerLv",
               (from == to ? "level " + Num(from) + " is missing"
                           : "levels " + Num(from) + " to " + Num(to) + " are missing") +
                   ": the lobby reads the row of the level below the current one");
  }
  int64_t top = 0;
  // Takes the highest level rather than the last row's, so a table in the wrong order is not also
  // reported as too short.
  for (const auto& row : rows) top = std::max(top, row.playerLv);
  if (top <= GameConfig::LevelMax)
    report.Add(t.file, t.keys.back(), "playerLv",
               "the table ends at level " + Num(top) + "; it must reach beyond GameConfig.LevelMax = " +
                   Num(int64_t{GameConfig::LevelMax}) + " (a row for level " + Num(int64_t{GameConfig::LevelMax} + 1) +
                   " ends level " + Num(int64_t{GameConfig::LevelMax}) + ")");
}

// ---- careers and skills ------------------------------------------------------------

void CheckCareers(const DataSet& data, Report& report) {
  const auto& t = data.career;
  if (!t.usable) return;
  const int64_t root = CareerService::NEW_CAREER_ID;
  if (const CareerTableData* r = t.Find(root); !r)
    report.Add(t.file, Num(root), "careerId",
               "the root career " + Num(root) + " has no row; every new player starts in it");
  else if (r->lastCareerId != 0)
    report.Add(t.file, Num(root), "lastCareerId",
               "lastCareerId " + Num(r->lastCareerId) + ": the root career has no predecessor (0)");

  std::unordered_set<int64_t> hasSuccessor;
  // Collects the ids that other careers name as their predecessor. A career that nothing follows
  // is therefore spared the lastCareerLv test below.
  for (const CareerTableData& row : t.rows) hasSuccessor.insert(row.lastCareerId);

  const auto skills = SkillsByType(data);
  std::set<int> levelsChecked;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const CareerTableData& row = t.rows[i];
    const std::string& key = t.keys[i];
    // The root has had its own test above and skips the tree tests, but its lastCareerLv and skill
    // types are checked like those of other careers.
    if (row.careerId != root) {
      if (row.lastCareerId == 0) {
        report.Add(t.file, key, "lastCareerId",
                   "no predecessor (0): only the root career " + Num(root) + " has none, so nothing unlocks this one");
      } else if (const CareerTableData* parent = t.Find(row.lastCareerId); !parent) {
        report.Add(t.file, key, "lastCareerId",
                   "predecessor " + Num(row.lastCareerId) + " has no row in CareerTableData");
      } else {
        // The chain of predecessors must reach the root.
        std::unordered_set<int64_t> walked = {row.careerId};
        const CareerTableData* at = parent;
        // Stops at the root, at a missing row, at a career without predecessor, or at an id
        // already walked. The insert comes last, so a career without predecessor stays out of
        // walked, and finding the stopping career in walked proves a loop. For 20 -> 30 -> 20, the
        // walk from 20 adds 30, comes back to 20 and fails to insert it.
        while (at && at->careerId != root && at->lastCareerId != 0 && walked.insert(at->careerId).second)
          at = t.Find(at->lastCareerId);
        if (at && at->careerId != root && walked.count(at->careerId))
          report.Add(t.file, key, "lastCareerId",
                     "the predecessors loop back to " + Num(at->careerId) + " without reaching the root " + Num(root) +
                         ", so nothing unlocks this career");
        // A child must sit exactly one step deeper than its predecessor: below a parent at depth
        // 1, depth 2 fits and depth 3 is reported. If the parent has no depth there is nothing to
        // compare with.
        const int32_t depth = row.Index();
        const int32_t parentDepth = parent->Index();
        if (depth < 0)
          report.Add(t.file, key, "careerId",
                     "the career id has no digit 0, so it has no depth in the career tree (the career screen's "
                     "breadcrumb places careers by the position of the id's first 0)");
        else if (parentDepth >= 0 && depth != parentDepth + 1)
          report.Add(t.file, key, "careerId",
                     "the id puts the career at depth " + Num(int64_t{depth}) +
                         " (its first digit 0), but its "
                         "predecessor " +
                         Num(parent->careerId) + " is at depth " + Num(int64_t{parentDepth}) +
                         "; the breadcrumb needs depth " + Num(int64_t{parentDepth} + 1));
      }
    }
    if (hasSuccessor.count(row.careerId) && row.lastCareerLv > GameConfig::LevelMax)
      report.Add(t.file, key, "lastCareerLv",
                 "successors open at level " + Num(row.lastCareerLv) +
                     ", beyond GameConfig.LevelMax = " + Num(int64_t{GameConfig::LevelMax}) + ": they can never open");
    if (!data.skill.usable) continue;
    for (int64_t type : row.skillTypes) {
      auto it = skills.find(static_cast<int>(type));
      if (it == skills.end()) {
        report.Add(
            t.file, key, "skillTypes",
            "skill type " + Num(type) + " has no skill row; the career's skill record is made from its first row");
        continue;
      }
      // A type taught by several careers has its levels checked once, under the first career that
      // teaches it. A type without skill rows has been handled before this point, so that problem
      // is reported for each career naming it.
      if (!levelsChecked.insert(static_cast<int>(type)).second) continue;
      // The skill record stays on the type's first row; its levels are the rows with the following ids.
      const SkillTableData* first = it->second.front();
      const std::string firstKey = Num(first->skillId);
      const std::string taught = "skill type " + Num(type) + " (taught by career " + key + ")";
      // Level k is expected at the first id plus k, which holds only if the first row is level 0.
      // With another start, the loop below would measure from the wrong row.
      if (first->skillLv != 0) {
        report.Add(
            data.skill.file, firstKey, "skillLv",
            taught + ": its first row has skillLv " + Num(first->skillLv) + "; a learned skill starts at level 0");
        continue;
      }
      for (int k = 1; k <= kSkillLevelMax; ++k) {
        // If the first row is 3000, level 3 must be row 3003, with the same skill type and skillLv
        // 3.
        const int64_t id = first->skillId + k;
        const SkillTableData* next = data.skill.Find(id);
        std::string why;
        if (!next)
          why = "there is no row " + Num(id);
        else if (static_cast<int>(next->skillType) != type)
          why = "row " + Num(id) + " has skillType " + Num(int64_t{static_cast<int32_t>(next->skillType)});
        else if (next->skillLv != k)
          why = "row " + Num(id) + " has skillLv " + Num(next->skillLv);
        if (why.empty()) continue;
        report.Add(data.skill.file, firstKey, "skillId",
                   taught + ": " + why + "; a learned skill needs rows with consecutive ids for levels 0 to " +
                       Num(int64_t{kSkillLevelMax}) + " (the upgrade preview reads the next id), level " +
                       Num(int64_t{k}) + " should be " + Num(id));
        // Only the lowest broken level is reported, because one gap or shift in the ids would
        // usually upset the levels after it as well.
        break;
      }
    }
  }
}

void CheckSkills(const DataSet& data, Report& report) {
  const auto& t = data.skill;
  if (!t.usable) return;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const SkillTableData& row = t.rows[i];
    // Type 0 is accepted on a skill row, while CheckItemAttributes demands at least 1 for a skill
    // attribute.
    if (!IsSkillType(static_cast<int>(row.skillType)))
      report.Add(t.file, t.keys[i], "skillType",
                 "skillType " + Num(int64_t{static_cast<int32_t>(row.skillType)}) + " is no skill type (0 to " +
                     Num(int64_t{kSkillTypeMax}) + ")");
    if (!data.buffer.usable) continue;
    const std::pair<int64_t, const char*> buffers[] = {{row.selfBufferId, "selfBufferId"},
                                                       {row.opponentBufferId, "opponentBufferId"}};
    // Only ids above 0 are looked up, so a skill that sets no buffer on one side or the other
    // passes.
    for (const auto& [id, field] : buffers)
      if (id > 0 && !data.buffer.Has(id))
        report.Add(t.file, t.keys[i], field, "buffer " + Num(id) + " has no row in BufferTableData");
  }
}

void CheckBuffers(const DataSet& data, Report& report) {
  const auto& t = data.buffer;
  if (!t.usable) return;
  // Buffer rows are held to the same range of skill types as skill rows, 0 included.
  for (size_t i = 0; i < t.rows.size(); ++i)
    if (!IsSkillType(static_cast<int>(t.rows[i].skillType)))
      report.Add(t.file, t.keys[i], "skillType",
                 "skillType " + Num(int64_t{static_cast<int32_t>(t.rows[i].skillType)}) + " is no skill type (0 to " +
                     Num(int64_t{kSkillTypeMax}) + ")");
}

}  // namespace Tolvane::DataCheck
