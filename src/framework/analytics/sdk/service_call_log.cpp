#include "framework/analytics/sdk/service_call_log.h"

#include <fstream>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Vexmoor::Analytics::Sdk {

ServiceCallLog::ServiceCallLog(Engine::Application& app) : _path(app.Device().DataFolder() / "analytics.jsonl") {}

void ServiceCallLog::Note(std::string_view service, std::string_view call, Engine::Value arguments) {
  Engine::Value line = Engine::Value::Object();
  line["service"] = service;
  line["call"] = call;
  for (auto& [key, value] : arguments.Members()) line[key] = std::move(value);
  try {
    std::filesystem::create_directories(_path.parent_path());
    {
      std::ofstream file(_path, std::ios::binary | std::ios::app);
      file << Engine::WriteJson(line) << '\n';
      file.flush();
      if (!file) throw std::runtime_error(_path.string() + ": cannot append");
    }
    std::error_code error;
    if (std::filesystem::file_size(_path, error) > _sizeLimit && !error) KeepNewerHalf();
  } catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
  }
}

void ServiceCallLog::KeepNewerHalf() {
  const std::string text = Engine::ReadFile(_path).value_or("");
  std::size_t start = text.size() > _sizeLimit / 2 ? text.size() - _sizeLimit / 2 : 0;
  // Starts at a line's beginning: the cut falls just after a line's end.
  if (start > 0 && text[start - 1] != '\n') {
    const std::size_t end = text.find('\n', start);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  Engine::ReplaceFile(_path, std::string_view(text).substr(start));
}

}  // namespace Vexmoor::Analytics::Sdk
