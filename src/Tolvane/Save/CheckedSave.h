#pragma once
// The game's save opened with its whole check: the file's integrity and the
// records, decoded by the game's types. Every program that writes a save
// opens it here, so none writes a save the game's start would refuse.
#include <memory>
#include <string>

#include "Engine/Store/SaveStart.h"
#include "Engine/Store/Store.h"

namespace Tolvane::SaveRecords {

// Read-only: the inspection open (the tools show what a damaged save holds).
// For writing: refused with Engine::StoreRecordsDamagedError when the records
// fail the check, Engine::StoreDamagedError when the file is damaged,
// Engine::StoreError for an empty file (a save lost, never a new one); the
// file is left as it is.
std::shared_ptr<Engine::Store> OpenCheckedSave(const std::string& path, bool readOnly);

// The options of the game's start: the newest good backup restored, the
// records checked, and what can be read salvaged when no backup is good.
Engine::SaveStartOptions GameStartOptions();

}  // namespace Tolvane::SaveRecords
