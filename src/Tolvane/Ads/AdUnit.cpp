/*
 * Picks an ad unit id, with a development build overriding any configured one.
 */
#include "Tolvane/Ads/AdUnit.h"

namespace Tolvane {

std::string ChooseAdUnitId(const std::string& configured, const std::string& testId, bool developmentBuild) {
  if (developmentBuild || configured.empty()) return testId;
  return configured;
}

}  // namespace Tolvane
