#pragma once
// Every road looks like itself: no map's fight background is another map's in
// new colours, and no enemy figure of a map is one of another map's recoloured
// (a map's own species may share a figure over their grades). Compared by the
// pictures' outline prints (OutlinePrint.h); problems name the picture.
#include <filesystem>

#include "App/tolvane-data/DataSet.h"
#include "App/tolvane-data/Problem.h"

namespace Tolvane::DataCheck {

void CheckRecolours(const std::filesystem::path& folder, const DataSet& data, Report& report);

}  // namespace Tolvane::DataCheck
