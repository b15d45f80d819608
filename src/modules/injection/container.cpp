/*
 * Resolves types to objects by walking from this context up through its parents, and runs the
 * services that its bindings name. Find stops at the nearest context with a match, while FindAll
 * gathers from each one; both go through Provide, which keeps the object of a single binding and
 * detects a type that needs itself. InjectMembers turns described members into such lookups.
 * Initialize fills _services, the list that Tick, LateTick and Dispose walk, so they do nothing
 * for a service before it has run.
 */
#include "modules/injection/container.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Injection {

using Engine::Guarded;

namespace {

constexpr std::string_view ContextStart = "the context's start";
}  // namespace

Container::Container(Engine::TypeRegistry& types, Container* parent, Engine::Scene* hierarchy)
    : _types(&types), _parent(parent), _hierarchy(hierarchy) {}

Container::~Container() {
  // Comes before the destruction, as disposing calls into objects that may be owned here.
  Dispose();
  while (!_owned.empty()) _owned.pop_back();
}

SignalBus& Container::InstallSignalBus() {
  if (_bus) return *_bus;
  SignalBus* parentBus = nullptr;
  // Stops at the nearest bus above, passing over contexts that have none.
  for (Container* above = _parent; above != nullptr && parentBus == nullptr; above = above->_parent) {
    parentBus = above->_bus.get();
  }
  _bus = std::make_unique<SignalBus>(parentBus);
  Bind<SignalBus>().ToInstance(*_bus);
  return *_bus;
}

SignalBus* Container::OwnBus() {
  if (_bus) return _bus.get();
  // A bus is made here only when some ancestor has one; otherwise the result is null and nothing
  // is created.
  for (Container* above = _parent; above != nullptr; above = above->_parent) {
    if (above->_bus) return &InstallSignalBus();
  }
  return nullptr;
}

// Each binding has its own allocation, so the references held in Provide and Initialize stay valid
// when a provider binds more and the vector grows.
void Container::Add(Binding binding) { _bindings.push_back(std::make_unique<Binding>(std::move(binding))); }

Engine::Object* Container::Find(std::type_index type, std::string_view typeName, const Request& request,
                                bool required) {
  auto name = [&] {
    const Engine::TypeInfo* known = _types->Find(type);
    return known != nullptr ? known->Name() : std::string(typeName);
  };
  for (Container* context = this; context != nullptr; context = context->_parent) {
    Binding* match = nullptr;
    for (const auto& binding : context->_bindings) {
      if (!binding->AnswersFor(type)) continue;
      // The scan goes on past the first match to catch a second. The same type bound in a parent
      // is no clash, as the nearer context hides it.
      if (match != nullptr) {
        throw std::runtime_error(
            fmt::format("More than one binding for {} in one context, asked by {}", name(), AskerName(request)));
      }
      match = binding.get();
    }
    if (match == nullptr) continue;
    // Once a context has a match, its parents are not asked: if the binding gives nothing and the
    // request is optional, the caller gets null even when a parent binds the type too.
    Engine::Object* found = context->Provide(*match, request);
    if (found == nullptr && required) {
      throw std::runtime_error(fmt::format("The binding for {} gave nothing, asked by {}", name(), AskerName(request)));
    }
    return found;
  }
  if (required) throw std::runtime_error(fmt::format("No binding for {}, asked by {}", name(), AskerName(request)));
  return nullptr;
}

std::vector<Engine::Object*> Container::FindAll(std::type_index type, const Request& request) {
  std::vector<Engine::Object*> found;
  for (Container* context = this; context != nullptr; context = context->_parent) {
    for (const auto& binding : context->_bindings) {
      if (!binding->AnswersFor(type)) continue;
      // Several bindings for one type are expected here, and those that give nothing are left out.
      if (Engine::Object* object = context->Provide(*binding, request)) found.push_back(object);
    }
  }
  return found;
}

Engine::Object* Container::Provide(Binding& binding, const Request& request) const {
  if (!binding.single) return binding.provide(request);
  if (Engine::Object* given = binding.given.Get()) return given;
  if (binding.making) {
    throw std::runtime_error(fmt::format("{} needs itself while it is being made, asked by {}",
                                         DisplayName(binding.contracts.front()), AskerName(request)));
  }
  binding.making = true;
  Engine::Object* given = nullptr;
  try {
    given = binding.provide(request);
  } catch (...) {
    // Cleared on failure too, or the next request would be reported as a type needing itself.
    binding.making = false;
    throw;
  }
  binding.making = false;
  binding.given = Engine::Ref<Engine::Object>(given);
  return given;
}

void Container::Inject(Engine::Component& component) {
  // The cast to void* yields the start of the complete object, wherever its Component base lies
  // within it.
  InjectMembers(component.GetType(), dynamic_cast<void*>(&component),
                Request{.asker = &component, .object = &component.GetSceneObject()});
}

