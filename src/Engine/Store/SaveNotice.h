#pragma once
// What the player must be told about the save: it was damaged and set aside
// (and whether a backup took its place), the disk is full and changes wait,
// changes could not be written at quit. The program raises each notice once
// (RaiseSaveNotice); the game's scene shows it in its message panel, also a
// notice raised before the scene was built (the history keeps them), and the
// programs print it. Kept across Runtime::Restart: a notice is about the
// file, not a run.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

// PurchaseCredited: a purchase confirmed before the game last closed was
// credited at this start (its text is the whole notice).
enum class SaveNoticeKind { Damaged, DiskFull, NotWrittenAtQuit, PurchaseCredited };

struct SaveNotice {
  SaveNoticeKind kind;
  std::string text;  // the details, for the player
};

// Raised with every notice.
Event<const SaveNotice&>& SaveNotices();
// Keeps the notice in the history, then raises it.
void RaiseSaveNotice(const SaveNotice& notice);
// Every notice raised in this process, oldest first.
const std::vector<SaveNotice>& SaveNoticeHistory();
// Tests: forgets the history.
void ForgetSaveNotices();

}  // namespace Engine
