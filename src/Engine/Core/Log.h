#pragma once
// One sink for information, warning and error lines: standard error in the
// programs, a capture in tests (LogCapture). The texts are behaviour.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Debug lines (whole records and the like) are for a developer's eyes: the
// standard-error sink drops them unless its level is set to Debug.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Whether a line of `level` goes anywhere: a caller whose text is costly to
// build (a record as JSON) asks first.
bool Wants(LogLevel level);
// Replaces the sink; an empty function restores standard error.
void SetSink(std::function<void(const LogLine&)> sink);
// Lines below this level are dropped by the standard-error sink (tools keep quiet).
void SetStderrLevel(LogLevel level);
}  // namespace Log

// Captures every line written while it lives (tests), restoring the sink after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  std::function<void(const LogLine&)> previous_;
};

}  // namespace Engine
