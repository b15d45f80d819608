/*
 * Writes sample lines to the engine's log or to standard output, with braces in a message printed
 * as they stand.
 */
#include "framework/samples/sample_logger.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/log.h"

namespace Vexmoor::Lite::Samples {

void EngineLog::Log(std::string_view message) { Engine::Log::Info("{}", message); }

void ConsoleLog::Log(std::string_view message) {
  fmt::print("{}\n", message);
  // Pushes the line out at once, even when the output is buffered.
  std::fflush(stdout);
}

}  // namespace Vexmoor::Lite::Samples
