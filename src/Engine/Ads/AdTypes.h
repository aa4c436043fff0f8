#pragma once
// The plain values that pass between the game and an advertising network:
// requests, errors, rewards, paid values, banner sizes and positions.
#include <cstdint>
#include <string>

#include "Engine/Core/Math.h"

namespace Engine::Ads {

// A new request for each load; keywords help a network pick an advertisement.
struct AdRequest {
  std::string keywords;
};

struct AdError {
  int code = 0;
  std::string message;
};

// What a watched rewarded advertisement grants, as the network describes it.
struct Reward {
  std::string type;
  double amount = 0;
};

// What the network earned for a shown advertisement: micros of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

// The standard banner sizes, in density-independent units (smart: the full
// screen width).
enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// The size in density-independent units; a smart banner takes `screenWidthDp`.
Vector2 SizeInDp(AdSize size, float screenWidthDp);
// Screen pixels per density-independent unit: the short screen side over 360.
float PixelsPerDp(int screenWidth, int screenHeight);
// Top, bottom and the four corners sit at a screen edge.
bool IsEdgePosition(AdPosition position);
const char* AdSizeName(AdSize size);

}  // namespace Engine::Ads
