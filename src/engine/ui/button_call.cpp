/*
 * Finds the target's first component whose type name equals the stored one and calls the action on
 * it, logging a std::exception instead of passing it on.
 */
#include "engine/ui/button_call.h"

#include <exception>

#include "engine/core/log.h"

namespace Engine {

void ButtonCall::Run(const std::string& button) const {
  SceneObject* object = target.Get();
  if (object == nullptr) {
    Log::Error("{}: the object for {}.{} is gone", button, component, action);
    return;
  }
  for (Component* candidate : object->GetComponents<Component>()) {
    if (candidate->GetType().Name() != component) continue;
    try {
      candidate->CallAction(action, argument.value);
    } catch (const std::exception& error) {
      Log::Exception("{}: {}", candidate->DebugName(), error.what());
    }
    // Reached even when the action threw: a second component of the same type is not tried.
    return;
  }
  Log::Error("{}: {} has no {} to call {} on", button, object->DebugName(), component, action);
}

}  // namespace Engine
