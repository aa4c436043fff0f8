/*
 * Routes log lines through one process-wide state: an installed sink gets each line whatever its
 * level, and without one the level threshold decides what reaches stderr. A capture swaps in a
 * sink that appends to its own list and puts the earlier one back when destroyed, so nested
 * captures must end in reverse order of creation.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

namespace Engine {
namespace {

struct LogState {
  std::function<void(const LogLine&)> sink;
  LogLevel stderrLevel = LogLevel::Info;
};

// Built on first use, so a static initialiser in another source file can already log.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  auto& state = State();
  if (state.sink) {
    state.sink(LogLine{level, std::string(text)});
    return;
  }
  // Compares in the enum's declared order: at the default Info, Debug is dropped and Info itself
  // is printed.
  if (level < state.stderrLevel) return;
  // A string_view need not end in a null character, so the length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Debug(std::string_view text) { Write(LogLevel::Debug, text); }

bool Wants(LogLevel level) {
  const auto& state = State();
  return state.sink || level >= state.stderrLevel;
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetSink(std::function<void(const LogLine&)> sink) { State().sink = std::move(sink); }
void SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

}  // namespace Log

// The old sink is copied before the body replaces it; while it is replaced, it receives nothing.
LogCapture::LogCapture() : previous_(State().sink) {
  Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(previous_); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.level == level) out.push_back(line.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace Engine
