#include "Tolvane/Save/CheckedSave.h"

#include "Tolvane/Save/SaveCheck.h"
#include "Tolvane/Save/SaveSalvage.h"

namespace Tolvane::SaveRecords {

std::shared_ptr<Engine::Store> OpenCheckedSave(const std::string& path, bool readOnly) {
  if (readOnly) return Engine::OpenSqliteStoreReadOnly(path);
  return Engine::OpenSqliteStore(path, SaveProblems);
}

Engine::SaveStartOptions GameStartOptions() { return Engine::SaveStartOptions{true, SaveProblems, SalvageSave}; }

}  // namespace Tolvane::SaveRecords
