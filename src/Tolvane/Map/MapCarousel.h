#pragma once
// The map screen's arithmetic, apart from its widgets: which unlocked map each
// of the five carousel pictures shows, the distance slider's text, and the
// distance a walk is started with.
#include <array>
#include <cstdint>
#include <string>

namespace Tolvane::MapCarousel {

constexpr int POSITIONS = 5;
constexpr int SELECTED = 2;
constexpr int32_t KM_MIN = 1;
constexpr int32_t KM_MAX = 100;

// Indices into the unlocked list for the positions two before, one before,
// selected, one after and two after `mapInx`, wrapping around a list of
// `count` maps; -1 is an empty picture. A map never shows on both sides of
// itself: with one map only the centre shows it, with two the other one fills
// both neighbours.
std::array<int, POSITIONS> Indices(int mapInx, int count);

// "1~{0}km" with the slider value truncated toward zero.
std::string DistanceText(float value);

// The distance handed to the fight: the value truncated toward zero, kept
// within 1 to 100 whatever the slider's range (a map is 100 km long, and a
// walk needs at least one).
int32_t WalkDistance(float value);

}  // namespace Tolvane::MapCarousel
