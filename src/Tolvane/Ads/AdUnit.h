#pragma once
// Which ad unit a component asks for: the configured production unit, or the
// network's public test unit in development builds and when none is set.
#include <string>

namespace Tolvane {

std::string ChooseAdUnitId(const std::string& configured, const std::string& testId, bool developmentBuild);

}  // namespace Tolvane
