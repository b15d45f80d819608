/*
 * Moves its object once, on start; later changes among the siblings are not followed.
 */
#include "arcade_idle/services/force_sibling_index.h"

#include <algorithm>

namespace ArcadeIdle::Helpers {

void ForceSiblingIndex::OnStart() {
  // Signed, so that sibling 1 with offset -3 gives -2 and is raised to 0 instead of wrapping
  // round.
  const auto index = static_cast<long long>(referenceSibling->SiblingIndex()) + offset;
  GetSceneObject().SetSiblingIndex(static_cast<std::size_t>(std::max(0LL, index)));
}

}  // namespace ArcadeIdle::Helpers
