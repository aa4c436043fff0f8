/*
 * Works out which pictures and clips a data set needs, then compares that list and the files on
 * disk with each other. RequiredAssets builds the list from table ids and fixed names without
 * touching the disk. CheckMedia first reads the files that are present and remembers the sizes of
 * usable pictures, then tests the slicing borders against those sizes, then looks up each required
 * asset, and last checks the effect frames. The border step depends on the sizes from the walk, so
 * that order must stay. Findings go to the shared Report as paths relative to the data folder.
 */
#include "App/tolvane-data/AssetChecks.h"

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <optional>
#include <set>

#include "App/tolvane-data/AssetFiles.h"
#include "Tolvane/Shop/ShopType.h"

namespace Tolvane::DataCheck {
namespace fs = std::filesystem;
namespace {

// Sections: fixed names - requirements - the walk over the files - effect frames.

// ---- fixed names ------------------------------------------------------------------
// The music and sound clips by their enumeration member names.
const char* const kMusic[] = {"Lobby", "Shop", "MapFighting"};
// Each name becomes part of a file path exactly as spelled, so the lower-case start of
// continuousFire must match the file's name.
const char* const kSounds[] = {"Button",         "Alloy",  "Undo",      "Pay",   "Fire",
                               "continuousFire", "Attack", "ShellCase", "Reload"};
// Widgets drawn nine-sliced, and the interface's other pictures (docs/art.md).
const char* const kSlicedUi[] = {
    "panel",  "inset",    "button",      "button_pressed", "button_disabled", "button_secondary", "tab",
    "tab_on", "list_row", "list_row_on", "tooltip",        "slider_track",    "slider_fill",      "bar_bg",
    "bar_hp", "bar_exp",  "bar_armor_1", "bar_armor_2",    "bar_armor_3",     "bar_armor_4",      "bar_armor_5",
    "slot"};
const char* const kPlainUi[] = {"slider_handle",     "checkbox",         "checkbox_on",
                                "armor_tier_1",      "armor_tier_2",     "armor_tier_3",
                                "armor_tier_4",      "armor_tier_5",     "logo",
                                "login_bg",          "quest_title_day",  "quest_title_week",
                                "icon_back",         "icon_close",       "icon_arrow_left",
                                "icon_arrow_right",  "icon_arrow_up",    "icon_arrow_down",
                                "icon_settings",     "icon_language",    "icon_lobby_map",
                                "icon_lobby_career", "icon_lobby_skill", "icon_lobby_shop",
                                "icon_lobby_quest",  "icon_lobby_equip", "icon_sell",
                                "icon_merge",        "icon_inspect",     "icon_coin",
                                "icon_diamond",      "icon_life_on",     "icon_life_off",
                                "icon_skill_point"};
const char* const kEffects[] = {"hit", "muzzle", "strike"};
constexpr int kElementEntries = 8;  // 0 empty, 1..5 the elements, 6 crit, 7 health
constexpr int kEquipSlots = 10;     // one per item kind, Head .. ReloadShell
constexpr int kGains = 5;           // money, diamonds, experience, skill points, an item

// ---- requirements -------------------------------------------------------------------
void Need(std::vector<RequiredAsset>& out, std::string resource, std::string what, bool clip = false,
          bool sliced = false) {
  out.push_back(RequiredAsset{std::move(resource), std::move(what), clip, sliced});
}

}  // namespace

// The order of the entries is the order in which CheckMedia reports absent assets. Entries are not
// merged: two store packages with the same bonus badge each add it, and each report names its own
// package.
std::vector<RequiredAsset> RequiredAssets(const DataSet& data) {
  std::vector<RequiredAsset> out;
  for (const std::string& id : data.item.keys)
    Need(out, "Sprites/Item/" + id, "the picture of item " + id + " (ItemDict)");
  for (const std::string& id : data.career.keys) {
    Need(out, "Sprites/Career/" + id, "the portrait of career " + id + " (CareerRoleDict)");
    Need(out, "Sprites/JobCard/On/" + id, "the open card of career " + id + " (JobCardOn)");
    Need(out, "Sprites/JobCard/Off/" + id, "the closed card of career " + id + " (JobCardOff)");
  }
  for (const std::string& id : data.enemy.keys)
    Need(out, "Sprites/Enemy/" + id, "the picture of enemy " + id + " (EnemyList)");
  Need(out, "Sprites/Map/0", "the empty entry 0 of the map list (MapList)");
  for (const std::string& id : data.map.keys) {
    Need(out, "Sprites/Map/" + id, "the picture of map " + id + " (MapList)");
    Need(out, "Sprites/MapBg/" + id, "the fight background of map " + id);
  }
  for (const StoreItemTableData& row : data.storeItem.rows) {
    const std::string id = std::to_string(row.shopItemId);
    Need(out, "Sprites/Store/" + id, "the picture of store package " + id);
    // An overRate of 0.25 asks for Sprites/Percentage/25. A rate of zero or less asks for no
    // badge.
    if (row.overRate > 0) {
      // the badge is looked up by the bonus share times 100, truncated, as the store screen does
      const std::string key = std::to_string(static_cast<int>(row.overRate * 100));
      Need(out, "Sprites/Percentage/" + key,
           "the bonus badge " + key + " of store package " + id + " (PercentageDict)");
    }
  }
  // The enumerators come from the Boost.Describe description of ShopType, so a tier described
  // there is picked up here without a second list. The enumerator's name is also the file name.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<ShopType>>([&](auto e) {
    if (e.value != ShopType::None)
      Need(out, std::string("Sprites/ShopBg/") + e.name,
           std::string("the backdrop of the ") + e.name + " shop tier (ShopBgList)");
  });
  for (int i = 0; i < kElementEntries; ++i)
    Need(out, "Sprites/Element/" + std::to_string(i),
         "entry " + std::to_string(i) + " of the element icons (ElementList)");
  for (const char* folder : {"Number", "Number/Crit", "Number/Heal"})
    for (int d = 0; d <= 9; ++d)
      Need(out, std::string("Sprites/") + folder + "/" + std::to_string(d),
           "the digit " + std::to_string(d) + " (NumberList)");
  for (int i = 0; i < kGains; ++i)
    Need(out, "Sprites/Gain/" + std::to_string(i), "entry " + std::to_string(i) + " of the gains (GainList)");
  // The trailing arguments mean "not a clip" and "sliced": CheckMedia then wants a .border file
  // beside the picture as well.
  for (const char* name : kSlicedUi)
    Need(out, std::string("Sprites/UI/") + name, std::string("the widget ") + name, false, true);
  for (const char* name : kPlainUi)
    Need(out, std::string("Sprites/UI/") + name, std::string("the interface picture ") + name);
  // Slots count from 1, so the bound is inclusive and gives slot_1 to slot_10, unlike the element
  // and gain loops, which start at 0.
  for (int i = 1; i <= kEquipSlots; ++i)
    Need(out, "Sprites/UI/slot_" + std::to_string(i), "the empty equipment slot " + std::to_string(i));
  // Only frame 0 has a fixed name, as the code holds no frame count for an effect. CheckFrames
  // looks for gaps among the later frames that exist.
  for (const char* name : kEffects)
    Need(out, std::string("Sprites/Effect/") + name + "/0", std::string("the first frame of the ") + name + " effect");
  for (const char* name : kMusic) Need(out, std::string("Audio/Music/") + name, std::string("the music ") + name, true);
  for (const char* name : kSounds)
    Need(out, std::string("Audio/Sound/") + name, std::string("the sound ") + name, true);
  return out;
}

