/*
 * Feeds the save notice history to the message panel. Start shows the backlog first and then
 * listens for new notices; both paths end in ShowWaiting, which walks the history from a
 * process-wide count of those already shown and words each one through TextFor.
 */
#include "Scene/Game/SaveNoticeShow.h"

#include "Engine/Core/Ref.h"
#include "Tolvane/Lobby/PageLink.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Game {
namespace {

// How many notices of the history have been shown in this process.
size_t& Shown() {
  static size_t shown = 0;
  return shown;
}

const char* KeyOf(Engine::SaveNoticeKind kind) {
  switch (kind) {
    case Engine::SaveNoticeKind::Damaged:
      return "save_notice_damaged";
    case Engine::SaveNoticeKind::DiskFull:
      return "save_notice_disk_full";
    case Engine::SaveNoticeKind::PurchaseCredited:
      return "";  // the notice's text is already the player's own
    default:
      return "save_notice_not_written";
  }
}

}  // namespace

std::string SaveNoticeShow::TextFor(const Engine::SaveNotice& notice) {
  const std::string key = KeyOf(notice.kind);
  if (key.empty()) return notice.text;
  const std::string lead = Vexlo::VxLanguageManager::GetLanguageText(key);
  return notice.text.empty() ? lead : lead + "\n\n" + notice.text;
}

void SaveNoticeShow::Start() {
  ShowWaiting();
  // The listener is not removed here, so it holds a Ref and does nothing once the component is
  // gone.
  Engine::Ref<SaveNoticeShow> self(this);
  Engine::SaveNotices().Add([self](const Engine::SaveNotice&) {
    if (self) self->ShowWaiting();
  });
}

void SaveNoticeShow::ShowWaiting() {
  const auto& history = Engine::SaveNoticeHistory();
  // Without the reset, a count of 2 against a cleared history would hold back the next notices.
  if (Shown() > history.size()) Shown() = 0;  // the history was forgotten
  for (; Shown() < history.size(); ++Shown()) ShowMessage(TextFor(history[Shown()]));
}

}  // namespace Tolvane::Game
