#pragma once
/// Binder: what Container::Bind returns, to say where the bound object comes from.
#include <concepts>
#include <typeindex>
#include <utility>
#include <vector>

namespace Injection {

class Container;

/// T is the type the object is looked up as; every other contract of the binding is a base of T.
template <typename T>
class [[nodiscard]] Binder {
 public:
  Binder(Container& container, std::vector<std::type_index> contracts)
      : _container(&container), _contracts(std::move(contracts)) {}

  /// An object that lives elsewhere (an asset, a component, one the container adopted). The binding reads as
  /// nothing once the object is gone.
  template <typename U>
  requires std::convertible_to<U*, T*>
  void ToInstance(U& instance);

  /// One Impl, made by the container the first time something needs it (with Impl(Resolver&) when it has that
  /// constructor, else Impl()), then injected, and owned by the container.
  template <typename Impl = T>
  requires std::convertible_to<Impl*, T*>
  void AsSingle();

  /// The first component of T in the context's hierarchy, inactive objects included, found when first needed.
  void FromHierarchy();

  /// The component of T on the object being injected, looked up anew for every injection.
  void FromSameObject();

  /// As FromSameObject, then on each parent of the object up to the root; inactive objects included.
  void FromSameObjectOrParents();

 private:
  Container* _container;
  std::vector<std::type_index> _contracts;
};

}  // namespace Injection
