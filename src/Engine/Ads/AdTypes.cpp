/*
 * Turns banner sizes and screen dimensions into numbers for layout. PixelsPerDp gives the scale
 * that callers multiply the sizes from SizeInDp by.
 */
#include "Engine/Ads/AdTypes.h"

#include <algorithm>

namespace Engine::Ads {

Vector2 SizeInDp(AdSize size, float screenWidthDp) {
  switch (size) {
    case AdSize::Banner:
      return {320, 50};
    case AdSize::MediumRectangle:
      return {300, 250};
    case AdSize::IABBanner:
      return {468, 60};
    case AdSize::Leaderboard:
      return {728, 90};
    case AdSize::SmartBanner:
      return {screenWidthDp, 50};
  }
  // Reached only by a value outside the enum, which is treated as a Banner.
  return {320, 50};
}

float PixelsPerDp(int screenWidth, int screenHeight) {
  const int shortSide = std::max(1, std::min(screenWidth, screenHeight));
  // A 1080 x 1920 screen gives 1080 / 360 = 3; a short side under 360 still gives 1.
  return std::max(1.0f, static_cast<float>(shortSide) / 360.0f);
}

bool IsEdgePosition(AdPosition position) { return position != AdPosition::Center; }

const char* AdSizeName(AdSize size) {
  switch (size) {
    case AdSize::Banner:
      return "Banner";
    case AdSize::MediumRectangle:
      return "MediumRectangle";
    case AdSize::IABBanner:
      return "IABBanner";
    case AdSize::Leaderboard:
      return "Leaderboard";
    case AdSize::SmartBanner:
      return "SmartBanner";
  }
  return "Banner";
}

}  // namespace Engine::Ads
