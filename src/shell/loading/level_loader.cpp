/*
 * Answers two level signals, while enabled, by choosing a scene and handing it to the scene
 * manager. The next-level signal reads storage, refines the number and loads by build index. The
 * same-level signal skips both steps and goes by the active scene's name. Construct has to run
 * before the callbacks below, which use the injected references.
 */
#include "shell/loading/level_loader.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "shell/math/saturating.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

void LevelLoader::Construct(Injection::SignalBus& signalBus, StorageManager& storageManager,
                            GeneralSettings& generalSettings) {
  m_signalBus = Engine::Ref<Injection::SignalBus>(signalBus);
  m_storageManager = Engine::Ref<StorageManager>(storageManager);
  _generalSettings = Engine::Ref<GeneralSettings>(generalSettings);
}

// A snapshot for GetSceneIndexToLoad; LoadCurrentLevel asks storage again instead.
void LevelLoader::OnCreate() { m_currentLevel = m_storageManager->CurrentLevel(); }

void LevelLoader::OnEnable() {
  m_signalBus->Subscribe<LevelLoadNextSignal>(this, &LevelLoader::LoadCurrentLevel);
  m_signalBus->Subscribe<LevelLoadSameSignal>(this, &LevelLoader::RestartLevel);
}

void LevelLoader::OnDisable() {
  m_signalBus->Unsubscribe<LevelLoadNextSignal>(this, &LevelLoader::LoadCurrentLevel);
  m_signalBus->Unsubscribe<LevelLoadSameSignal>(this, &LevelLoader::RestartLevel);
}

int LevelLoader::GetRefinedLevelToLoad(int levelToLoad) {
  if (levelToLoad < 1) levelToLoad = 1;  // build index 0 is the boot scene, not a level
  const LevelSettings& levels = _generalSettings->levelSettings;
  // With totalLevels 10 and repeatFrom 4, level 10 comes back unchanged, while level 11 draws from
  // Range(4, 11), which gives 4 to 10.
  if (levelToLoad <= levels.totalLevels) return levelToLoad;
  // Both ends of the replay range are included.
  return App().GetRandom().Range(levels.repeatFrom, SaturatingAdd(levels.totalLevels, 1));
}

void LevelLoader::LoadCurrentLevel() { LoadNextLevel(m_storageManager->CurrentLevel()); }

void LevelLoader::LoadNextLevel(int levelToLoad) {
  Engine::Log::Info("LoadNextLevel");
  App().Scenes().LoadScene(GetRefinedLevelToLoad(levelToLoad));
}

void LevelLoader::RestartLevel() {
  Engine::Scene* active = App().Scenes().ActiveScene();
  if (active == nullptr) {
    Engine::Log::Error("RestartLevel: there is no active scene to load again");
    return;
  }
  App().Scenes().LoadScene(active->Name());
}

int LevelLoader::GetSceneIndexToLoad() { return GetRefinedLevelToLoad(m_currentLevel); }

}  // namespace Ostwick
