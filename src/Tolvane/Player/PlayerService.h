#pragma once
// The owner of the player record. Built on first use in a run: it loads the
// stored record (or makes a new one) and refills the lives, which therefore
// happens at every start. Every change is saved at once and then announced;
// EditName announces before it saves. Money, diamonds and lives have no bounds:
// callers that spend check the balance first.
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Tolvane/Player/PlayerSchema.h"

namespace Tolvane {

class PlayerService {
 public:
  // The loaded record, shared by all callers.
  static PlayerSchema& player();

  static Engine::Event<const std::string&>& updateNameEvent();
  static Engine::Event<int32_t>& UpdateMoneyEvent();
  static Engine::Event<int32_t>& UpdateCrystalEvent();
  static Engine::Event<int32_t>& UpdateLifeEvent();

  // A name has been given (the login page then hides its name field).
  static bool IsEditName();
  static void EditName(const std::string& name);

  // The attributes the player enters a fight with: a copy of the record plus
  // the careers' and the learned skills' totals. The stored record is unchanged.
  static PlayerSchema GatePlayerData();

  static int32_t GetMoney();
  static void AddMoney(int32_t numAdd);  // negative amounts spend
  static void UpdateMoney(int32_t money);
  static int32_t GetCoin();
  static void AddCoin(int32_t numAdd);
  static void UpdateCoin(int32_t coin);
  static void AddLife(int32_t numAdd);
  static void UpdateLife(int32_t life);

  // Writes the record as it is now.
  static void Save();
};

}  // namespace Tolvane
