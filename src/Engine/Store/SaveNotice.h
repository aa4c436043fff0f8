#pragma once
// What the player must be told about the save: it was damaged and set aside
// (and whether a backup took its place), the disk is full and changes wait,
// changes could not be written at quit. The program raises each notice once;
// the game's scene shows it in its message panel (the programs print it until
// then). Kept across Runtime::Restart: a notice is about the file, not a run.
#include <string>

#include "Engine/Core/Event.h"

namespace Engine {

enum class SaveNoticeKind { Damaged, DiskFull, NotWrittenAtQuit };

struct SaveNotice {
  SaveNoticeKind kind;
  std::string text;  // one text for the player
};

// Raised with every notice.
Event<const SaveNotice&>& SaveNotices();

}  // namespace Engine
