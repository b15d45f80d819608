#pragma once
/// The options every benchmark's Application runs with: a scratch data folder, a fixed seed and no echoed log.
#include <filesystem>

#include "engine/scene/application.h"

namespace Benchmarks {

inline Engine::ApplicationOptions QuietOptions() {
  Engine::ApplicationOptions options;
  options.dataFolder = std::filesystem::temp_directory_path() / "skarvel-benchmarks";
  options.echoLog = false;
  options.seed = 1;
  return options;
}

}  // namespace Benchmarks
