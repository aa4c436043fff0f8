#include "App/tolvane/GameSave.h"

#include <ostream>

#include "Engine/Store/SaveNotice.h"
#include "Tolvane/Save/CheckedSave.h"

namespace Tolvane::GameProgram {
namespace {

void Tell(Engine::SaveNoticeKind kind, const std::string& text, std::ostream& err) {
  err << "tolvane: " << text << '\n';
  Engine::RaiseSaveNotice(Engine::SaveNotice{kind, text});
}

}  // namespace

std::shared_ptr<Engine::Store> OpenGameSave(const std::string& path, std::ostream& err) {
  Engine::SaveStart start = Engine::StartSave(path, SaveRecords::GameStartOptions());
  if (start.WasDamaged()) Tell(Engine::SaveNoticeKind::Damaged, start.Message(), err);
  // The store tells of the first failure of a run of failed commits; the
  // changes stay pending and are written once there is room again.
  std::weak_ptr<Engine::Store> weak = start.store;
  start.store->OnCommitError = [&err, weak](const std::string& why) {
    const auto store = weak.lock();
    if (store && store->Damaged()) {
      // Damage met while playing: the file is never written again.
      Tell(Engine::SaveNoticeKind::Damaged,
           why + " The next start of the game sets the damaged save aside and restores the newest good backup.", err);
      return;
    }
    Tell(Engine::SaveNoticeKind::DiskFull,
         why + " The game keeps your changes and writes them as soon as there is room on the disk.", err);
  };
  Engine::Store::SetCurrent(start.store);
  return start.store;
}

bool CloseGameSave(Engine::Store& store, std::ostream& err) {
  store.OnCommitError = nullptr;
  if (store.CommitFrame()) return true;
  Tell(Engine::SaveNoticeKind::NotWrittenAtQuit,
       "The latest changes could not be written to " + store.Describe() +
           " (the disk may be full): they are lost when the game closes.",
       err);
  return false;
}

}  // namespace Tolvane::GameProgram
