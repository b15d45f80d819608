#pragma once
/// OnlyOneInstanceOfThisObject: keeps one scene object of each name: an object that carries it is destroyed when it
/// is created under a name seen before, even when the first of that name has gone since.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Vexmoor::Lite::AntiPattern {

class OnlyOneInstanceOfThisObject final : public Engine::Component {
 public:
  static void Describe(Engine::Type<OnlyOneInstanceOfThisObject>& /*type*/) {}

  /// Every name seen, with the first object of that name; names are never forgotten. One list per Application.
  class SavedInstances final : public Engine::Object {
   public:
    explicit SavedInstances(Engine::Application& /*app*/) {}
    std::vector<std::pair<std::string, Engine::Ref<Engine::SceneObject>>> entries;
  };
  static SavedInstances& GetSavedInstances(Engine::Application& app);

 private:
  void OnCreate() override;
};

}  // namespace Vexmoor::Lite::AntiPattern
