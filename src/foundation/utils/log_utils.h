#pragma once
/// LogUtils: logs a line about a value in the middle of an expression and hands the value on; never throws.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace LogUtils::LogUtils {

/// Writes format, with item as {0} and each getter's value of it as {1}, {2}, ..., as one info line and returns item.
/// A failure while formatting or logging is written at exception level instead.
template <typename T, typename... Getters>
T Log(T item, std::string_view format, Getters&&... getters) {
  try {
    Engine::Log::Write(Engine::LogLevel::Info, Engine::Format(format, item, getters(item)...));
  } catch (const std::exception& error) {
    Engine::Log::Exception("{}", error.what());
  } catch (...) {
    Engine::Log::Exception("unknown error while logging");
  }
  return item;
}

}  // namespace LogUtils::LogUtils
