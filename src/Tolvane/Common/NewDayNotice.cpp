/*
 * Compares today's UTC date number with the stored one and, when today is later, stores it and
 * then refreshes quests and shop.
 */
#include "Tolvane/Common/NewDayNotice.h"

#include <exception>
#include <string>

#include "Engine/Core/Log.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Shop/ShopService.h"
#include "Vexlo/Helper/VxTimeHelper.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {

bool NewDayNotice::CheckNewDay() {
  const int64_t today = Vexlo::VxTimeHelper::ToNumberDate(Vexlo::DateTime::UtcNow());
  NewDayLocal local;
  try {
    if (auto stored = Vexlo::VxLocalFile::Load<NewDayLocal>(KEY)) local = *stored;
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("NewDayNotice: the stored day cannot be read, counting today as told: ") +
                         e.what());
    local.dayNumber = today;
    Vexlo::VxLocalFile::Save(KEY, local);
  }
  // A stored day later than today, as after the clock is set back, also counts as told.
  if (local.dayNumber >= today) return false;
  const bool firstEver = local.dayNumber == 0;
  local.dayNumber = today;
  // Saved ahead of the first-start return, so that tomorrow is recognised as a new day.
  Vexlo::VxLocalFile::Save(KEY, local);
  if (firstEver) return false;
  // What a new start would find: the day's quests and offers.
  QuestService::Refresh();
  ShopService::RefreshForNewDay();
  return true;
}

}  // namespace Tolvane
