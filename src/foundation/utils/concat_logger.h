#pragma once
/// ConcatLogger: collects formatted pieces under a text key and logs them as one line when the key is finished; never
/// throws. The collections are process-wide, made on first use; main thread only.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/utils/log_utils.h"

namespace LogUtils::ConcatLogger {

namespace Detail {

/// Appends text to key's collection, starting one when there is none.
void Append(std::string_view key, std::string_view text);
/// Writes key's collection as one info line and forgets it; throws std::out_of_range when there is none.
void Finish(std::string_view key);
void LogFailure(const std::exception* error);

}  // namespace Detail

/// Appends format, with item as {0} and each getter's value of it as {1}, {2}, ..., to key's collection with no
/// separator, and returns item.
template <typename T, typename... Getters>
T LogConcat(T item, std::string_view key, std::string_view format, Getters&&... getters) {
  try {
    Detail::Append(key, Engine::Format(format, ::LogUtils::Detail::Loggable(item),
                                       ::LogUtils::Detail::Loggable(getters(item))...));
  } catch (const std::exception& error) {
    Detail::LogFailure(&error);
  } catch (...) {
    Detail::LogFailure(nullptr);
  }
  return item;
}

/// As LogConcat, then writes key's whole collection as one info line and forgets the key.
template <typename T, typename... Getters>
T FinishConcatLog(T item, std::string_view key, std::string_view format, Getters&&... getters) {
  try {
    Detail::Append(key, Engine::Format(format, ::LogUtils::Detail::Loggable(item),
                                       ::LogUtils::Detail::Loggable(getters(item))...));
    Detail::Finish(key);
  } catch (const std::exception& error) {
    Detail::LogFailure(&error);
  } catch (...) {
    Detail::LogFailure(nullptr);
  }
  return item;
}

/// Writes key's whole collection as one info line and forgets the key; an exception line when nothing is collected
/// under it.
void FinishConcatLog(std::string_view key);

}  // namespace LogUtils::ConcatLogger
