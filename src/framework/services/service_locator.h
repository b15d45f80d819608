#pragma once
/// ServiceLocator: shared services reached by their type from code that the container does not compose. One per
/// Application: ServiceLocator::Instance().
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Engine {
class Application;
}

namespace Vexmoor::Lite::AntiPattern {

class ServiceLocator final : public Engine::Object {
 public:
  explicit ServiceLocator(Engine::Application& /*app*/) {}

  /// The locator of the Application alive now.
  static ServiceLocator& Instance();

  /// Keeps the first service registered under T; a second one only logs a warning. The locator holds a checked
  /// reference: a service that is destroyed reads as not found.
  template <typename T>
  void RegisterService(T& service);
  /// Gives the service registered under T and answers true; else logs a warning, gives nothing and answers false.
  template <typename T>
  bool TryGetService(Engine::Ref<T>& service);

  /// A list of objects meant to outlive scene loads; nothing reads it.
  void AddToIndestructible(Engine::Object& obj);
  void RemoveFromNonDestroyable(Engine::Object& obj);

 private:
  Engine::Object* Find(std::type_index type) const;

  std::vector<std::pair<std::type_index, Engine::Ref<Engine::Object>>> _registeredServices;
  std::vector<Engine::Ref<Engine::Object>> _indestructibleInstances;
};

template <typename T>
void ServiceLocator::RegisterService(T& service) {
  if (Find(typeid(T)) != nullptr) {
    Engine::Log::Warning("Service of type {} already registered!", Engine::TypeName<T>());
    return;
  }
  std::erase_if(_registeredServices, [](const auto& entry) { return entry.first == typeid(T); });
  _registeredServices.emplace_back(typeid(T), Engine::Ref<Engine::Object>(Engine::ObjectOf(&service)));
}

template <typename T>
bool ServiceLocator::TryGetService(Engine::Ref<T>& service) {
  if (Engine::Object* found = Find(typeid(T))) {
    service = Engine::Ref<T>(dynamic_cast<T*>(found));
    return true;
  }
  Engine::Log::Warning("Service of type {} not found!", Engine::TypeName<T>());
  service = Engine::Ref<T>();
  return false;
}

}  // namespace Vexmoor::Lite::AntiPattern