namespace {

// ---- the walk over the files ----------------------------------------------------------
std::string Rel(const fs::path& folder, const fs::path& file) {
  // Works on the path text alone and writes forward slashes, so reports look the same on each
  // platform: data/Sprites/Enemy/3.png under data becomes Sprites/Enemy/3.png.
  return file.lexically_relative(folder).generic_string();
}

bool IsPicture(const fs::path& p) { return p.extension() == ".png" || p.extension() == ".svg"; }
bool IsClip(const fs::path& p) { return p.extension() == ".wav" || p.extension() == ".ogg"; }

// The regular files below `root`, at any depth. A folder that does not exist gives an empty list,
// and an error during the walk ends it with what was found so far; the error_code overloads report
// failure without throwing.
std::vector<fs::path> FilesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return files;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory iteration has no defined order; sorting makes the reports repeatable from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// The file the game would load for `resource` (the loaders' extension order), or none.
std::optional<fs::path> Resolve(const fs::path& folder, const RequiredAsset& need) {
  std::error_code ec;
  const std::vector<const char*> exts =
      need.clip ? std::vector<const char*>{".wav", ".ogg", ".mp3"} : std::vector<const char*>{".png", ".svg"};
  // The first extension that exists wins, so a .png hides an .svg of the same name and a .wav
  // hides an .ogg.
  for (const char* ext : exts) {
    const fs::path p = folder / (need.resource + ext);
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

// ---- effect frames ----------------------------------------------------------------------
// The frames of each Sprites/Effect/<name>/ folder are named 0, 1, 2 ... without a gap.
void CheckFrames(const fs::path& folder, Report& report) {
  // Grouped by folder, with the numbers in an ordered set. The gap search needs numeric order,
  // which the sorted file names do not give: as text, 10 comes before 2. A 3.png and a 3.svg count
  // as one frame.
  std::map<fs::path, std::set<int>> frames;
  for (const fs::path& file : FilesUnder(folder / "Sprites/Effect")) {
    if (!IsPicture(file)) continue;
    const std::string stem = file.stem().string();
    // Digits only and at most four of them, so std::stoi below gets a value from 0 to 9999 and
    // cannot throw.
    if (stem.empty() || !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        stem.size() > 4) {
      report.Add(Rel(folder, file), "", "", "an effect frame is named by its number, 0, 1, 2 ...");
      continue;
    }
    frames[file.parent_path()].insert(std::stoi(stem));
  }
  for (const auto& [dir, numbers] : frames) {
    int expect = 0;
    // For frames 0, 1 and 3, `expect` is 2 when `n` is 3, and the report says frame 2 of 4 is
    // missing, the total being the highest number plus one. The loop stops there because every
    // later number would differ from `expect` too, so a folder gets one report.
    for (int n : numbers) {
      if (n != expect) {
        report.Add(Rel(folder, dir / (std::to_string(expect) + ".png")), "", "",
                   "missing: frame " + std::to_string(expect) + " of " + std::to_string(*numbers.rbegin() + 1) +
                       "; the frames of an effect run 0, 1, 2 ... without a gap");
        break;
      }
      ++expect;
    }
  }
}

}  // namespace

size_t CheckMedia(const fs::path& folder, const DataSet& data, Report& report) {
  // Counts the pictures and clips tried, including those that turn out to be unusable; border
  // files are not counted.
  size_t read = 0;
  // Every picture, clip and border file present must be usable.
  std::map<fs::path, PictureSize> sizes;
  // Borders wait until the walk is over: in sorted order slot.border comes before slot.png, so the
  // picture's size is not known yet when its border is met.
  std::vector<fs::path> borders;
  for (const char* top : {"Sprites", "Audio"}) {
    for (const fs::path& file : FilesUnder(folder / top)) {
      std::string why;
      if (IsPicture(file)) {
        PictureSize size;
        why = ReadPicture(file, size);
        // Only usable pictures get an entry, which lets the border step tell an unreadable picture
        // from one it can measure.
        if (why.empty()) sizes[file] = size;
        ++read;
      } else if (IsClip(file)) {
        why = ReadClip(file);
        ++read;
      } else if (file.extension() == ".border") {
        borders.push_back(file);
      }
      if (!why.empty()) report.Add(Rel(folder, file), "", "", "cannot be read: " + why);
    }
  }
  for (const fs::path& file : borders) {
    BorderSizes b;
    const std::string why = ReadBorder(file, b);
    if (!why.empty()) {
      report.Add(Rel(folder, file), "", "", why);
      continue;
    }
    // replace_extension changes the path in place, hence the copy. The .png is tried before the
    // .svg, the same order as in Resolve, so the border is measured against the picture Resolve
    // would choose.
    fs::path picture = fs::path(file).replace_extension(".png");
    std::error_code ec;
    if (!fs::exists(picture, ec)) picture = fs::path(file).replace_extension(".svg");
    if (!fs::exists(picture, ec)) {
      report.Add(Rel(folder, file), "", "", "a slicing border without its picture (.png or .svg) beside it");
      continue;
    }
    auto it = sizes.find(picture);
    if (it == sizes.end()) continue;  // the picture itself is reported
    const PictureSize& s = it->second;
    // A sum equal to the size fails too: borders of 48 and 48 on a picture 96 wide leave a middle
    // of 0. Failing on one axis is enough.
    if (b.left + b.right >= s.width || b.bottom + b.top >= s.height)
      report.Add(Rel(folder, file), "", "",
                 "the borders (" + std::to_string(static_cast<int>(b.left)) + " " +
                     std::to_string(static_cast<int>(b.bottom)) + " " + std::to_string(static_cast<int>(b.right)) +
                     " " + std::to_string(static_cast<int>(b.top)) + ") leave no middle in the " +
                     std::to_string(s.width) + "x" + std::to_string(s.height) + " picture; it cannot be sliced");
  }
  // Every picture and clip the screens ask for must be there.
  for (const RequiredAsset& need : RequiredAssets(data)) {
    // Only presence is tested here; a picture that exists but cannot be decoded was already
    // reported by the walk.
    const std::optional<fs::path> file = Resolve(folder, need);
    if (!file) {
      // Resolve accepts several extensions, but the report has to name one file:
      // Sprites/UI/logo.png, Audio/Music/Lobby.ogg or Audio/Sound/Pay.wav.
      const std::string ext = !need.clip ? ".png" : (need.resource.starts_with("Audio/Music/") ? ".ogg" : ".wav");
      report.Add(
          need.resource + ext, "", "",
          "missing: " + need.what + (need.clip ? "; the game plays nothing there" : "; the game draws a placeholder"));
      continue;
    }
    std::error_code ec;
    // The border is looked for beside the file that was found, under the same stem. Its contents
    // were checked in the border step.
    if (need.sliced && !fs::exists(fs::path(*file).replace_extension(".border"), ec))
      report.Add(need.resource + ".border", "", "",
                 "missing: the slicing border of " + need.what + "; the game stretches the whole picture");
  }
  CheckFrames(folder, report);
  return read;
}

}  // namespace Tolvane::DataCheck
