/*
 * Finds pictures of different maps that share their outlines. CheckRecolours walks the map rows,
 * prints each map's background and the figures of its enemies, and keeps the two kinds in separate
 * lists; ReportAlike then compares the pictures within a list through Likeness. Pictures that
 * cannot be read are left out without a report.
 */
#include "App/tolvane-data/RecolourChecks.h"

#include <boost/json.hpp>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "App/tolvane-data/OutlinePrint.h"
#include "App/tolvane-data/PngPixels.h"

namespace Tolvane::DataCheck {
namespace fs = std::filesystem;

namespace {

// One picture reduced to its print; mapId is the map it counts for, and pictures with the same
// mapId are not compared.
struct Printed {
  int64_t mapId = 0;
  std::string rel;  // "Sprites/MapBg/3.png"
  OutlinePrint print;
};

// The print of a picture of the data folder; nothing when it is missing or
// unreadable (the media checks report those).
std::optional<OutlinePrint> PrintOf(const fs::path& folder, const std::string& rel) {
  std::error_code ec;
  if (!fs::exists(folder / rel, ec)) return std::nullopt;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPngPixels(folder / rel, rgba, w, h).empty()) return std::nullopt;
  return MakeOutlinePrint(rgba, w, h);
}

// Two decimals for the messages: 0.983 becomes 0.98.
std::string Figure(double v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Reports each picture that is too like one of another map, once, naming the first such.
void ReportAlike(const std::vector<Printed>& pictures, const std::string& what, Report& report) {
  // Each picture is held against those before it, so the report falls on the later one in the
  // list: if the second and third both resemble the first, each is reported naming the first.
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      if (pictures[i].mapId == pictures[j].mapId) continue;
      const double likeness = Likeness(pictures[i].print, pictures[j].print);
      if (likeness < kRecolourLikeness) continue;
      report.Add(pictures[i].rel, "", "",
                 "a recolour of " + pictures[j].rel + " (outline likeness " + Figure(likeness) + ", at most " +
                     Figure(kRecolourLikeness) + " between maps): " + what);
      break;
    }
}

// The enemies a map's segments name (ordinary enemies and bosses).
std::set<int64_t> EnemiesOf(const MapTableData& map) {
  std::set<int64_t> ids;
  for (int segment = 1; segment <= 10; ++segment) {
    boost::system::error_code ec;
    const std::string text = [&] {
      switch (segment) {
        case 1:
          return map.enemyIds01;
        case 2:
          return map.enemyIds11;
        case 3:
          return map.enemyIds21;
        case 4:
          return map.enemyIds31;
        case 5:
          return map.enemyIds41;
        case 6:
          return map.enemyIds51;
        case 7:
          return map.enemyIds61;
        case 8:
          return map.enemyIds71;
        case 9:
          return map.enemyIds81;
        default:
          return map.enemyIds91;
      }
    }();
    // The field's text is itself JSON: "[101,102,101]" with boss 900 adds 101, 102 and 900. Text
    // that does not parse, and elements that are not integers, add nothing.
    const boost::json::value json = boost::json::parse(text, ec);
    if (!ec && json.is_array())
      for (const auto& v : json.as_array())
        if (v.is_int64()) ids.insert(v.as_int64());
    // A boss id of 0 adds nothing.
    if (const int64_t boss = map.BossId(segment)) ids.insert(boss);
  }
  return ids;
}

}  // namespace

void CheckRecolours(const fs::path& folder, const DataSet& data, Report& report) {
  if (!data.map.usable) return;
  std::vector<Printed> backgrounds, figures;
  std::set<int64_t> seen;  // an enemy on two maps is printed for the first
  for (const MapTableData& map : data.map.rows) {
    const std::string bg = "Sprites/MapBg/" + std::to_string(map.mapId) + ".png";
    if (auto print = PrintOf(folder, bg)) backgrounds.push_back({map.mapId, bg, std::move(*print)});
    for (int64_t enemyId : EnemiesOf(map)) {
      // Without this test the file of a shared enemy would enter the list under two map ids and be
      // reported as a recolour of itself.
      if (!seen.insert(enemyId).second) continue;
      const std::string rel = "Sprites/Enemy/" + std::to_string(enemyId) + ".png";
      if (auto print = PrintOf(folder, rel)) figures.push_back({map.mapId, rel, std::move(*print)});
    }
  }
  ReportAlike(backgrounds, "each road needs a background composition of its own", report);
  ReportAlike(figures, "each road's enemies need figures of their own, not another road's recoloured", report);
}

}  // namespace Tolvane::DataCheck
