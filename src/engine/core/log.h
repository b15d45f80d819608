#pragma once
/// The engine's log: one line for each message, at one of four levels, to the current sink.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// "info", "warning", "error", "exception".
std::string_view ToString(LogLevel level);

/// Receives every log line. The Application installs one; without it lines go to standard output.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// Writes "[level] text" to standard output, flushed; keeps the lines too when asked (tests do).
class ConsoleLog final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void Write(LogLevel level, std::string_view text) override;

  /// Every line since the last Clear, oldest first.
  const std::vector<Line>& Lines() const { return _lines; }
  /// How many lines at this level or worse.
  int Count(LogLevel atLeast) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { _lines.clear(); }
  /// Quiet lines still reach Lines() but not standard output; tests use it to keep their output short.
  void SetEcho(bool echo) { _echo = echo; }
  void SetKeepLines(bool keep) { _keep = keep; }

 private:
  std::vector<Line> _lines;
  bool _echo = true;
  bool _keep = false;
};

namespace Log {

/// Makes sink the destination of every line until it is replaced; nullptr restores standard output.
/// Returns the previous sink.
LogSink* SetSink(LogSink* sink);

void Write(LogLevel level, std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Exception(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Exception, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine
