/*
 * Binds types to the objects that answer for them, and makes, owns and injects those objects. Bind
 * and BindWithLifecycle gather the contract types into a Binder; its ToInstance, AsSingle or From
 * call moves them into a Binding with a provide function and hands that to the container through
 * Add. Since the contracts are moved out, one Binder serves one binding. Make, BindPool and
 * BindFactory pass new objects to Adopt, which keeps them in _owned, while a product of a factory
 * belongs to the caller. Resolving works on Engine::Object pointers and casts them back to the
 * type asked for.
 */
#pragma once
// The templates of Container and Binder; included by container.h.
#include <concepts>
#include <stdexcept>
#include <type_traits>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "modules/injection/memory_pool.h"

namespace Injection {

namespace Detail {
template <typename T, typename Interface>
void AddIfImplemented(std::vector<std::type_index>& contracts) {
  if constexpr (std::derived_from<T, Interface>) contracts.emplace_back(typeid(Interface));
}
}  // namespace Detail

template <typename T, typename... Also>
Binder<T> Container::Bind() {
  static_assert((std::derived_from<T, Also> && ...), "every further contract is a base of the bound type");
  return Binder<T>(*this, {std::type_index(typeid(T)), std::type_index(typeid(Also))...});
}

// Besides T and Also, the contracts get each lifecycle interface T derives from, tested at compile
// time. A T that is Tickable and Disposable, bound with no Also, ends up with {T, Tickable,
// Disposable}.
template <typename T, typename... Also>
Binder<T> Container::BindWithLifecycle() {
  static_assert((std::derived_from<T, Also> && ...), "every further contract is a base of the bound type");
  std::vector<std::type_index> contracts{std::type_index(typeid(T)), std::type_index(typeid(Also))...};
  Detail::AddIfImplemented<T, Initializable>(contracts);
  Detail::AddIfImplemented<T, Tickable>(contracts);
  Detail::AddIfImplemented<T, LateTickable>(contracts);
  Detail::AddIfImplemented<T, Disposable>(contracts);
  return Binder<T>(*this, std::move(contracts));
}

template <typename T>
T& Container::Adopt(std::unique_ptr<T> object) {
  static_assert(std::derived_from<T, Engine::Object>, "a container owns Engine::Objects");
  // Taken before the move, which leaves object null. The object itself does not move, so the
  // reference holds as long as _owned keeps it.
  T& adopted = *object;
  _owned.push_back(std::move(object));
  return adopted;
}

template <typename T>
void Container::QueueForInjection(T& object) {
  if (_built) {
    InjectObject(object);
    return;
  }
  // Until the container is built, more bindings may still be added, so the object only waits here
  // under a Ref. One destroyed before its turn is skipped.
  _queued.push_back([this, target = Engine::Ref<T>(object)] {
    if (T* alive = target.Get()) InjectObject(*alive);
  });
}

// Nothing is copied here: the maker runs when Spawn finds no idle item. It then copies original
// below a holder object named after the pool type.
template <typename P>
P& Container::BindPool(const Engine::SceneObject& original) {
  using Item = typename P::Item;
  static_assert(std::derived_from<P, MemoryPool<Item>>, "a pool derives from MemoryPool<Item>");
  static_assert(std::derived_from<Item, Engine::Component>, "pooled items are components");
  P& pool = Adopt(std::make_unique<P>());
  // The lambda is mutable because the holder starts empty and is stored by the first call that
  // needs it; later calls reuse it while it exists.
  pool.SetMaker([this, source = Engine::Ref<Engine::SceneObject>(const_cast<Engine::SceneObject&>(original)),
                 holder = Engine::Ref<Engine::SceneObject>()]() mutable -> Item& {
    if (_hierarchy == nullptr) throw std::logic_error("A pool's container has no scene to place its items in");
    if (!holder) holder = Engine::Ref<Engine::SceneObject>(_hierarchy->CreateObject(DisplayName(typeid(P))));
    Engine::SceneObject& copy = _hierarchy->App().Instantiate(*source, holder.Get());
    Item* item = copy.GetComponent<Item>();
    if (item == nullptr) throw std::logic_error("A copy of a pool's template carries no " + DisplayName(typeid(Item)));
    return *item;
  });
  Bind<P>().ToInstance(pool);
  return pool;
}

template <typename F, typename Impl>
F& Container::BindFactory() {
  F& factory = Adopt(std::make_unique<F>());
  // Passing F as its Factory base lets Connect deduce the product type and the arguments, so only
  // Impl has to be named.
  Connect<Impl>(factory);
  Bind<F>().ToInstance(factory);
  return factory;
}

template <typename Impl, typename T, typename... Args>
void Container::Connect(Factory<T, Args...>& factory) {
  static_assert(std::convertible_to<Impl*, T*>, "a factory's products are its type");
  // The container owns the factory, so it outlives every call.
  factory.SetMaker([this](Args... args) -> std::unique_ptr<T> {
    std::unique_ptr<Impl> made;
    // The constructor is chosen at compile time. For a Factory<T, int>, Impl(int, Resolver&) is
    // used when it exists, else Impl(int).
    if constexpr (std::is_constructible_v<Impl, Args..., Resolver&>) {
      Resolver resolver(*this, DisplayName(typeid(Impl)));
      made = std::make_unique<Impl>(std::move(args)..., resolver);
    } else {
      made = std::make_unique<Impl>(std::move(args)...);
    }
    // Members are filled only after construction, so the constructor of Impl cannot use them. If
    // injection throws, made destroys the object and the caller gets nothing.
    InjectObject(*made);
    return made;
  });
}

template <typename S>
void Container::DeclareSignal(Subscribers subscribers) {
  SignalBus* bus = OwnBus();
  if (bus == nullptr) {
    throw std::logic_error("Cannot declare signal " + Engine::TypeName<S>() +
                           ": no signal bus is installed in this context or its parents");
  }
  bus->Declare<S>(subscribers);
}

template <typename S>
Engine::Ref<S> Container::Resolve() {
  // The last argument marks the binding as required; TryResolve passes false. S may be an
  // interface such as Tickable that does not derive from Engine::Object, which is why the cast
  // must be dynamic.
  return Engine::Ref<S>(dynamic_cast<S*>(Find(typeid(S), Engine::TypeName<S>(), Request{.askerName = "code"}, true)));
}

template <typename S>
Engine::Ref<S> Container::TryResolve() {
  return Engine::Ref<S>(dynamic_cast<S*>(Find(typeid(S), Engine::TypeName<S>(), Request{.askerName = "code"}, false)));
}

template <typename S>
std::vector<Engine::Ref<S>> Container::ResolveAll() {
  std::vector<Engine::Ref<S>> found;
  for (Engine::Object* object : FindAll(typeid(S), Request{.askerName = "code"})) {
    found.emplace_back(dynamic_cast<S*>(object));
  }
  return found;
}

// Outside components, the static type T picks the description, so an object passed as a reference
// to its base gets only the members described for that base. A type without a description is left
// as it is, with no error.
template <typename T>
void Container::InjectObject(T& object) {
  if constexpr (std::derived_from<T, Engine::Component>) {
    Inject(static_cast<Engine::Component&>(object));
  } else {
    static_assert(std::derived_from<T, Engine::Object>, "injected objects are Engine::Objects");
    if (const Engine::TypeInfo* type = DescriptionOf<T>()) {
      InjectMembers(*type, static_cast<void*>(&object), Request{.asker = &object});
    }
  }
}

// A type with a static Describe is registered the first time it is needed; later calls find it in
// the registry and do not register it again.
template <typename T>
const Engine::TypeInfo* Container::DescriptionOf() {
  if (const Engine::TypeInfo* known = _types->Find<T>()) return known;
  if constexpr (requires(Engine::Type<T> & type) { T::Describe(type); }) {
    return &_types->Register<T>(Engine::TypeName<T>());
  } else {
    return nullptr;
  }
}

template <typename Impl>
Impl& Container::Make() {
  static_assert(std::derived_from<Impl, Engine::Object>, "a container makes Engine::Objects");
  static_assert(!std::derived_from<Impl, Engine::Component>, "components live in scenes: bind them from there");
  std::unique_ptr<Impl> made;
  if constexpr (std::is_constructible_v<Impl, Resolver&>) {
    Resolver resolver(*this, DisplayName(typeid(Impl)));
    made = std::make_unique<Impl>(resolver);
  } else {
    static_assert(std::is_default_constructible_v<Impl>, "a type the container makes has Impl(Resolver&) or Impl()");
    made = std::make_unique<Impl>();
  }
  // Owned before its members are injected. A service made while the constructor of Impl runs is
  // therefore adopted earlier than Impl, and one made during its injection later.
  Impl& adopted = Adopt(std::move(made));
  InjectObject(adopted);
  return adopted;
}

template <typename T>
template <typename U>
requires std::convertible_to<U*, T*>
void Binder<T>::ToInstance(U& instance) {
  Binding binding;
  binding.contracts = std::move(_contracts);
  // The binding holds a Ref and no ownership, so instance must be kept alive elsewhere, as
  // BindPool and BindFactory do through Adopt.
  binding.provide = [target = Engine::Ref<T>(static_cast<T*>(&instance))](const Request&) {
    return Engine::ObjectOf(target.Get());
  };
  _container->Add(std::move(binding));
}

template <typename T>
template <typename Impl>
requires std::convertible_to<Impl*, T*>
void Binder<T>::AsSingle() {
  Binding binding;
  // Nothing is made while binding. Each call of provide would make and adopt another Impl, so
  // sharing one instance depends on the container calling it once.
  binding.contracts = std::move(_contracts);
  // The container owns the binding, so it outlives every call of provide.
  binding.provide = [container = _container](const Request&) {
    return static_cast<Engine::Object*>(&container->template Make<Impl>());
  };
  _container->Add(std::move(binding));
}

template <typename T>
void Binder<T>::FromHierarchy() {
  Binding binding;
  binding.contracts = std::move(_contracts);
  // The search runs when the binding is asked for, not when it is made, and goes through the roots
  // in order; the first match wins. With no scene or no match the answer is nullptr.
  binding.provide = [container = _container](const Request&) -> Engine::Object* {
    Engine::Scene* scene = container->Hierarchy();
    if (scene == nullptr) return nullptr;
    for (Engine::SceneObject* root : scene->RootObjects()) {
      if (T* found = root->GetComponentInChildren<T>(true)) return Engine::ObjectOf(found);
    }
    return nullptr;
  };
  _container->Add(std::move(binding));
}

template <typename T>
void Binder<T>::FromSameObject() {
  Binding binding;
  binding.contracts = std::move(_contracts);
  // The answer depends on who asks: two components on different objects each get the T beside
  // them, so one result must not be shared.
  binding.single = false;
  binding.provide = [](const Request& request) -> Engine::Object* {
    // A request without a scene object, such as one from Resolve, has nowhere to look and gets
    // nullptr.
    return request.object == nullptr ? nullptr : Engine::ObjectOf(request.object->GetComponent<T>());
  };
  _container->Add(std::move(binding));
}

// Works as FromSameObject does, but searches upwards as well, so a component on a child object can
// receive one that sits on an object above it.
template <typename T>
void Binder<T>::FromSameObjectOrParents() {
  Binding binding;
  binding.contracts = std::move(_contracts);
  binding.single = false;
  binding.provide = [](const Request& request) -> Engine::Object* {
    return request.object == nullptr ? nullptr : Engine::ObjectOf(request.object->GetComponentInParent<T>(true));
  };
  _container->Add(std::move(binding));
}

}  // namespace Injection
