/*
 * Holds the parts of SignalBus that do not depend on a signal's class: the declaration lookup and
 * the messages.
 */
#include "modules/injection/signal_bus.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Injection {

// The nearest declaration wins: a signal declared both here and in a parent uses this bus's
// subscribers.
const SignalBus::Declaration* SignalBus::Find(std::type_index type) const {
  for (const SignalBus* bus = this; bus != nullptr; bus = bus->_parent) {
    for (const auto& declaration : bus->_declarations) {
      if (declaration.type == type) return &declaration;
    }
  }
  return nullptr;
}

void SignalBus::ThrowUndeclared(std::string_view action, const std::string& signal) {
  throw std::logic_error(
      fmt::format("Cannot {} signal {}: it is not declared in this context or its parents", action, signal));
}

void SignalBus::WarnUnheard(const std::string& signal) {
  Engine::Log::Warning("Signal {} was fired with no subscriber", signal);
}

}  // namespace Injection
