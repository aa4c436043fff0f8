#pragma once
// What every fuzz target shares.
#include "Engine/Core/Log.h"

namespace Fuzz {

// Sends the log nowhere, once: a target's refusals are expected, not news.
inline void QuietLog() {
  static const bool quiet = [] {
    Engine::Log::SetSink([](const Engine::LogLine&) {});
    return true;
  }();
  (void)quiet;
}

}  // namespace Fuzz
