#pragma once
/// ILogger: where the framework's samples write their lines: EngineLog to the engine's log at info level,
/// ConsoleLog as a line of the process's standard output.
#include <string_view>

#include "engine/core/ref.h"

namespace Vexmoor::Lite::Samples {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(std::string_view message) = 0;
};

class EngineLog final : public Engine::Object, public ILogger {
 public:
  void Log(std::string_view message) override;
};

class ConsoleLog final : public Engine::Object, public ILogger {
 public:
  void Log(std::string_view message) override;
};

}  // namespace Vexmoor::Lite::Samples
