#pragma once
// The pictures and clips of a data folder: every picture and clip the screens
// ask for by a table id or by a fixed name is there, every picture, clip and
// slicing-border file can be read, and effect frames run without gaps.
// Problems name the file by its path in the data folder ("Sprites/Enemy/3.png").
#include <filesystem>
#include <string>
#include <vector>

#include "App/tolvane-data/DataSet.h"
#include "App/tolvane-data/Problem.h"

namespace Tolvane::DataCheck {

struct RequiredAsset {
  std::string resource;  // "Sprites/Enemy/3", as the game names it (no extension)
  std::string what;      // "the picture of enemy 3 (EnemyList)"
  bool clip = false;     // a sound or music clip, else a picture
  bool sliced = false;   // drawn nine-sliced: needs its .border file
};

// Everything the screens ask for, from the tables' ids and the fixed names.
std::vector<RequiredAsset> RequiredAssets(const DataSet& data);

// Checks Sprites/ and Audio/ of `folder`; returns how many picture and clip files it read.
size_t CheckMedia(const std::filesystem::path& folder, const DataSet& data, Report& report);

}  // namespace Tolvane::DataCheck
