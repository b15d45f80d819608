#pragma once
/// SkarvelSignals: the falling game's own signals, fired on the signal bus of a level scene, a new one each time.
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace Skarvel::Global {

struct SkarvelSignals {
  /// A drone died; fired by the drone's feedback, heard by the player's controller for score and reward.
  struct EnemyKillSignal {
    /// The object of the dying drone's feedback component, where the reward text appears.
    Engine::Ref<Engine::SceneObject> Enemy;
    int ScoreBonus = 0;
  };
};

}  // namespace Skarvel::Global
