#pragma once
/// Ostwick::AnalyticsManager: passes the level driver's start, completion and failure to the analytics manager as
/// the level number in decimal text, while the game's settings switch analytics on. One per level scene.
#include "engine/scene/type.h"
#include "shell/settings/game_settings.h"

namespace Vexmoor::Analytics {
class AnalyticsManager;
}

namespace Ostwick {

class AnalyticsManager final : public Engine::Object {
 public:
  static void Describe(Engine::Type<AnalyticsManager>& type);

  /// Only reports a missing settings asset ("_gameSettings is null").
  void Initialize();
  void LevelLoaded(int level);
  void LevelStarted(int level);
  /// The score plays no part.
  void LevelComplete(int level, int score);
  void LevelFail(int level, int score);

 private:
  /// Read at every event, so a change of the settings takes effect on the next one; off without settings.
  bool Enabled() const;

  Engine::Ref<GameSettings> _gameSettings;
  Engine::Ref<Vexmoor::Analytics::AnalyticsManager> _analytics;
};

}  // namespace Ostwick
