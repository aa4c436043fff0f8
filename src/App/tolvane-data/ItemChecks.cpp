/*
 * Checks the item, item attribute and store tables row by row and adds what it finds to the shared
 * report. The item check reaches furthest: it gathers enemy drops, quest rewards and the starting
 * kit to learn which items are owned with their raw values, then looks for a skill row at the
 * levels such items, and bought ones, would carry. A check returns at once when its own table is
 * not usable, and lookups in the attribute and skill tables are skipped when those are not.
 */
#include <algorithm>
#include <set>
#include <unordered_set>

#include "App/tolvane-data/CheckSupport.h"
#include "App/tolvane-data/GameTableChecks.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Shop/ShopService.h"

namespace Tolvane::DataCheck {

// ---- items ----------------------------------------------------------------------

void CheckItems(const DataSet& data, Report& report) {
  const auto& t = data.item;
  if (!t.usable) return;
  const auto skills = SkillsByType(data);
  // Items that reach the inventory with the row's own values: drops, quest rewards, the starting kit.
  std::unordered_set<int64_t> obtainedAsIs(EquipService::InitItems().begin(), EquipService::InitItems().end());
  for (const EnemyTableData& enemy : data.enemy.rows)
    obtainedAsIs.insert(enemy.itemDrops.begin(), enemy.itemDrops.end());
  for (const QuestTableData& quest : data.quest.rows) obtainedAsIs.insert(quest.itemIds.begin(), quest.itemIds.end());
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const ItemTableData& row = t.rows[i];
    const std::string& key = t.keys[i];
    // Integer division leaves the leading digit of a six-digit id: 608001 / 100000 = 6. Smaller
    // ids give 0 and seven-digit ids give 10 or more, so both fall outside 1 to 9. The type is
    // compared only once the kind is in range.
    const int64_t kind = row.itemId / 100000;
    if (kind < 1 || kind > 9)
      report.Add(t.file, key, "itemId",
                 "the item's kind is itemId / 100000 = " + Num(kind) + ", which is no item kind (1 Head to 9 Special)");
    else if (static_cast<int64_t>(row.type) != kind)
      report.Add(t.file, key, "type",
                 "type " + Num(int64_t{static_cast<int32_t>(row.type)}) +
                     ", but the item's kind is itemId / 100000 = " + Num(kind));
    const auto& ids = row.itemAttributeIds;
    const auto& values = row.itemAttributeIValues;
    if (ids.size() != values.size())
      report.Add(t.file, key, "itemAttributeIValues",
                 Num(int64_t(values.size())) + (values.size() == 1 ? " value" : " values") + " for " +
                     Num(int64_t(ids.size())) + (ids.size() == 1 ? " attribute id" : " attribute ids") +
                     ": itemAttributeIValues needs one value per id of itemAttributeIds");
    std::set<int64_t> seen;
    for (size_t a = 0; a < ids.size(); ++a) {
      const int64_t id = ids[a];
      // The insert fails when the id is already in the set, so an id listed three times is
      // reported twice. The repeated entry still goes through the tests below.
      if (!seen.insert(id).second)
        report.Add(t.file, key, "itemAttributeIds",
                   "attribute id " + Num(id) + " is listed twice; merging items needs distinct ids per item");
      // Skipping here, rather than before the loop, keeps the duplicate test running when the
      // attribute table could not be used.
      if (!data.itemAttribute.usable) continue;
      const ItemAttributeTableData* attribute = data.itemAttribute.Find(id);
      if (!attribute) {
        report.Add(t.file, key, "itemAttributeIds",
                   "attribute id " + Num(id) + " has no row in ItemAttributeTableData");
        continue;
      }
      // The size test must come before values[a] is read below, because the two lists may differ
      // in length; that mismatch has been reported above.
      if (IsFixedAttribute(id) || a >= values.size() || !data.skill.usable) continue;
      // A skill attribute adds the skill row of its type at the level the item's line holds: the
      // row's value on a dropped or given item, that value times the tier level on a bought one.
      const int type = static_cast<int>(attribute->skillType);
      const float v = values[a];
      std::vector<std::string> missing;
      // Gathers the levels that have no skill row, so one attribute gives one problem that lists
      // them together instead of one problem per level.
      const auto carried = [&](float level, const std::string& how) {
        if (!SkillAtLevel(skills, type, level)) missing.push_back(Num(level) + " (" + how + ")");
      };
      if (obtainedAsIs.count(row.itemId)) carried(v, "dropped or given");
      const std::pair<int32_t, const char*> tiers[] = {
          {row.lowItemLv, "lowItemLv"}, {row.midItemLv, "midItemLv"}, {row.hiItemLv, "hiItemLv"}};
      // A tier level of 0 or less means the item is not sold in that tier. With a value of 2,
      // lowItemLv 1 and midItemLv 3, the levels looked up are 2 and 6.
      for (const auto& [lv, name] : tiers)
        if (lv > 0) carried(v * static_cast<float>(lv), std::string("bought at ") + name + " " + Num(int64_t{lv}));
      if (missing.empty()) continue;
      std::string levels;
      for (const std::string& m : missing) levels += (levels.empty() ? "" : ", ") + m;
      report.Add(t.file, key, "itemAttributeIValues",
                 "skill attribute " + Num(id) + " with value " + Num(v) + ": no skill row of skillType " +
                     Num(int64_t{type}) + " has the level an owned item carries, " + levels +
                     "; the item's attribute totals fail on it");
    }
  }
  // The starting equipment and the ammunition.
  for (int64_t id : EquipService::InitItems())
    if (!t.Has(id))
      report.Add(t.file, Num(id), "itemId",
                 "the starting weapon " + Num(id) + " has no row; a new player receives and equips it");
  if (const ItemTableData* arms = t.Find(ShopService::ARMS_ITEM_ID); !arms) {
    report.Add(t.file, Num(ShopService::ARMS_ITEM_ID), "itemId",
               "the ammunition " + Num(ShopService::ARMS_ITEM_ID) + " has no row; the shop always sells it");
  } else {
    // Stays 0 when the ammunition has no attribute 2, which the test below then reports. The cast
    // drops fractions, so 0.5 rounds also count as 0. If id 2 is listed more than once, the last
    // value is used.
    int32_t rounds = 0;
    for (size_t a = 0; a < arms->itemAttributeIds.size() && a < arms->itemAttributeIValues.size(); ++a)
      if (arms->itemAttributeIds[a] == 2) rounds = static_cast<int32_t>(arms->itemAttributeIValues[a]);
    if (rounds <= 0)
      report.Add(t.file, Num(ShopService::ARMS_ITEM_ID), "itemAttributeIds",
                 "the ammunition's magazine attribute (id 2) is " + Num(int64_t{rounds}) +
                     ": a purchase adds that many rounds to the stock, so it must be above 0");
  }
  // The shop draws ITEM_MAX offers from each tier's pool.
  const std::pair<int32_t ItemTableData::*, const char*> pools[] = {
      {&ItemTableData::lowItemLv, "low"}, {&ItemTableData::midItemLv, "mid"}, {&ItemTableData::hiItemLv, "high"}};
  // Runs parallel to pools: the same index p picks the level field, the tier's name and the field
  // name for the report.
  const char* fields[] = {"lowItemLv", "midItemLv", "hiItemLv"};
  for (size_t p = 0; p < 3; ++p) {
    // Counts rows by the same "above 0" rule as the bought levels above. An item with all three
    // levels set counts once in each of the three pools.
    const auto n =
        std::count_if(t.rows.begin(), t.rows.end(), [&](const ItemTableData& row) { return row.*pools[p].first > 0; });
    if (n < ShopService::ITEM_MAX)
      report.Add(t.file, "", fields[p],
                 "only " + Num(int64_t(n)) + (n == 1 ? " item is" : " items are") + " sold in the " + pools[p].second +
                     " tier (" + fields[p] + " above 0); the shop draws " + Num(int64_t{ShopService::ITEM_MAX}) +
                     " offers per tier");
  }
}

