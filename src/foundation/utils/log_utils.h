#pragma once
/// LogUtils: logs a line about a value in the middle of an expression and hands the value on; never throws.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/utils/cast_extensions.h"

namespace LogUtils::Detail {

/// A value as a format argument: itself when the format takes it (so "{0:F1}" still applies), else its text as
/// CastExtensions::ToText gives it ("null" for a handle whose object is gone, a scene object's path, ...).
template <typename V>
decltype(auto) Loggable(const V& value) {
  if constexpr (std::is_constructible_v<Engine::FormatArgument, const V&>) {
    return (value);
  } else {
    return Vexmoor::Utils::CastExtensions::ToText(value);
  }
}

}  // namespace LogUtils::Detail

namespace LogUtils::LogUtils {

/// Writes format, with item as {0} and each getter's value of it as {1}, {2}, ..., as one info line and returns item.
/// Any value may be logged, an engine object or a handle to one included. A failure while formatting or logging is
/// written at exception level instead.
template <typename T, typename... Getters>
T Log(T item, std::string_view format, Getters&&... getters) {
  try {
    Engine::Log::Write(Engine::LogLevel::Info,
                       Engine::Format(format, Detail::Loggable(item), Detail::Loggable(getters(item))...));
  } catch (const std::exception& error) {
    Engine::Log::Exception("{}", error.what());
  } catch (...) {
    Engine::Log::Exception("unknown error while logging");
  }
  return item;
}

}  // namespace LogUtils::LogUtils
