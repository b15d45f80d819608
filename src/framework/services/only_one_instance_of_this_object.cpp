/*
 * Checks a new object's name against the application's list of seen names, then either destroys
 * the object or records it.
 */
#include "framework/services/only_one_instance_of_this_object.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Vexmoor::Lite::AntiPattern {

OnlyOneInstanceOfThisObject::SavedInstances& OnlyOneInstanceOfThisObject::GetSavedInstances(Engine::Application& app) {
  return app.Service<SavedInstances>();
}

void OnlyOneInstanceOfThisObject::OnCreate() {
  auto& saved = GetSavedInstances(App()).entries;
  const std::string& name = GetSceneObject().Name();
  for (const auto& [known, object] : saved) {
    if (known == name) {
      App().Destroy(GetSceneObject());
      // Leaving before the emplace_back keeps the list at one entry per name.
      return;
    }
  }
  saved.emplace_back(name, Engine::Ref<Engine::SceneObject>(GetSceneObject()));
}

}  // namespace Vexmoor::Lite::AntiPattern
