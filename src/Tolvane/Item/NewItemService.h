#pragma once
// The items the player has not looked at yet: every item that arrives in the
// inventory (found on a walk, bought, paid by a quest, made by a merge) is
// new until it is inspected on the equipment page or equipped; an item that
// leaves the inventory leaves the set. Stored under "NewItemsLocal" as the
// new items' uids; a stored text that cannot be read is logged and the set
// starts empty (the inventory itself is untouched).
//
// Arrivals are told apart by comparing each inventory change with the one
// before, so the service must be listening before items arrive: the scene
// builds it (Init) when it is built.
#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "Engine/Core/Event.h"

namespace Tolvane {

struct NewItemsLocal {
  std::vector<int64_t> itemUids;  // in order of arrival
};
BOOST_DESCRIBE_STRUCT(NewItemsLocal, (), (itemUids))

class NewItemService {
 public:
  static constexpr const char* KEY = "NewItemsLocal";

  // Loads the stored set and starts listening to the inventory.
  static void Init();
  static bool IsNew(int64_t itemUid);
  static int32_t Count();
  static const std::vector<int64_t>& ItemUids();
  // The player looked at the item: it is no longer new.
  static void MarkSeen(int64_t itemUid);
  // Raised after the set changed.
  static Engine::Event<>& changedEvent();
};

}  // namespace Tolvane
