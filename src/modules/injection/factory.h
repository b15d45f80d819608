#pragma once
/// Factory: makes a new T from arguments given at each call, the rest of what T needs coming from the container
/// that binds it (Container::BindFactory); a game's factory type derives from it. What it makes is the caller's.
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/ref.h"

namespace Injection {

template <typename T, typename... Args>
class Factory : public Engine::Object {
 public:
  using Product = T;

  /// Made with T(args..., Resolver&) when T has that constructor, else T(args...), then injected.
  std::unique_ptr<T> Create(Args... args) {
    if (!_make) throw std::logic_error("A factory of " + Engine::TypeName<T>() + " is not bound to a container");
    return _make(std::move(args)...);
  }

  void SetMaker(std::function<std::unique_ptr<T>(Args...)> make) { _make = std::move(make); }

 private:
  std::function<std::unique_ptr<T>(Args...)> _make;
};

}  // namespace Injection
