#pragma once
/// AnimationSystem: the service that advances every playing animation component in the frame's Animation stage,
/// in the order they were enabled.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Application;
class Component;
class SceneObject;

class AnimationSystem final : public Object {
 public:
  explicit AnimationSystem(Application& app);

  /// Calls tick with the frame's scaled time in seconds at each Animation stage until Remove(player) or the
  /// player's destruction. One added during the stage first runs in the next frame's.
  void Add(Component& player, std::function<void(float)> tick);
  void Remove(const Component& player);

  std::string DebugName() const override { return "AnimationSystem"; }

 private:
  struct Entry {
    Ref<Component> player;
    std::function<void(float)> tick;
  };
  void Run();
  void Compact();

  Application* _app;
  std::vector<std::unique_ptr<Entry>> _entries;
  bool _running = false;
  bool _holes = false;
};

/// Calls action by name on every component of object that has it, as a clip's event does. Returns how many did.
int CallOnComponents(SceneObject& object, std::string_view action);

}  // namespace Engine
