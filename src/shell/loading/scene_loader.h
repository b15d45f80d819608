#pragma once
/// SceneLoader: changes levels behind a loading overlay: loads a level's scene by build index in the background
/// while one overlay, kept across scene loads, shows the progress and goes once the new scene is in.
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "shell/loading/load_transition_ui_base.h"

namespace Ostwick::LoadingTransition {

class SceneLoader final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SceneLoader>& type);

  /// The build index, as text, that an empty request loads, past maxLevels or not.
  std::string testScene;
  /// What the overlay is a copy of; its root or a child carries the LoadTransitionUIBase.
  Engine::Ref<Engine::Template> loadTransitionUIBaseTemplate;
  /// Holds the new scene back until activateAfter seconds have passed.
  bool manualActivation = false;
  /// Seconds of game time.
  float activateAfter = 2;
  /// Requests for a higher level load a random one from 1 to this.
  int maxLevels = 3;

  int MaxLevels() const { return maxLevels; }

  /// Loads the level numbered scene ("2"), or testScene when scene is empty, behind the overlay. A request that is
  /// not a whole number is logged as an error and loads nothing.
  void LoadScene(std::string scene);

  /// The one overlay, once a request has made it.
  Engine::Ref<LoadTransitionUIBase> Overlay() const { return _loadUIBaseInstance; }

 private:
  // The progress routines run on the overlay, which outlives the scene of this loader.
  static Engine::Routine AutomaticProgress(std::shared_ptr<Engine::AsyncOperation> load,
                                           Engine::Ref<LoadTransitionUIBase> overlay);
  static Engine::Routine ManualProgress(std::shared_ptr<Engine::AsyncOperation> load,
                                        Engine::Ref<LoadTransitionUIBase> overlay, float activateAfter);

  std::shared_ptr<Engine::AsyncOperation> _sceneLoadingOp;
  Engine::Ref<LoadTransitionUIBase> _loadUIBaseInstance;
  Engine::ScheduleHandle _progress;
};

}  // namespace Ostwick::LoadingTransition
