#pragma once
// Crediting a bought diamond package exactly once, whatever moment the
// process dies. The diamonds and the transaction's id are written to the
// save in one commit (PurchaseCreditLocal); only then is the purchase
// finished with the payment service, which otherwise delivers it again at
// the next start. A transaction whose id the save already holds is finished
// without a second credit. At a start, the purchases delivered again are
// credited and the player is told.
#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Purchase/PurchaseProvider.h"

namespace Tolvane {

// The transactions credited and not yet known to be finished.
struct PurchaseCreditLocal {
  std::vector<std::string> credited;
};
BOOST_DESCRIBE_STRUCT(PurchaseCreditLocal, (), (credited))

class PurchaseCredit {
 public:
  // Runs `credit` for a bought purchase not credited before, records it and
  // commits; then finishes it with the provider (when the commit failed it
  // stays unfinished: the disk-full path keeps the writes, and the next
  // start finds the id in the save). True when `credit` ran.
  static bool Credit(const Engine::Purchase::PurchaseResult& purchase, const std::function<void()>& credit);

  // At a start: credits each unfinished purchase of a store package (its
  // product id is the row's shopName), forgets finished ids, and raises one
  // notice per credit. Returns the diamonds credited.
  static int32_t CreditUnfinished();
};

}  // namespace Tolvane
