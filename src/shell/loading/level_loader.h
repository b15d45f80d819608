#pragma once
/// LevelLoader: loads the next level when the win screen asks and reloads the current scene after a failure; it
/// also maps a level number past the last authored level to a random replayed one. Lives for the whole run.
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"
#include "shell/settings/general_settings.h"
#include "shell/storage/storage_manager.h"

namespace Ostwick {

class LevelLoader final : public Engine::Component {
 public:
  static void Describe(Engine::Type<LevelLoader>& type) { type.Inject(&LevelLoader::Construct); }

  void Construct(Injection::SignalBus& signalBus, StorageManager& storageManager, GeneralSettings& generalSettings);

  /// The level itself, or past the last authored level a random one of the replay range, drawn at every call. A
  /// level below 1 is level 1.
  int GetRefinedLevelToLoad(int levelToLoad);
  /// Loads the stored level; heard on LevelLoadNextSignal.
  void LoadCurrentLevel();
  /// Loads the scene at the build index of the refined level, at the end of this frame.
  void LoadNextLevel(int levelToLoad);
  /// Loads the active scene again by its name, so a replayed random level stays the same; heard on
  /// LevelLoadSameSignal.
  void RestartLevel();
  /// The build index for the level stored when this loader woke.
  int GetSceneIndexToLoad();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Engine::Ref<Injection::SignalBus> m_signalBus;
  Engine::Ref<StorageManager> m_storageManager;
  Engine::Ref<GeneralSettings> _generalSettings;
  int m_currentLevel = 1;
};

}  // namespace Ostwick
