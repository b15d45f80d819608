#pragma once
/// Container: the bindings of one context (the project, or one scene) and the services it owns for that
/// context's life. A lookup that finds no binding here goes on to the parent container.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/type.h"
#include "modules/injection/binder.h"
#include "modules/injection/binding.h"
#include "modules/injection/factory.h"
#include "modules/injection/lifecycle.h"
#include "modules/injection/request.h"
#include "modules/injection/resolver.h"
#include "modules/injection/signal_bus.h"

namespace Engine {
class Component;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Injection {

class Container {
 public:
  /// hierarchy is the scene that FromHierarchy searches and where pooled items are placed; it outlives the
  /// container's use of it. The parent outlives the container.
  explicit Container(Engine::TypeRegistry& types, Container* parent = nullptr, Engine::Scene* hierarchy = nullptr);
  /// Disposes if that has not happened, then destroys what it owns, newest first.
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Container* Parent() const { return _parent; }
  Engine::Scene* Hierarchy() const { return _hierarchy; }
  Engine::TypeRegistry& Types() const { return *_types; }

  // Binding. T is what the object is looked up as; Also are further types it answers for, each a base of T.
  template <typename T, typename... Also>
  Binder<T> Bind();
  /// As Bind, and also as whichever of Initializable, Tickable, LateTickable and Disposable T implements, so the
  /// container makes it when the context is built and drives those steps.
  template <typename T, typename... Also>
  Binder<T> BindWithLifecycle();
  /// The container owns object from now on, for the life of its context.
  template <typename T>
  T& Adopt(std::unique_ptr<T> object);
  /// Fills object's injected members once the context is built (at once if it already is).
  template <typename T>
  void QueueForInjection(T& object);
  /// Binds a new pool P (a MemoryPool<Item>) whose new items are the Item of a fresh copy of original (a
  /// template's root, or any object), placed under one holder object in this context's hierarchy.
  template <typename P>
  P& BindPool(const Engine::SceneObject& original);
  /// Binds a new factory F (a Factory<T, Args...>) whose products are Impl.
  template <typename F, typename Impl = typename F::Product>
  F& BindFactory();

  // Signals.
  /// Binds a signal bus in this context, unless it has one already; below a parent's bus, it sees the signals
  /// declared there too.
  SignalBus& InstallSignalBus();
  /// Declares S on this context's own bus, which is made below the parent's on the first declaration of a context
  /// that has none. Throws std::logic_error when no signal bus is installed here or in a parent.
  template <typename S>
  void DeclareSignal(Subscribers subscribers = Subscribers::Required);

  // Lookup, as a direct request (not on behalf of an injected object).
  template <typename S>
  Engine::Ref<S> Resolve();
  template <typename S>
  Engine::Ref<S> TryResolve();
  template <typename S>
  std::vector<Engine::Ref<S>> ResolveAll();

  /// The object bound to type for request; nullptr when there is none and it is not required. Throws
  /// std::runtime_error naming the type and the asker when it is required and missing, when a single binding
  /// needs itself while it is being made, and when this context binds the type twice.
  Engine::Object* Find(std::type_index type, std::string_view typeName, const Request& request, bool required);
  /// Every object bound to type here and in the parents, nearest context first, in binding order.
  std::vector<Engine::Object*> FindAll(std::type_index type, const Request& request);

  // Injection: fills the members a type describes with Inject and InjectOptional.
  /// Throws std::runtime_error at the first required member that has no binding.
  void Inject(Engine::Component& component);
  template <typename T>
  void InjectObject(T& object);
  void InjectMembers(const Engine::TypeInfo& type, void* instance, const Request& request);

  // The context's life, driven by its owner.
  /// Injects the queued objects, in the order they were queued.
  void InjectQueued();
  /// Makes every single bound to a lifecycle interface, then initialises them in binding order.
  void Initialize();
  void Tick();
  void LateTick();
  /// Disposes in reverse binding order, once. Failures in these steps are logged and the rest go on.
  void Dispose();
  bool IsDisposed() const { return _disposed; }

  /// The registered name of a type, else its C++ name; for messages.
  std::string DisplayName(std::type_index type) const;
  /// How errors name the asker of request.
  std::string AskerName(const Request& request) const;

 private:
  template <typename T>
  friend class Binder;

  struct Service {
    Engine::Ref<Engine::Object> object;
    Initializable* initializable = nullptr;
    Tickable* tickable = nullptr;
    LateTickable* lateTickable = nullptr;
    Disposable* disposable = nullptr;
  };

  void Add(Binding binding);
  SignalBus* OwnBus();
  Engine::Object* Provide(Binding& binding, const Request& request) const;
  void AddService(Engine::Object& object, const Binding& binding);
  template <typename T>
  const Engine::TypeInfo* DescriptionOf();
  template <typename Impl>
  Impl& Make();
  template <typename Impl, typename T, typename... Args>
  void Connect(Factory<T, Args...>& factory);

  Engine::TypeRegistry* _types;
  Container* _parent;
  Engine::Scene* _hierarchy;
  std::unique_ptr<SignalBus> _bus;
  std::vector<std::unique_ptr<Engine::Object>> _owned;  // destroyed newest first, before the bus
  std::vector<std::unique_ptr<Binding>> _bindings;
  std::vector<std::function<void()>> _queued;
  std::vector<Service> _services;
  bool _built = false;
  bool _disposed = false;
};

}  // namespace Injection

#include "modules/injection/container_impl.h"
