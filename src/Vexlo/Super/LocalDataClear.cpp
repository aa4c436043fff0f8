/*
 * Clears the flag before wiping the store and asking to exit, so one setting gives one wipe.
 */
#include "Vexlo/Super/LocalDataClear.h"

#include "Engine/Core/Log.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Vexlo {

void LocalDataClear::Update() {
  if (!isLocalDataClearAll) return;
  isLocalDataClearAll = false;
  VxLocalFile::DeleteAll();
  Engine::Log::Info("Run LocalDataClearAll.");
  VxHelper::ExitGame();
}

}  // namespace Vexlo
