/*
 * Keeps the chosen speed factor in a lazily built state, loaded from the store on first access and
 * falling back to 1. Each change passes through one setter, which checks the factor, updates
 * memory, saves it and then tells the listeners.
 */
#include "Tolvane/Fighting/BattleSpeed.h"

#include <exception>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

struct State {
  int32_t speed = 1;
  Engine::Event<int32_t> changed;
  State() {
    try {
      if (auto stored = Vexlo::VxLocalFile::Load<BattleSpeedSchema>()) {
        if (BattleSpeed::IsSpeed(stored->speed))
          speed = stored->speed;
        else
          Engine::Log::Warning(
              Engine::Format("BattleSpeed: stored speed {0} is not 1, 2 or 4; using 1x", stored->speed));
      }
    } catch (const std::exception& e) {
      Engine::Log::Warning(std::string("BattleSpeed: the stored setting cannot be read, using 1x: ") + e.what());
    }
  }
};

Engine::Lazy<State> state;

}  // namespace

bool BattleSpeed::IsSpeed(int32_t speed) { return speed == 1 || speed == 2 || speed == 4; }

int32_t BattleSpeed::Speed() { return state->speed; }

bool BattleSpeed::SetSpeed(int32_t speed) {
  if (!IsSpeed(speed)) return false;
  State& s = state.Get();
  s.speed = speed;
  Vexlo::VxLocalFile::Save(BattleSpeedSchema{speed});
  // Raised last, so a listener that asks for the speed already gets the new one. Setting the
  // factor already in use saves and raises as well.
  s.changed.Raise(speed);
  return true;
}

int32_t BattleSpeed::NextSpeed() {
  const int32_t now = Speed();
  // Any value other than 1 or 2 leads back to 1, which closes the cycle after 4.
  const int32_t next = now == 1 ? 2 : now == 2 ? 4 : 1;
  SetSpeed(next);
  return next;
}

Engine::Event<int32_t>& BattleSpeed::changedEvent() { return state->changed; }

}  // namespace Tolvane
