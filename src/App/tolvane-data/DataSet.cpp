/*
 * Reads a data folder into a DataSet and reports what is wrong on the way instead of stopping at
 * the first problem. LoadDataSet takes the paths from AssetPaths and calls LoadTable for each;
 * that in turn has ReadAsset parse the file and call back for every row object. The language
 * tables are merged into `texts` as they load, each key holding the position of its winning row,
 * and Text and TextFile follow that position back into `language`.
 */
#include "App/tolvane-data/DataSet.h"

#include <fstream>
#include <sstream>

namespace Tolvane::DataCheck {
namespace fs = std::filesystem;
namespace {

// The start of a text for a message: one line, at most `max` bytes, cut at a
// character boundary.
std::string Excerpt(const std::string& text, size_t max = 40) {
  std::string out;
  for (char c : text) {
    // The length is tested only at a byte that starts a UTF-8 character, since continuation bytes
    // have the form 10xxxxxx. A three-byte character begun at 39 bytes is therefore finished, and
    // the text reaches 42 bytes before the ellipsis.
    if (out.size() >= max && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      out += "…";
      break;
    }
    if (c == '\n' || c == '\r' || c == '\t') {
      // A run of line breaks and tabs becomes one space, and none at the start: a bracket, a line
      // break, a tab and a brace come out as "[ {".
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += c;
  }
  return out;
}

std::string Where(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

const char* KindName(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::array:
      return "an array";
    case boost::json::kind::object:
      return "an object";
    case boost::json::kind::string:
      return "a string";
    case boost::json::kind::bool_:
      return "a boolean";
    case boost::json::kind::null:
      return "null";
    // Boost.JSON has three kinds of number (signed, unsigned and double), and all of them end
    // here.
    default:
      return "a number";
  }
}

}  // namespace

std::string RowPosition(size_t i) { return "data[" + std::to_string(i) + "]"; }

AssetRead ReadAsset(const fs::path& folder, const std::string& resource, Report& report,
                    const std::function<void(size_t, const boost::json::object&)>& row) {
  AssetRead read;
  const std::string file = resource + ".json";
  std::ifstream in(folder / file, std::ios::binary);
  std::error_code ec;
  // Opening a folder as a stream can succeed on some systems, hence the second test. The error
  // code keeps is_directory from throwing.
  if (!in || fs::is_directory(folder / file, ec)) {
    report.Add(file, "", "", "Resources load json path fail, TableData::ImportJson jsonPath = " + resource);
    return read;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  read.present = true;

  // The game wraps the text as {"items":...} and parses that; its message names the wrapped text.
  const std::string failure =
      "JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = {\"items\":" + Excerpt(text) + "}: ";
  boost::json::stream_parser parser;
  boost::system::error_code jec;
  const size_t used = parser.write(text.data(), text.size(), jec);
  // finish tells the parser that no more text comes; an array that is never closed shows as an
  // error only here. Text left over after the array already fails in write.
  if (!jec) parser.finish(jec);
  if (jec) {
    // When the text ends too soon, everything was consumed and the place reported is its end.
    const size_t at = parser.done() || used < text.size() ? used : text.size();
    report.Add(file, "", "", failure + jec.message() + " at " + Where(text, at));
    return read;
  }
  const boost::json::value json = parser.release();
  if (!json.is_array()) {
    report.Add(file, "", "", failure + "the text is " + KindName(json) + ", not one JSON array of rows");
    return read;
  }
  // Set before the test for rows, so an empty array is reported but still counts as usable.
  read.usable = true;
  const boost::json::array& rows = json.get_array();
  if (rows.empty()) {
    report.Add(file, "", "", "tempAr.Length = 0 無資料, jsonPath = " + resource + ": the asset holds no rows");
    return read;
  }
  // The index counts null and wrong elements too, so a reported position matches the asset's
  // array.
  for (size_t i = 0; i < rows.size(); ++i) {
    const boost::json::value& element = rows[i];
    if (element.is_object()) {
      row(i, element.get_object());
    } else if (element.is_null()) {
      report.Add(file, RowPosition(i), "", "the row is empty (null); the game skips it");
    } else {
      report.Add(
          file, RowPosition(i), "",
          std::string("the row is ") + KindName(element) + ", not a JSON object; the game cannot load this asset");
    }
  }
  return read;
}

std::vector<std::string> AssetPaths() {
  std::vector<std::string> paths = {"Json/PlayerLvUpTableData", "Json/ItemTableData",   "Json/ItemAttributeTableData",
                                    "Json/StoreItemTableData",  "Json/CareerTableData", "Json/SkillTableData",
                                    "Json/BufferTableData",     "Json/EnemyTableData",  "Json/MapTableData",
                                    "Json/QuestTableData",      "Json/LanguageTable"};
  for (const std::string& path : TableManager::LanguageAssets()) paths.push_back(path);
  return paths;
}

DataSet LoadDataSet(const fs::path& folder, Report& report) {
  DataSet data;
  const std::vector<std::string> paths = AssetPaths();
  // The tables are tied to their paths by number, so a change to the order in AssetPaths must be
  // made here as well. AssetCount and the resize below also rely on exactly ten game tables coming
  // first.
  LoadTable(folder, paths[0], "playerLv", data.playerLvUp, report);
  LoadTable(folder, paths[1], "itemId", data.item, report);
  LoadTable(folder, paths[2], "itemAttributeId", data.itemAttribute, report);
  LoadTable(folder, paths[3], "shopItemId", data.storeItem, report);
  LoadTable(folder, paths[4], "careerId", data.career, report);
  LoadTable(folder, paths[5], "skillId", data.skill, report);
  LoadTable(folder, paths[6], "bufferId", data.buffer, report);
  LoadTable(folder, paths[7], "enemyId", data.enemy, report);
  LoadTable(folder, paths[8], "mapId", data.map, report);
  LoadTable(folder, paths[9], "questId", data.quest, report);
  // What follows the ten game tables is language: with three row-text assets there are 14 paths
  // and 4 language tables, the first read from paths[10].
  data.language.resize(paths.size() - 10);
  for (size_t a = 0; a < data.language.size(); ++a) {
    auto& table = data.language[a];
    LoadTable(folder, paths[10 + a], "textKey", table, report);
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const std::string& key = table.keys[r];
      // try_emplace leaves an existing entry alone and returns it. LoadTable has already merged
      // repeats within one asset, so an entry found here comes from an earlier asset.
      auto [it, added] = data.texts.try_emplace(key, LanguageRowRef{a, r});
      if (added) continue;
      report.Add(table.file, key, "textKey",
                 "the key is also in " + data.language[it->second.asset].file +
                     "; this asset is merged later, so its row replaces that text");
      // Changed only after the report, which still needs the earlier asset's file name. For a key
      // in assets 0, 2 and 3, the second report names asset 2, not 0.
      it->second = LanguageRowRef{a, r};
    }
  }
  return data;
}

// Counts the rows kept: a repeated key within an asset counts once, but a text replaced by a later
// language asset counts in both.
size_t DataSet::RowCount() const {
  size_t n = playerLvUp.rows.size() + item.rows.size() + itemAttribute.rows.size() + storeItem.rows.size() +
             career.rows.size() + skill.rows.size() + buffer.rows.size() + enemy.rows.size() + map.rows.size() +
             quest.rows.size();
  for (const auto& table : language) n += table.rows.size();
  return n;
}

// The pointer leads into `language`, so it holds only while those rows stay in place; an unknown
// key gives null.
const Vexlo::LanguageTableData* DataSet::Text(const std::string& key) const {
  auto it = texts.find(key);
  return it == texts.end() ? nullptr : &language[it->second.asset].rows[it->second.row];
}

const std::string& DataSet::TextFile(const std::string& key) const {
  // Static, so that an unknown key can also be answered with a reference that stays valid.
  static const std::string none;
  auto it = texts.find(key);
  return it == texts.end() ? none : language[it->second.asset].file;
}

}  // namespace Tolvane::DataCheck