void CheckItemAttributes(const DataSet& data, Report& report) {
  const auto& t = data.itemAttribute;
  if (!t.usable) return;
  const auto skills = SkillsByType(data);
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const ItemAttributeTableData& row = t.rows[i];
    // Fixed attributes add no skill row, so neither their skillType nor their value is held to the
    // rules below.
    if (IsFixedAttribute(row.itemAttributeId)) continue;
    const int type = static_cast<int>(row.skillType);
    if (type <= 0 || type > kSkillTypeMax) {
      report.Add(t.file, t.keys[i], "skillType",
                 "skillType " + Num(int64_t{type}) +
                     ": an attribute id outside 1 to 9 is a skill attribute and must "
                     "name a skill type (1 to " +
                     Num(int64_t{kSkillTypeMax}) + ")");
      // Without a valid skill type there is no group of skill rows to search, so the level test
      // would only repeat the same problem.
      continue;
    }
    // Here the attribute row's own value is the level looked up, while CheckItems uses the values
    // stored on the item. Without a usable skill table the lookup would blame the attributes for
    // rows that could not be read.
    if (data.skill.usable && !SkillAtLevel(skills, type, row.value))
      report.Add(t.file, t.keys[i], "value",
                 "no skill row of skillType " + Num(int64_t{type}) + " has skillLv " + Num(row.value) +
                     " (an item's table totals add that row)");
  }
}

void CheckStoreItems(const DataSet& data, Report& report) {
  const auto& t = data.storeItem;
  if (!t.usable) return;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const StoreItemTableData& row = t.rows[i];
    // The two limits treat 0 differently: a pointCount of 0 is a problem, while an overRate of 0
    // is a valid package without a bonus.
    if (row.pointCount <= 0)
      report.Add(t.file, t.keys[i], "pointCount",
                 "pointCount " + Num(int64_t{row.pointCount}) + ": the package would credit no diamonds");
    if (row.overRate < 0)
      report.Add(t.file, t.keys[i], "overRate", "overRate " + Num(row.overRate) + " is below 0 (0 means no bonus)");
  }
}

}  // namespace Tolvane::DataCheck
