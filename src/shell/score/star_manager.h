#pragma once
/// StarManager: fills the first stars of a row one after another, each starting when the one before is full.
#include <vector>

#include "engine/scene/component.h"
#include "shell/score/i_star.h"

namespace Ostwick {

class StarManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<StarManager>& type);

  /// Fills the first stars stars, starDuration seconds of game time each, stopping at the stars there are. Does
  /// nothing unless the manager is active and enabled.
  void ShowStars(int stars, float starDuration);

 private:
  Engine::Routine FillInTurn(int stars, float starDuration);

  /// Every star that the scene's container binds, in display order.
  std::vector<Engine::Ref<IStar>> _stars;
};

}  // namespace Ostwick
