/*
 * Fills the injected stars from a routine that starts one star, waits starDuration, then starts
 * the next.
 */
#include "shell/score/star_manager.h"

#include <algorithm>

namespace Ostwick {

void StarManager::Describe(Engine::Type<StarManager>& type) { type.Inject(&StarManager::_stars); }

void StarManager::ShowStars(int stars, float starDuration) {
  if (!IsActiveAndEnabled()) return;
  StartRoutine(FillInTurn(stars, starDuration));
}

Engine::Routine StarManager::FillInTurn(int stars, float starDuration) {
  // Asking for 5 with 3 stars bound fills 3; zero or less fills none.
  const int count = std::min(stars, static_cast<int>(_stars.size()));
  for (int i = 0; i < count; ++i) {
    _stars[static_cast<std::size_t>(i)]->FillStar(starDuration, {});
    co_await Engine::WaitSeconds{starDuration};
  }
}

}  // namespace Ostwick
