/*
 * Searches the registered services by type and maintains the list of indestructible objects, both
 * held as checked references in plain vectors.
 */
#include "framework/services/service_locator.h"

#include <algorithm>

#include "engine/scene/application.h"

namespace Vexmoor::Lite::AntiPattern {

ServiceLocator& ServiceLocator::Instance() { return Engine::Application::Current().Service<ServiceLocator>(); }

void ServiceLocator::AddToIndestructible(Engine::Object& obj) {
  // Listing an object twice has no effect.
  if (std::find(_indestructibleInstances.begin(), _indestructibleInstances.end(), &obj) ==
      _indestructibleInstances.end()) {
    _indestructibleInstances.emplace_back(obj);
  }
}

void ServiceLocator::RemoveFromNonDestroyable(Engine::Object& obj) {
  std::erase_if(_indestructibleInstances, [&](const Engine::Ref<Engine::Object>& listed) { return listed == &obj; });
}

Engine::Object* ServiceLocator::Find(std::type_index type) const {
  for (const auto& [registered, service] : _registeredServices) {
    // A destroyed service gives null here, just like a type never registered, which lets
    // RegisterService replace the stale entry.
    if (registered == type) return service.Get();
  }
  return nullptr;
}

}  // namespace Vexmoor::Lite::AntiPattern
