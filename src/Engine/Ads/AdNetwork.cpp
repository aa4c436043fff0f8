/*
 * Keeps the process-wide network in one static slot that Network() fills with a simulated one when
 * empty. Simulation() goes through Network(), so it can create that default too.
 */
#include "Engine/Ads/AdNetwork.h"

#include "Engine/Ads/SimulatedAdNetwork.h"

namespace Engine::Ads {

namespace {
std::unique_ptr<AdNetwork>& Installed() {
  static std::unique_ptr<AdNetwork> network;
  return network;
}
}  // namespace

AdNetwork& Network() {
  auto& network = Installed();
  if (!network) network = std::make_unique<SimulatedAdNetwork>();
  return *network;
}

void SetNetwork(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

SimulatedAdNetwork* Simulation() { return dynamic_cast<SimulatedAdNetwork*>(&Network()); }

}  // namespace Engine::Ads
