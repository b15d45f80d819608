#pragma once
/// Guarded: runs a step at a callback's edge, where what it throws is logged with the name of whom it ran for
/// and the caller goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Engine {

/// True when step finished; false when it threw, which is logged as "[exception] name[ in during]: what".
template <typename F>
bool Guarded(const Object& who, F&& step, std::string_view during = {}) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    if (during.empty()) {
      Log::Exception("{}: {}", who.DebugName(), error.what());
    } else {
      Log::Exception("{} in {}: {}", who.DebugName(), during, error.what());
    }
  } catch (...) {
    Log::Exception("{}: an exception that is not a std::exception", who.DebugName());
  }
  return false;
}

}  // namespace Engine
