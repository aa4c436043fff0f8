#pragma once
// The combat log of a walk, without widgets: the lines of every shown hit,
// every new kilometre and every kill, at most 99 kept (the oldest dropped).
// Listens to a FightingDisplay's panels and to the fight service; every line
// added is also announced, for a reader that wants them all.
#include <deque>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/FightingDisplay.h"

namespace Tolvane {

class FightingTextLog {
 public:
  static constexpr size_t LOG_LINES_MAX = 99;

  // Subscribes to the panels of `display` and to the service.
  explicit FightingTextLog(FightingDisplay& display);
  FightingTextLog(const FightingTextLog&) = delete;
  FightingTextLog& operator=(const FightingTextLog&) = delete;

  const std::deque<std::string>& logTextList() const { return lines_->list; }
  Engine::Event<const std::string&>& lineAddedEvent() { return lines_->added; }

  void AddLogText(const std::string& txtContent);
  void Reset() { lines_->list.clear(); }

 private:
  struct Lines {
    std::deque<std::string> list;
    Engine::Event<const std::string&> added;
    void Add(const std::string& line);
  };
  std::shared_ptr<Lines> lines_;
};

}  // namespace Tolvane
