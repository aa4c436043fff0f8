#pragma once
// The save for a run of the game: opened with its integrity check, backed up
// at each good start, set aside when damaged (the newest good backup is put
// in its place), committed at quit. Every notice for the player is raised
// through Engine::SaveNotices() and printed to `err`.
#include <iosfwd>
#include <memory>
#include <string>

#include "Engine/Store/SaveStart.h"
#include "Engine/Store/Store.h"

namespace Tolvane::GameProgram {

// Opens the save and makes it the current store. Throws Engine::StoreError
// when it cannot be used at all.
std::shared_ptr<Engine::Store> OpenGameSave(const std::string& path, std::ostream& err);

// Commits what is pending; false (after telling the player) when the latest
// changes could not be written.
bool CloseGameSave(Engine::Store& store, std::ostream& err);

}  // namespace Tolvane::GameProgram
