/*
 * Gathers text under keys in a map held by the current application's Collected service, then logs
 * it and drops it. Append grows an entry, Finish writes and erases it, and the public functions
 * catch what these throw and pass it to LogFailure.
 */
#include "foundation/utils/concat_logger.h"

#include <map>
#include <stdexcept>

#include "engine/scene/application.h"

namespace LogUtils::ConcatLogger {

namespace {

/// What is being collected, by key: the running application's, so each run starts with nothing.
class Collected final : public Engine::Object {
 public:
  explicit Collected(Engine::Application&) {}
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> logs;
};

std::map<std::string, std::string, std::less<>>& Logs() {
  return Engine::Application::Current().Service<Collected>().logs;
}

}  // namespace

namespace Detail {

void Append(std::string_view key, std::string_view text) {
  auto& logs = Logs();
  auto found = logs.find(key);
  if (found == logs.end()) found = logs.emplace(std::string(key), std::string()).first;
  found->second += text;
}

void Finish(std::string_view key) {
  auto& logs = Logs();
  const auto found = logs.find(key);
  if (found == logs.end()) {
    throw std::out_of_range(fmt::format("nothing is collected under the log key \"{}\"", key));
  }
  // The write comes before the erase, which destroys the text.
  Engine::Log::Write(Engine::LogLevel::Info, found->second);
  logs.erase(found);
}

void LogFailure(const std::exception* error) {
  // Null stands for something thrown that is not a std::exception.
  Engine::Log::Exception("{}", error != nullptr ? error->what() : "unknown error while logging");
}

}  // namespace Detail

void FinishConcatLog(std::string_view key) {
  try {
    Detail::Finish(key);
  } catch (const std::exception& error) {
    Detail::LogFailure(&error);
  }
}

}  // namespace LogUtils::ConcatLogger
