#pragma once
/// ServiceCallLog: where the stand-ins for the outside analytics services note each call they get, one JSON object
/// a line in analytics.jsonl in the data folder. Nothing goes to a network, and no key or secret is noted.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/scene/application.h"

namespace Vexmoor::Analytics::Sdk {

class ServiceCallLog final : public Engine::Object {
 public:
  /// Bytes the file may grow to before its older half goes.
  static constexpr std::uintmax_t defaultSizeLimit = std::uintmax_t{256} * 1024;

  explicit ServiceCallLog(Engine::Application& app);

  /// Adds the line {"service": service, "call": call, ...arguments' members}. A failure to write is logged and the
  /// game goes on; the line stays in memory and goes into the file with the next call.
  void Note(std::string_view service, std::string_view call, Engine::Value arguments = Engine::Value::Object());

  const std::filesystem::path& Path() const { return _path; }
  void SetSizeLimit(std::uintmax_t bytes) { _sizeLimit = bytes; }

 private:
  /// Keeps the newest whole lines that fill at most half the limit.
  void KeepNewerHalf(std::string& text) const;

  std::filesystem::path _path;
  Engine::FileSystem* _fileSystem;   // the application's, which outlives this service
  std::optional<std::string> _text;  // what the file holds, or should: read on the first call
  std::uintmax_t _sizeLimit = defaultSizeLimit;
};

}  // namespace Vexmoor::Analytics::Sdk
