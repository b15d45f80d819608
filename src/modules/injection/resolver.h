#pragma once
/// Resolver: what a type made by a container receives in its constructor to ask for what it needs.
/// A type the container makes is built with T(Resolver&) when it has that constructor, else with T().
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"

namespace Injection {

class Container;

class Resolver {
 public:
  /// asker names the type being made, for errors.
  Resolver(Container& container, std::string asker) : _container(&container), _asker(std::move(asker)) {}

  /// The binding of S; throws std::runtime_error naming S and the asker when there is none.
  template <typename S>
  Engine::Ref<S> Get() const {
    return Engine::Ref<S>(dynamic_cast<S*>(One(typeid(S), Engine::TypeName<S>(), true)));
  }
  /// The binding of S, or an empty Ref when there is none.
  template <typename S>
  Engine::Ref<S> Find() const {
    return Engine::Ref<S>(dynamic_cast<S*>(One(typeid(S), Engine::TypeName<S>(), false)));
  }
  /// Every binding of S, in this context and its parents, nearest first.
  template <typename S>
  std::vector<Engine::Ref<S>> All() const {
    std::vector<Engine::Ref<S>> found;
    for (Engine::Object* object : Many(typeid(S))) found.emplace_back(dynamic_cast<S*>(object));
    return found;
  }

  Container& GetContainer() const { return *_container; }

 private:
  Engine::Object* One(std::type_index type, const std::string& typeName, bool required) const;
  std::vector<Engine::Object*> Many(std::type_index type) const;

  Container* _container;  // the container making the asker, which outlives this call
  std::string _asker;
};

}  // namespace Injection
