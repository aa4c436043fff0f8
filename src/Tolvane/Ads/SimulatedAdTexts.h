#pragma once

namespace Tolvane {

// Gives the simulated advertising network's overlay and banner the game's
// words in the current language (nothing when another network is in use).
void UseGameTextsForSimulatedAds();

}  // namespace Tolvane
