#pragma once
/// LevelSaver: keeps a marker record for its level scene in the record store: forgotten when the level is entered
/// through a level transition, written when missing, and rewritten periodically and when the app loses focus.
#include <string>

#include "engine/scene/component.h"
#include "shell/level/level_manager.h"
#include "shell/storage/storage_manager.h"

namespace ArcadeIdle::Global {

class LevelSaver : public Engine::Component {
 public:
  static void Describe(Engine::Type<LevelSaver>& type);

  /// The record's key: its scene's name followed by "_" ("3_" in level scene 3), set when it loads.
  std::string key;
  /// Seconds of game time between periodic saves.
  float forceSaveTimer = 15;
  /// No save while the level driver's session time is below this many seconds.
  float startSavingAfter = 5;

 protected:
  void OnLoaded() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;

  /// What happens when the scene starts: forget the record after a transition, then load or write it.
  virtual void SceneStart();
  virtual void DeleteData();
  virtual void TryLoadGame();
  virtual void SaveGame();
  virtual void SaveGameDefault();

 private:
  Engine::Ref<LevelManager> _levelManager;
  Engine::Ref<Ostwick::StorageManager> _storageManager;
  float _timeSinceLastSave = 0;
};

}  // namespace ArcadeIdle::Global