void Container::InjectMembers(const Engine::TypeInfo& type, void* instance, const Request& request) {
  for (const auto& member : type.Injections()) {
    // A member with parameters gets all its values in one call; each is required, so a missing one
    // throws before set runs.
    if (!member.parameters.empty()) {
      std::vector<Engine::Object*> arguments;
      arguments.reserve(member.parameters.size());
      for (const auto& parameter : member.parameters) {
        arguments.push_back(Find(parameter.type, parameter.typeName, request, true));
      }
      member.set(instance, arguments);
      continue;
    }
    if (member.list) {
      member.set(instance, FindAll(member.type, request));
      continue;
    }
    Engine::Object* found = Find(member.type, member.typeName, request, !member.optional);
    // An optional member with no object is still set, with an empty list.
    member.set(instance, found != nullptr ? std::vector<Engine::Object*>{found} : std::vector<Engine::Object*>{});
  }
}

void Container::InjectQueued() {
  _built = true;
  // Injecting may queue more (a service made on first need queues nothing, but an installer's object might).
  // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list grows meanwhile
  for (std::size_t i = 0; i < _queued.size(); ++i) {
    // Moved out before the call, as a push to _queued may reallocate the vector while the function
    // runs.
    auto inject = std::move(_queued[i]);
    try {
      inject();
    } catch (const std::exception& error) {
      Engine::Log::Exception("{}", error.what());
    }
  }
  _queued.clear();
}

void Container::AddService(Engine::Object& object, const Binding& binding) {
  Service* service = nullptr;
  for (auto& known : _services) {
    // An object reached through several bindings keeps one entry, so a pass calls it once.
    if (known.object.Get() == &object) service = &known;
  }
  if (service == nullptr) service = &_services.emplace_back(Service{Engine::Ref<Engine::Object>(object)});
  // An interface counts only when the binding names it: a Tickable class bound without that
  // contract is not ticked through it.
  if (binding.AnswersFor(typeid(Initializable))) service->initializable = dynamic_cast<Initializable*>(&object);
  if (binding.AnswersFor(typeid(Tickable))) service->tickable = dynamic_cast<Tickable*>(&object);
  if (binding.AnswersFor(typeid(LateTickable))) service->lateTickable = dynamic_cast<LateTickable*>(&object);
  if (binding.AnswersFor(typeid(Disposable))) service->disposable = dynamic_cast<Disposable*>(&object);
}

void Container::Initialize() {
  _built = true;
  // NOLINTNEXTLINE(modernize-loop-convert): by index, as a provider runs outside code that may bind more
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Binding& binding = *_bindings[i];
    // Other bindings look again at each request, so they have no lasting object to drive.
    if (!binding.single) continue;
    if (!binding.AnswersFor(typeid(Initializable)) && !binding.AnswersFor(typeid(Tickable)) &&
        !binding.AnswersFor(typeid(LateTickable)) && !binding.AnswersFor(typeid(Disposable))) {
      continue;
    }
    try {
      if (Engine::Object* object = Provide(binding, Request{.askerName = ContextStart})) AddService(*object, binding);
    } catch (const std::exception& error) {
      Engine::Log::Exception("{}", error.what());
    }
  }
  // A separate pass, so that the services are made before the first of them is initialised.
  for (Service& service : _services) {
    Engine::Object* object = service.object.Get();
    if (object != nullptr && service.initializable != nullptr) {
      Guarded(*object, [&] { service.initializable->Initialize(); });
    }
  }
}

void Container::Tick() {
  if (_disposed) return;
  for (Service& service : _services) {
    // A destroyed service reads as null and is skipped, since its stored interface pointers would
    // dangle.
    Engine::Object* object = service.object.Get();
    if (object != nullptr && service.tickable != nullptr) Guarded(*object, [&] { service.tickable->Tick(); });
  }
}

void Container::LateTick() {
  if (_disposed) return;
  for (Service& service : _services) {
    Engine::Object* object = service.object.Get();
    if (object != nullptr && service.lateTickable != nullptr) {
      Guarded(*object, [&] { service.lateTickable->LateTick(); });
    }
  }
}

void Container::Dispose() {
  if (_disposed) return;
  // Set before the loop, so a service that calls Dispose again from its own disposal returns at
  // once.
  _disposed = true;
  // The index is unsigned, so it is tested before it is lowered: three services give 2, 1, 0, and
  // an empty list gives no pass.
  for (std::size_t i = _services.size(); i-- > 0;) {
    Engine::Object* object = _services[i].object.Get();
    if (object != nullptr && _services[i].disposable != nullptr) {
      Guarded(*object, [&] { _services[i].disposable->Dispose(); });
    }
  }
}

std::string Container::DisplayName(std::type_index type) const {
  const Engine::TypeInfo* known = _types->Find(type);
  return known != nullptr ? known->Name() : Engine::DemangledName(type.name());
}

std::string Container::AskerName(const Request& request) const {
  if (request.asker == nullptr) return std::string(request.askerName);
  // A component can give its own name; other objects are named by their dynamic type.
  if (dynamic_cast<const Engine::Component*>(request.asker) != nullptr) return request.asker->DebugName();
  return DisplayName(typeid(*request.asker));
}

Engine::Object* Resolver::One(std::type_index type, const std::string& typeName, bool required) const {
  // Only the asker's name is passed on, so the request carries no object being injected.
  return _container->Find(type, typeName, Request{.askerName = _asker}, required);
}

std::vector<Engine::Object*> Resolver::Many(std::type_index type) const {
  return _container->FindAll(type, Request{.askerName = _asker});
}

}  // namespace Injection
