#pragma once
/// Keeps the log lines written while it lives, quietly, and restores the previous sink after.
#include "engine/core/log.h"

namespace Testing {

class LogCapture {
 public:
  LogCapture() {
    _log.SetKeepLines(true);
    _log.SetEcho(false);
    _previous = Engine::Log::SetSink(&_log);
  }
  ~LogCapture() { Engine::Log::SetSink(_previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  Engine::ConsoleLog& Log() { return _log; }
  int Errors() const { return _log.Count(Engine::LogLevel::Error); }

 private:
  Engine::ConsoleLog _log;
  Engine::LogSink* _previous = nullptr;
};

}  // namespace Testing
