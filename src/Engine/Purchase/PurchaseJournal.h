#pragma once
// The payment service's record of purchases it confirmed that the game has
// not yet finished (credited): a real store keeps such transactions and
// delivers them again at the next start until the game finishes them, so a
// purchase confirmed the moment before the process dies is not lost. Kept as
// one JSON file, each change written to a new file, flushed and renamed into
// place, so the journal on disk is always whole.
#include <string>
#include <vector>

#include "Engine/Purchase/PurchaseProvider.h"

namespace Engine::Purchase {

class PurchaseJournal {
 public:
  // No path: a journal in memory only (it ends with the process).
  explicit PurchaseJournal(std::string path = {});

  // The confirmed, unfinished purchases, oldest first. A journal file that
  // cannot be read is logged and kept aside as <path>.unreadable.
  const std::vector<PurchaseResult>& Entries() const { return entries_; }
  // Adds a confirmed purchase; false (logged) when it could not be written.
  bool Add(const PurchaseResult& purchase);
  // Drops a finished purchase (nothing when it is not there).
  void Remove(const std::string& transactionId);

 private:
  void Load();
  bool Write();
  std::string path_;
  std::vector<PurchaseResult> entries_;
};

}  // namespace Engine::Purchase
