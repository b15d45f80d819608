#pragma once
/// ISceneLoader: a boot component that starts the first level's load with activation held back, and tells when.
#include <memory>

#include "engine/scene/scene_manager.h"
#include "modules/reactive/observable.h"

namespace Vexmoor::Lite::Bootstrap {

/// A load that has started: the pending operation (none when the scene could not be found) and the seconds to
/// wait before letting it activate.
struct SceneLoadStart {
  std::shared_ptr<Engine::AsyncOperation> operation;
  float waitSeconds = 0;
};

class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;
  /// Tells each load start to those subscribed at that moment; nothing is replayed.
  virtual Reactive::Observable<SceneLoadStart> OnSceneLoadStarted() const = 0;
};

}  // namespace Vexmoor::Lite::Bootstrap
