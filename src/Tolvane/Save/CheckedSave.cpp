#include "Tolvane/Save/CheckedSave.h"

#include <filesystem>

#include "Tolvane/Save/SaveCheck.h"
#include "Tolvane/Save/SaveSalvage.h"

namespace Tolvane::SaveRecords {

std::shared_ptr<Engine::Store> OpenCheckedSave(const std::string& path, bool readOnly) {
  if (readOnly) return Engine::OpenSqliteStoreReadOnly(path);
  // An empty file where a save was is a save lost, not a new one to fill.
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec)
    throw Engine::StoreError(path + " is damaged: the file is empty.");
  return Engine::OpenSqliteStore(path, SaveProblems);
}

Engine::SaveStartOptions GameStartOptions() { return Engine::SaveStartOptions{true, SaveProblems, SalvageSave}; }

}  // namespace Tolvane::SaveRecords
