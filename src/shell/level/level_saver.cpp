#include "shell/level/level_saver.h"

#include "engine/scene/records.h"
#include "engine/scene/scene.h"
#include "shell/level/level_entity.h"

namespace ArcadeIdle::Global {

void LevelSaver::Describe(Engine::Type<LevelSaver>& type) {
  type.Field("key", &LevelSaver::key)
      .Field("forceSaveTimer", &LevelSaver::forceSaveTimer)
      .Field("startSavingAfter", &LevelSaver::startSavingAfter)
      .Inject(&LevelSaver::_levelManager)
      .Inject(&LevelSaver::_storageManager);
}

void LevelSaver::OnLoaded() {
  // Its own scene, not whichever is active: a level loaded beside another keeps a key of its own.
  std::string own = GetScene().Name() + "_";
  if (key != own) key = std::move(own);
}

void LevelSaver::OnStart() { SceneStart(); }

void LevelSaver::SceneStart() {
  if (_storageManager->InLevelTransition()) DeleteData();
  TryLoadGame();
}

void LevelSaver::OnFrame() {
  _timeSinceLastSave += DeltaTime();
  if (_timeSinceLastSave > forceSaveTimer) SaveGame();
}

void LevelSaver::OnFocus(bool focused) {
  if (!focused) SaveGame();
}

void LevelSaver::DeleteData() { App().Records().Delete(key); }

void LevelSaver::TryLoadGame() {
  // A record of another shape is set aside by the store and counts as absent.
  if (!Engine::LoadRecord<LevelEntity>(App(), key)) SaveGameDefault();
}

void LevelSaver::SaveGame() {
  if (_levelManager->SessionTime() < startSavingAfter) return;  // the interval keeps running
  _timeSinceLastSave = 0;
  Engine::SaveRecord(App(), key, LevelEntity{});
}

void LevelSaver::SaveGameDefault() { Engine::SaveRecord(App(), key, LevelEntity{}); }

}  // namespace ArcadeIdle::Global
