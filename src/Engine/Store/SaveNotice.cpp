/*
 * Records save notices for the whole process and announces them. The history is written before the
 * event is raised, so a handler reading it finds the new notice.
 */
#include "Engine/Store/SaveNotice.h"

namespace Engine {
namespace {

std::vector<SaveNotice>& History() {
  static std::vector<SaveNotice> history;
  return history;
}

}  // namespace

Event<const SaveNotice&>& SaveNotices() {
  static Event<const SaveNotice&> event;
  return event;
}

void RaiseSaveNotice(const SaveNotice& notice) {
  History().push_back(notice);
  SaveNotices().Raise(notice);
}

const std::vector<SaveNotice>& SaveNoticeHistory() { return History(); }

void ForgetSaveNotices() { History().clear(); }

}  // namespace Engine
