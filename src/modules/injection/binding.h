#pragma once
/// Binding: the types one binding answers for, and where its object comes from.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "modules/injection/request.h"

namespace Injection {

struct Binding {
  std::vector<std::type_index> contracts;
  /// A single binding gives one object for the life of its container; otherwise each request looks again.
  bool single = true;
  /// The object, or nullptr when the source has none (a destroyed instance, no such component).
  std::function<Engine::Object*(const Request&)> provide;

  /// What a single binding gave; asked again once it reads empty.
  Engine::Ref<Engine::Object> given;
  /// Set while a single binding is being made, to catch a type that needs itself.
  bool making = false;

  bool AnswersFor(std::type_index type) const {
    for (const auto& contract : contracts) {
      if (contract == type) return true;
    }
    return false;
  }
};

}  // namespace Injection
