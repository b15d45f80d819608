#pragma once
/// PryUtil: turns a function that writes its result to an output argument into one that returns it.
#include <functional>

namespace Vexmoor::Utils::PryUtil {

/// A function that writes an R to its argument and returns a flag.
template <typename R>
using PryFunc = std::function<bool(R&)>;

/// What func leaves in an output slot that starts as R's default value; the flag it returns is not looked at.
/// R is named by the caller for a lambda: Pry<int>([](int& out) { ... }).
template <typename R>
R Pry(const PryFunc<R>& func) {
  R slot{};
  func(slot);
  return slot;
}

}  // namespace Vexmoor::Utils::PryUtil
