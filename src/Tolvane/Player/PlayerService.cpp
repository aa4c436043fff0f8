/*
 * Holds the one player record and its change events in a State that every accessor reaches through
 * Get(). The Add methods work out a bounded sum and pass it to the matching Update method, which
 * sets the field, saves and raises the event. GatePlayerData reads the record and combines it with
 * the career and skill totals for a fight.
 */
#include "Tolvane/Player/PlayerService.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Runtime.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Player/ShownName.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/Data/EnemyTableData.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

struct State {
  PlayerSchema player;
  Engine::Event<const std::string&> updateNameEvent;
  Engine::Event<int32_t> UpdateMoneyEvent;
  Engine::Event<int32_t> UpdateCrystalEvent;
  Engine::Event<int32_t> UpdateLifeEvent;

  // Starts from the stored record or from PlayerSchema's defaults, refills the lives and writes
  // the result back, so a first start also leaves a stored record.
  State() {
    // The fighter of enemy id 0 is the player and shows the player's name.
    EnemyTableData::SetPlayerNameSource([] { return ShownName(PlayerService::player().name); });
    const std::optional<PlayerSchema> stored = Vexlo::VxLocalFile::Load<PlayerSchema>();
    const Vexlo::DateTime now = Vexlo::DateTime::UtcNow();
    if (stored) {
      player = *stored;
      // A stored record carries no refill instant, so this holds only for a
      // record refilled earlier in this run.
      if (player.crossUtcDay >= now) return;
    }
    player.crossUtcDay = now;
    player.life = player.lifeMax;
    // Saves the member directly: PlayerService::Save() would enter Get() again while this State is
    // still being built.
    Vexlo::VxLocalFile::Save(player);
  }
};

// Sums past the 32-bit range stop at its ends instead of wrapping around.
int32_t Plus(int32_t a, int32_t b) {
  // 2147483000 + 1000 is 2147484000 in 64 bits and comes back as 2147483647.
  const int64_t sum = int64_t{a} + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

}  // namespace

PlayerSchema& PlayerService::player() { return Get().player; }
Engine::Event<const std::string&>& PlayerService::updateNameEvent() { return Get().updateNameEvent; }
Engine::Event<int32_t>& PlayerService::UpdateMoneyEvent() { return Get().UpdateMoneyEvent; }
Engine::Event<int32_t>& PlayerService::UpdateCrystalEvent() { return Get().UpdateCrystalEvent; }
Engine::Event<int32_t>& PlayerService::UpdateLifeEvent() { return Get().UpdateLifeEvent; }

void PlayerService::Save() { Vexlo::VxLocalFile::Save(player()); }

bool PlayerService::IsEditName() { return !player().name.empty(); }

// Takes the name as given; the name rule is not applied here. Handlers of the event run before the
// name is stored.
void PlayerService::EditName(const std::string& name) {
  player().name = name;
  updateNameEvent().Raise(player().name);
  Save();
}

PlayerSchema PlayerService::GatePlayerData() {
  const BasicValue& careers = CareerService::GetTotalBasicValue();
  const BasicValue& skills = SkillService::GetTotalBasicValue();
  // The totals go into a copy. Added to player() itself, they would be saved with the record and
  // added again on the next call.
  PlayerSchema data = player().Clone();
  data.Add(careers);
  data.Add(skills);
  return data;
}

int32_t PlayerService::GetMoney() { return player().money; }

void PlayerService::AddMoney(int32_t numAdd) { UpdateMoney(Plus(player().money, numAdd)); }

// Saves before raising, so the new amount is already stored when a handler runs. UpdateCoin and
// UpdateLife keep the same order.
void PlayerService::UpdateMoney(int32_t money) {
  player().money = money;
  Save();
  UpdateMoneyEvent().Raise(player().money);
}

int32_t PlayerService::GetCoin() { return player().diamond; }

void PlayerService::AddCoin(int32_t numAdd) { UpdateCoin(Plus(player().diamond, numAdd)); }

void PlayerService::UpdateCoin(int32_t coin) {
  player().diamond = coin;
  Save();
  UpdateCrystalEvent().Raise(player().diamond);
}

// The sum is not held to lifeMax: with 5 of 5 lives, AddLife(3) leaves 8.
void PlayerService::AddLife(int32_t numAdd) { UpdateLife(Plus(player().life, numAdd)); }

void PlayerService::UpdateLife(int32_t life) {
  player().life = life;
  Save();
  UpdateLifeEvent().Raise(player().life);
}

}  // namespace Tolvane
