/*
 * Checks the language assets in four passes: which languages are offered, which columns lack a
 * text, which keys the game needs but cannot find, and whether placeholders fit their use. The
 * last two passes both work from NeededKeys, which combines the screens' keys with the keys built
 * from table rows, so a new kind of text must be added there to be covered by both. A column is
 * reached through a pointer to member, which lets one loop serve all seven languages.
 */
#include "App/tolvane-data/LanguageChecks.h"

#include <algorithm>
#include <unordered_map>

#include "App/tolvane-data/Placeholders.h"
#include "App/tolvane-data/UiTextKeys.h"
#include "Engine/Core/Format.h"

namespace Tolvane::DataCheck {
namespace {

using Vexlo::LanguageTableData;

struct Column {
  const char* name;
  const char* language;
  std::string LanguageTableData::*text;
};

constexpr size_t kColumnCount = 7;
// The order matters twice: CheckLanguageOffer collects languages in it, and CheckPlaceholders
// takes the first suitable column as the reference for the others, which is en_us when that text
// is present.
const Column kColumns[kColumnCount] = {
    {"en_us", "English", &LanguageTableData::en_us},
    {"zh_tw", "ChineseTraditional", &LanguageTableData::zh_tw},
    {"zh_cn", "ChineseSimplified", &LanguageTableData::zh_cn},
    {"ja_jp", "Japanese", &LanguageTableData::ja_jp},
    {"ko_kr", "Korean", &LanguageTableData::ko_kr},
    {"pt_br", "Portuguese", &LanguageTableData::pt_br},
    {"id_id", "Indonesian", &LanguageTableData::id_id},
};

// The language manager stops looking for languages once it has found this many.
constexpr size_t kLanguageCountMax = 6;

// A key the game reads: where the need comes from and how many arguments it formats in.
struct NeededKey {
  std::string file;   // the asset or table row that needs it
  std::string key;    // that row's key, or the text key for a screen's key
  std::string field;  // the property that reads it
  std::string home;   // the language asset the text belongs in
  int args = 0;
  std::string use;
};

// Every key the game reads, in a stable order: the screens' keys, then the row texts table by table.
std::vector<std::pair<std::string, NeededKey>> NeededKeys(const DataSet& data) {
  // A list rather than a map, so that the order is kept and a key needed in two places can appear
  // twice.
  std::vector<std::pair<std::string, NeededKey>> out;
  // The two branches make the result a temporary copy, and binding it to a const reference keeps
  // it alive until the function returns.
  const std::string& table = data.language.empty() ? std::string() : data.language[0].file;
  for (const UiTextKey& k : UiTextKeys())
    out.emplace_back(std::string(k.key),
                     NeededKey{table, std::string(k.key), "textKey", table, k.args, std::string(k.use)});
  const auto home = [&](const char* resource) { return std::string(resource) + ".json"; };
  // Joins the prefix and the row's key: "item_" and "608001" give the text key "item_608001",
  // expected in Json/LanguageItem.json. The argument count is 0 because these names and
  // descriptions are shown as written.
  const auto add = [&](const auto& t, size_t i, const std::string& prefix, const char* field, const char* asset,
                       const std::string& what) {
    out.emplace_back(prefix + t.keys[i], NeededKey{t.file, t.keys[i], field, home(asset), 0, what + " " + t.keys[i]});
  };
  for (size_t i = 0; i < data.item.rows.size(); ++i)
    add(data.item, i, "item_", "Name", "Json/LanguageItem", "the name of item");
  for (size_t i = 0; i < data.itemAttribute.rows.size(); ++i)
    add(data.itemAttribute, i, "attribute_", "Name", "Json/LanguageAttribute", "the name of attribute");
  for (size_t i = 0; i < data.career.rows.size(); ++i) {
    add(data.career, i, "career_", "Name", "Json/LanguageCareer", "the name of career");
    add(data.career, i, "career_content_", "Text", "Json/LanguageCareer", "the description of career");
  }
  // Skills are named by the first row of each type a career teaches (the player's skill
  // records stay on it) and by the rows enemies cast.
  std::vector<bool> named(data.skill.rows.size(), false);
  // Rows are marked by position first and added in one pass afterwards, so a skill that several
  // careers teach and enemies cast is listed once, and in table order.
  for (const CareerTableData& career : data.career.rows)
    for (int64_t type : career.skillTypes) {
      auto first = std::find_if(data.skill.rows.begin(), data.skill.rows.end(),
                                [&](const SkillTableData& row) { return static_cast<int64_t>(row.skillType) == type; });
      if (first != data.skill.rows.end()) named[first - data.skill.rows.begin()] = true;
    }
  // An enemy's skill id that has no row is passed over here, since there is no row to take a name
  // from.
  for (const EnemyTableData& enemy : data.enemy.rows)
    for (int64_t id : enemy.skillIds)
      if (auto it = data.skill.index.find(std::to_string(id)); it != data.skill.index.end()) named[it->second] = true;
  for (size_t i = 0; i < data.skill.rows.size(); ++i)
    if (named[i]) add(data.skill, i, "skill_", "Name", "Json/LanguageSkill", "the name of skill");
  // The enemy row with id 0 needs no name and is left out.
  for (size_t i = 0; i < data.enemy.rows.size(); ++i)
    if (data.enemy.rows[i].enemyId != 0)
      add(data.enemy, i, "enemy_", "Name", "Json/LanguageEnemy", "the name of enemy");
  for (size_t i = 0; i < data.map.rows.size(); ++i)
    add(data.map, i, "map_content_", "Content", "Json/LanguageMap", "the description of map");
  for (size_t i = 0; i < data.quest.rows.size(); ++i) {
    add(data.quest, i, "quest_", "Name", "Json/LanguageQuest", "the name of quest");
    // This prefix has no underscore before the id, unlike "career_content_" and "map_content_":
    // quest 12 reads "quest_content12".
    add(data.quest, i, "quest_content", "Text", "Json/LanguageQuest", "the description of quest");
  }
  return out;
}

// An asset that is not in the list counts as unusable, so CheckLanguageKeys stays silent about
// keys that belong in it.
bool AssetUsable(const DataSet& data, const std::string& file) {
  for (const auto& table : data.language)
    if (table.file == file) return table.usable;
  return false;
}

}  // namespace

void CheckLanguageOffer(const DataSet& data, Report& report) {
  if (data.language.empty() || !data.language[0].usable || data.language[0].rows.empty()) return;
  const auto& table = data.language[0];
  // The manager takes its languages from the first rows of "Json/LanguageTable", in column order.
  std::vector<size_t> found;
  // The limit is tested after a whole row, so the count can pass six: five languages from the
  // first row and two from the second make seven. If the first row has exactly six, the search
  // ends there and the seventh is not offered, even when later rows have it.
  for (const LanguageTableData& row : table.rows) {
    for (size_t c = 0; c < kColumnCount; ++c)
      if (!(row.*kColumns[c].text).empty() && std::find(found.begin(), found.end(), c) == found.end())
        found.push_back(c);
    if (found.size() >= kLanguageCountMax) break;
  }
  if (found.empty()) {
    report.Add(table.file, "", "",
               "Can not find any language, Please confirm whether to read the \"LanguageTable.json\". "
               "(no row has a text in any of the seven columns)");
    return;
  }
  // A language left out belongs to no single row, so the problem is placed on the first row, where
  // a text in that column would bring it into the offer.
  for (size_t c = 0; c < kColumnCount; ++c)
    if (std::find(found.begin(), found.end(), c) == found.end())
      report.Add(table.file, table.keys.front(), kColumns[c].name,
                 std::string(kColumns[c].language) +
                     " is never offered: the game takes its languages from the first rows of this asset and stops "
                     "once it has six, before a row with a " +
                     kColumns[c].name + " text");
}

void CheckLanguageColumns(const DataSet& data, Report& report) {
  for (const auto& table : data.language)
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const LanguageTableData& row = table.rows[r];
      size_t empty = 0;
      for (const Column& c : kColumns) empty += (row.*c.text).empty();
      // A row without texts gives one problem for the whole row instead of seven, one per column.
      if (empty == kColumnCount) {
        report.Add(table.file, table.keys[r], "", "the row has no text in any of the seven columns");
        continue;
      }
      for (const Column& c : kColumns)
        if ((row.*c.text).empty())
          report.Add(table.file, table.keys[r], c.name,
                     std::string("no ") + c.language + " text; in " + c.language + " the game shows the key instead");
    }
}

