#include "Vexlo/Helper/VxRand.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Vexlo {
namespace {

// Seeded from the device's entropy source mixed with the clock, so that no two
// runs share a sequence even where random_device is deterministic.
std::mt19937_64 MakeUnpredictable() {
  std::random_device device;
  const auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seq{
      device(), device(), device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
  return std::mt19937_64(seq);
}

std::mt19937_64& Generator() {
  static std::mt19937_64 generator = MakeUnpredictable();
  return generator;
}

// [min, max) over 64 bits, so that no int range overflows on the way.
int64_t Draw(int64_t min, int64_t max) {
  if (min == max) return min;
  return std::uniform_int_distribution<int64_t>(min, max - 1)(Generator());
}

int DrawInt(int min, int max) {
  if (min > max)
    throw Engine::ArgumentError(Engine::Format(
        "VxRand.Next() minValue can not be greater than maxValue, minValue = {0}, maxValue = {1}", min, max));
  return static_cast<int>(Draw(min, max));
}

// x truncated toward zero; a value an int cannot hold is an argument error
// rather than an undefined conversion.
int Truncate(float x, const char* what) {
  if (!(std::fabs(x) < 2147483648.0f))
    throw Engine::ArgumentError(Engine::Format("VxRand {0} is out of the int range, value = {1}", what, x));
  return static_cast<int>(x);
}

}  // namespace

void VxRand::Seed(uint64_t seed) { Generator().seed(seed); }

bool VxRand::Next() { return Draw(0, 2) == 0; }

int VxRand::Next(int max) {
  if (max < 0)
    throw Engine::ArgumentError(Engine::Format("VxRand.Next() maxValue can not be negative, maxValue = {0}", max));
  return DrawInt(0, max);
}

int VxRand::Next(int min, int max) { return DrawInt(min, max); }

float VxRand::Next(float min, float max) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  // Single precision on purpose: 0.29f * 100 is 29, not 28.999...
  const float loHundredths = lo * 100.0f;
  const float hiHundredths = hi * 100.0f;
  const int r =
      static_cast<int>(Draw(Truncate(loHundredths, "Next() min * 100"), Truncate(hiHundredths, "Next() max * 100")));
  return static_cast<float>(r) / 100.0f;
}

int VxRand::RandMid(int mid, float deffIn) {
  const int s = Truncate(static_cast<float>(mid) * deffIn, "RandMid() spread");
  return DrawInt(mid - s, mid + s);
}

int VxRand::RandMid(float mid, float deffIn) {
  const int m = Truncate(mid, "RandMid() mid");
  const int s = Truncate(mid * deffIn, "RandMid() spread");
  return DrawInt(m - s, m + s);
}

int VxRand::RandMid(int& min, int mid, int& max) {
  const int r = DrawInt(min, max);
  const int b = r < 0 ? r : 0;
  min += mid - b;
  max += mid - b;
  return b;
}

size_t VxRand::Index(size_t count) {
  return static_cast<size_t>(std::uniform_int_distribution<uint64_t>(0, count - 1)(Generator()));
}

}  // namespace Vexlo
