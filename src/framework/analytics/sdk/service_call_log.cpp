#include "framework/analytics/sdk/service_call_log.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Vexmoor::Analytics::Sdk {

ServiceCallLog::ServiceCallLog(Engine::Application& app)
    : _path(app.Device().DataFolder() / "analytics.jsonl"), _fileSystem(&app.Files()) {}

void ServiceCallLog::Note(std::string_view service, std::string_view call, Engine::Value arguments) {
  Engine::Value line = Engine::Value::Object();
  line["service"] = service;
  line["call"] = call;
  for (auto& [key, value] : arguments.Members()) line[key] = std::move(value);
  try {
    // An unreadable file is left alone rather than written over; the next call tries again.
    if (!_text) {
      std::string text = Engine::ReadFile(_path).value_or("");
      // A line cut short, by an older build that appended, is no call.
      text.erase(text.find_last_of('\n') == std::string::npos ? 0 : text.find_last_of('\n') + 1);
      _text = std::move(text);
    }
    *_text += Engine::WriteJson(line);
    *_text += '\n';
    if (_text->size() > _sizeLimit) KeepNewerHalf(*_text);
    // The whole file is replaced, never appended to, so that no stop can leave half a line in it.
    Engine::ReplaceFile(_path, *_text, *_fileSystem);
  } catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
  }
}

void ServiceCallLog::KeepNewerHalf(std::string& text) const {
  std::size_t start = text.size() > _sizeLimit / 2 ? text.size() - _sizeLimit / 2 : 0;
  // Starts at a line's beginning: the cut falls just after a line's end.
  if (start > 0 && text[start - 1] != '\n') {
    const std::size_t end = text.find('\n', start);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  text.erase(0, start);
}

}  // namespace Vexmoor::Analytics::Sdk
