#pragma once
// How far apart two colours look, to the usual eye and under a simulation of
// each kind of colour blindness, so the theme's pairs that carry meaning can
// be checked.
//
// Simulation: the matrices of Machado, Oliveira and Fernandes (2009) at full
// severity, applied to linear sRGB. Difference: CIEDE2000 between the CIELAB
// (D65) values of the two simulated colours; about 2 is a just noticeable
// difference, and pairs that must be told apart at a glance want 12 or more.
#include <array>
#include <string>

#include "Engine/Core/Math.h"

namespace Tolvane::Game::ColourVision {

enum class Vision { Usual, Protan, Deutan, Tritan };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Usual, Vision::Protan, Vision::Deutan, Vision::Tritan};
const char* VisionName(Vision vision);  // "usual", "protan", "deutan", "tritan"

// What an eye of `vision` sees of an sRGB colour, as sRGB.
Engine::Color Simulate(Engine::Color colour, Vision vision);
// CIEDE2000 between two sRGB colours.
double DeltaE2000(Engine::Color a, Engine::Color b);
// The difference between two colours as an eye of `vision` sees them.
double Difference(Engine::Color a, Engine::Color b, Vision vision);
// "#rrggbb" as a colour; throws Engine::Error on anything else.
Engine::Color FromHex(const std::string& hex);

}  // namespace Tolvane::Game::ColourVision
