#pragma once
/// GameUI: the screen shown while a level runs: the level and the next one on each side of a progress bar, the score
/// counting up to each new value, and an optional counter of collected entities with a tick once all are in.
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "modules/injection/signal_bus.h"
#include "modules/views/progress_indicator.h"
#include "modules/views/view.h"
#include "shell/signals/shell_signals.h"
#include "shell/storage/storage_manager.h"

namespace Ostwick {

class GameUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<GameUI>& type);

  /// Seconds the shown score takes to count up to a new one.
  static constexpr float scoreCountDuration = 0.25f;

  Engine::Ref<Engine::Text> currentLevel;
  Engine::Ref<Engine::Text> nextLevel;
  /// The level's progress, 0 to 1.
  Engine::Ref<Views::ProgressIndicator> progressor;
  /// The HUD panel.
  Engine::Ref<Views::View> gameView;
  Engine::Ref<Engine::Text> scoreText;
  /// The entity counter's panel, for content to lay out; the screen itself leaves it alone.
  Engine::Ref<Engine::SceneObject> entityPnl;
  /// Pulses when an entity is collected.
  Engine::Ref<Engine::UiImage> entityImg;
  Engine::Ref<Engine::Text> entityText;
  /// Shown in place of the count once every entity is collected; optional.
  Engine::Ref<Engine::UiImage> entityTickImg;

  /// The score shown.
  int Score() const { return _score; }
  void SetScore(int score);
  /// The entity count shown, as "count/total"; at the total the text gives way to the tick.
  int Entity() const { return _entity; }
  void SetEntity(int entity);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnProgressUpdate(const ProgressUpdateSignal& signal);
  void OnLevelStart();
  void OnLevelComplete();
  void OnScoreUpdate();
  void OnEntityUpdate();

  Engine::Ref<StorageManager> _storageManager;
  Engine::Ref<Injection::SignalBus> _signalBus;
  int _score = 0;
  int _entity = 0;
};

}  // namespace Ostwick
