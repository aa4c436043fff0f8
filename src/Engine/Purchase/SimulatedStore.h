#pragma once
// A stand-in payment service: a purchase opens a confirmation panel
// ("PurchaseLayer/PurchasePanel") above everything, with the product's title
// and its price marked as simulated, and the buttons "btnConfirm" and
// "btnCancel". Confirming ends the purchase as bought (or, when a failure is
// scripted, as failed); cancelling ends it as cancelled. The first answer
// ends the purchase: further clicks on the closing panel do nothing.
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Purchase/PurchaseJournal.h"
#include "Engine/Purchase/PurchaseProvider.h"

namespace Engine {
class GameObject;
}

namespace Engine::Purchase {

enum class PurchaseOutcome { Succeed, Decline };

// {0} in price is the product's displayed price.
struct SimulatedStoreTexts {
  std::string title = "Confirm purchase";
  std::string price = "{0} (simulated: nothing is charged)";
  std::string confirm = "Buy";
  std::string cancel = "Cancel";
};

class SimulatedStore : public PurchaseProvider {
 public:
  SimulatedStore() = default;
  ~SimulatedStore() override;
  SimulatedStore(const SimulatedStore&) = delete;
  SimulatedStore& operator=(const SimulatedStore&) = delete;

  // Outcomes of the next confirmations, in order (each serves one
  // purchase); then every one succeeds.
  void Script(std::vector<PurchaseOutcome> outcomes);
  // Keeps the confirmed, unfinished purchases in the file at `path` (none:
  // in memory only), reading what an earlier run left there.
  void UseJournal(const std::string& path);
  SimulatedStoreTexts texts;

  void Buy(const Product& product, PurchaseCallback done) override;
  bool InProgress() const override { return static_cast<bool>(done_); }
  std::vector<PurchaseResult> Unfinished() const override { return journal_.Entries(); }
  void Finish(const std::string& transactionId) override { journal_.Remove(transactionId); }
  // Answers the open purchase as the panel's buttons do (nothing when none).
  void Confirm();
  void Cancel();
  int Completed() const { return completed_; }

 private:
  void Finish(PurchaseResult result);
  std::vector<PurchaseOutcome> script_;
  Product product_;
  PurchaseCallback done_;
  Ref<GameObject> panel_;
  int completed_ = 0;
  int serial_ = 0;
  PurchaseJournal journal_;
};

// The provider in use when it is the simulated store, else nothing.
SimulatedStore* Simulation();

}  // namespace Engine::Purchase
