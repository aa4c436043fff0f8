// The providers of the screenshot tour, one line each (see TourShots.h).
#include "Scene/Game/Tour/FeedbackShots.h"
#include "Scene/Game/Tour/LobbyShots.h"
#include "Scene/Game/Tour/TourShots.h"
#include "Scene/Game/Tour/TradeShots.h"
#include "Scene/Game/Tour/WalkShots.h"

namespace Tolvane::Game {

namespace {
const TourProvider kProviders[] = {
    &AddLobbyShots,
    &AddTradeShots,
    &AddWalkShots,
    &AddFeedbackShots,
};
}  // namespace

std::vector<TourShot> TourShots() {
  std::vector<TourShot> shots;
  for (TourProvider add : kProviders) add(shots);
  return shots;
}

}  // namespace Tolvane::Game
