/*
 * Judges a pair of colours by passing both through the same simulation and measuring the distance
 * between the results. A colour goes from sRGB to linear light for the matrix and back, and then
 * to linear once more on its way to Lab, so the public functions all work on ordinary sRGB
 * colours. Nothing is stored between calls.
 */
#include "Scene/Game/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Engine/Core/Error.h"

namespace Tolvane::Game::ColourVision {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Rows give the output red, green and blue. In all three matrices each row sums to 1 within
// rounding, so greys come out unchanged.
constexpr Matrix kProtan = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double ToGamma(double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

std::array<double, 3> Linear(Engine::Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }

struct Lab {
  double l, a, b;
};

Lab ToLab(Engine::Color colour) {
  const auto [r, g, b] = Linear(colour);
  // The divisors are the row sums for x and z, and the row for y already sums to 1, so white gives
  // 1, 1, 1 and lands at l = 100 with a and b near 0.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  const double fx = f(x), fy = f(y), fz = f(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

const char* VisionName(Vision vision) {
  switch (vision) {
    case Vision::Protan:
      return "protan";
    case Vision::Deutan:
      return "deutan";
    case Vision::Tritan:
      return "tritan";
    default:
      return "usual";
  }
}

Engine::Color Simulate(Engine::Color colour, Vision vision) {
  if (vision == Vision::Usual) return colour;
  const Matrix& m = vision == Vision::Protan ? kProtan : vision == Vision::Deutan ? kDeutan : kTritan;
  const auto l = Linear(colour);
  float out[3];
  for (int i = 0; i < 3; ++i) {
    // Some results leave the range: pure green under protan gives 1.052583 for red and -0.048116
    // for blue, which become 1 and 0.
    const double v = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    out[i] = static_cast<float>(ToGamma(v));
  }
  return {out[0], out[1], out[2], colour.a};
}

double DeltaE2000(Engine::Color first, Engine::Color second) {
  const Lab p = ToLab(first), q = ToLab(second);
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2;
  // Stretches the a axis for dull colours, by a factor of 1.5 at chroma 0 and by hardly anything
  // at high chroma.
  const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dL = q.l - p.l, dC = c2p - c1p;
  // The hue difference takes the short way round the circle: from 350 to 20 is -330, which becomes
  // 30. If either chroma is 0 there is no hue to compare, and it stays 0.
  double dh = 0;
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
  const double lMean = (p.l + q.l) / 2, cpMean = (c1p + c2p) / 2;
  // The mean hue minds the wrap as well: 350 and 20 lie more than 180 apart and sum to 370, so it
  // is (370 - 360) / 2 = 5, not 185.
  double hMean = h1 + h2;
  if (c1p * c2p != 0)
    hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
  const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                   0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
  // Couples the chroma and hue differences. dTheta peaks at a mean hue of 275, so the term counts
  // mainly among blues.
  const double rt = -std::sin(Radians(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

double Difference(Engine::Color a, Engine::Color b, Vision vision) {
  return DeltaE2000(Simulate(a, vision), Simulate(b, vision));
}

Engine::Color FromHex(const std::string& hex) {
  // Checked before parsing, because stoi alone would accept a sign or leading space and stop
  // quietly at a bad digit. "#ff8000" passes and gives 1, 128 / 255 and 0.
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw Engine::Error("Not a colour: " + hex);
  auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {channel(1), channel(3), channel(5), 1};
}

}  // namespace Tolvane::Game::ColourVision
