/*
 * Turns the events of a fight into text lines as they arrive, so a killing blow gives its hit
 * line, then the defeat lines, then those of the next kilometre, the order in which the pacer and
 * the service raise them.
 */
#include "Tolvane/Fighting/FightingTextLog.h"

#include "Tolvane/Fighting/FightingLogText.h"

namespace Tolvane {

void FightingTextLog::Lines::Add(const std::string& line) {
  list.push_back(line);
  // A 100th line pushes out the first, leaving 99, before listeners hear of the new one.
  if (list.size() > LOG_LINES_MAX) list.pop_front();
  added.Raise(line);
}

FightingTextLog::FightingTextLog(FightingDisplay& display) : lines_(std::make_shared<Lines>()) {
  // The handlers hold only a weak pointer, so events raised after the log is gone add nothing.
  std::weak_ptr<Lines> weak = lines_;
  auto onHit = [weak](bool isPlayer, const FightingActionDefer& defer) {
    if (auto lines = weak.lock()) lines->Add(FightingLogText::ActionLine(isPlayer, defer));
  };
  display.player().addLogTextEvent.Add(onHit);
  display.enemy().addLogTextEvent.Add(onHit);
  FightingService::UpdateKmEvent().Add([weak](int32_t km, int32_t) {
    if (auto lines = weak.lock())
      for (const std::string& line : FightingLogText::MoveKmLines(km)) lines->Add(line);
  });
  FightingService::deadEnemyEvent().Add([weak](const std::string& name, int32_t, int32_t) {
    if (auto lines = weak.lock())
      for (const std::string& line : FightingLogText::EnemyDeadLines(name)) lines->Add(line);
  });
}

void FightingTextLog::AddLogText(const std::string& txtContent) { lines_->Add(txtContent); }

}  // namespace Tolvane
