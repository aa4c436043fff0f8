#pragma once
// The in-app purchase interface the game talks to: ask for one product and
// hear once how it ended (bought, cancelled by the player, or failed). A
// bought purchase stays unfinished until the game calls Finish once it has
// credited it durably; unfinished ones are delivered again at a start. The
// provider in use is process-wide (Purchase::Provider()); until a program
// installs one, a simulated store is used (there is no payment service on a
// desktop).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Purchase {

struct Product {
  std::string productId;
  std::string title;  // shown to the player
  std::string price;  // the price as displayed, currency included
};

enum class PurchaseState { Purchased, Cancelled, Failed };

struct PurchaseResult {
  PurchaseState state = PurchaseState::Failed;
  std::string productId;
  std::string transactionId;  // set when purchased; unique per purchase
  std::string message;        // why it failed
};

using PurchaseCallback = std::function<void(const PurchaseResult&)>;

class PurchaseProvider {
 public:
  virtual ~PurchaseProvider() = default;
  // Starts a purchase; `done` is called exactly once. A purchase asked for
  // while another is open fails at once.
  virtual void Buy(const Product& product, PurchaseCallback done) = 0;
  virtual bool InProgress() const = 0;
  // Purchases confirmed but not yet finished, delivered again at each start
  // (a purchase whose process died before the game credited it).
  virtual std::vector<PurchaseResult> Unfinished() const { return {}; }
  // The game has credited the purchase for good: it is not delivered again.
  virtual void Finish(const std::string& transactionId) { (void)transactionId; }
};

PurchaseProvider& Provider();
// Installs `provider` (nothing: back to a fresh simulated store).
void SetProvider(std::unique_ptr<PurchaseProvider> provider);

}  // namespace Engine::Purchase
