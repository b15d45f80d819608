/*
 * Sends each log line to the one installed sink or, when there is none, straight to standard
 * output in the form ConsoleLog uses. The sink pointer is shared by the whole program, is not
 * owned here and has no lock, so a sink must outlive its installation.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Engine {

namespace {
LogSink* currentSink = nullptr;
}

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "info";
}

void ConsoleLog::Write(LogLevel level, std::string_view text) {
  if (_keep) _lines.push_back({level, std::string(text)});
  if (_echo) {
    fmt::print("[{}] {}\n", ToString(level), text);
    std::fflush(stdout);
  }
}

int ConsoleLog::Count(LogLevel atLeast) const {
  int count = 0;
  // Levels compare by their order in the enum, so reordering them changes every count: Info,
  // Warning and Exception lines give 2 for Warning.
  for (const auto& line : _lines) count += line.level >= atLeast ? 1 : 0;
  return count;
}

bool ConsoleLog::Contains(std::string_view fragment) const {
  for (const auto& line : _lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

namespace Log {

LogSink* SetSink(LogSink* sink) {
  LogSink* previous = currentSink;
  currentSink = sink;
  return previous;
}

void Write(LogLevel level, std::string_view text) {
  if (currentSink != nullptr) {
    currentSink->Write(level, text);
    return;
  }
  fmt::print("[{}] {}\n", ToString(level), text);
  std::fflush(stdout);
}

}  // namespace Log
}  // namespace Engine