void CheckLanguageKeys(const DataSet& data, Report& report) {
  for (const auto& [textKey, need] : NeededKeys(data)) {
    // The lookup takes only the key, so a text found in another asset than need.home still counts
    // as present. The home asset serves the usability test and the message.
    if (data.Text(textKey)) continue;
    if (!AssetUsable(data, need.home)) continue;  // the asset itself is reported already
    // Only the screens' keys carry "textKey" as their field; keys from table rows carry Name, Text
    // or Content and are reported on the row that needs them.
    if (need.field == "textKey")
      report.Add(need.file, textKey, "textKey", "missing, so the game shows the key itself (" + need.use + ")");
    else
      report.Add(need.file, need.key, need.field,
                 "the language key " + textKey + " is missing (it belongs in " + need.home + "), so " + need.use +
                     " shows as " + textKey);
  }
}

void CheckPlaceholders(const DataSet& data, Report& report) {
  std::unordered_map<std::string, const NeededKey*> needs;
  const auto needed = NeededKeys(data);
  // The map points into needed, so that list must stay unchanged while the map is used. For a key
  // listed twice the first entry is kept, and as the screens' keys come first, their argument
  // count wins.
  for (const auto& [textKey, need] : needed) needs.emplace(textKey, &need);
  for (size_t a = 0; a < data.language.size(); ++a) {
    const auto& table = data.language[a];
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const std::string& key = table.keys[r];
      auto winner = data.texts.find(key);
      // data.texts holds one asset and row per key. Other rows with the same key are passed over,
      // so a key is judged once, on the row that supplies its text.
      if (winner == data.texts.end() || winner->second.asset != a || winner->second.row != r) continue;
      const LanguageTableData& row = table.rows[r];
      auto n = needs.find(key);
      const NeededKey* need = n == needs.end() ? nullptr : n->second;
      std::optional<std::set<int>> reference;
      std::string referenceColumn;
      for (const Column& c : kColumns) {
        const std::string& text = row.*c.text;
        if (text.empty()) continue;
        const FormatShape shape = ReadFormat(text);
        // There are three cases. A text with arguments must be a valid format and stay within
        // them, a text used without arguments must hold no placeholders, and a text with no known
        // use is only compared between its columns.
        if (need && need->args > 0) {
          if (!shape.error.empty()) {
            report.Add(table.file, key, c.name,
                       "the text is not a valid format (" + shape.error + "); the game shows the key instead (" +
                           need->use + ")");
            continue;
          }
          // With 2 arguments the valid indices are 0 and 1, so "{0} {2}" leaves {2} in this set.
          // Using fewer placeholders than arguments is not a problem by itself.
          std::set<int> beyond;
          for (int i : shape.indices)
            if (i >= need->args) beyond.insert(i);
          if (!beyond.empty()) {
            report.Add(table.file, key, c.name,
                       PlaceholderList(beyond) + (beyond.size() == 1 ? " is" : " are") + " beyond the " +
                           std::to_string(need->args) + (need->args == 1 ? " argument" : " arguments") +
                           " the game passes (" + need->use + "); the game shows the key instead");
            continue;
          }
        } else if (need) {
          // Braces that do not read as a format are not reported here, because a text without
          // arguments is not formatted.
          if (!shape.indices.empty())
            report.Add(table.file, key, c.name,
                       "the text holds " + PlaceholderList(shape.indices) +
                           ", but the game shows it as written, without arguments (" + need->use + ")");
          continue;
        }
        // Needed keys have left the loop by now if they had an error, so this passes over
        // unreadable texts of keys with no known use and keeps them from becoming the reference.
        if (!shape.error.empty()) continue;
        // The first text to get this far sets the reference. Sets are compared, so order and
        // repetition do not matter: "{1} {0}" matches "{0} {1} {0}".
        if (!reference) {
          reference = shape.indices;
          referenceColumn = c.name;
        } else if (shape.indices != *reference) {
          report.Add(table.file, key, c.name,
                     "placeholders " + PlaceholderList(shape.indices) + " differ from " + referenceColumn + "'s " +
                         PlaceholderList(*reference) + "; every language should use the same ones");
        }
      }
    }
  }
}

void CheckLanguages(const DataSet& data, Report& report) {
  CheckLanguageOffer(data, report);
  CheckLanguageColumns(data, report);
  CheckLanguageKeys(data, report);
  CheckPlaceholders(data, report);
}

}  // namespace Tolvane::DataCheck
