#pragma once
/// GlobalUI: gives every text on the screens one typeface at once.
#include "engine/scene/component.h"
#include "engine/ui/font.h"

namespace Ostwick {

class GlobalUI final : public Engine::Component {
 public:
  static void Describe(Engine::Type<GlobalUI>& /*type*/) {}

  /// Sets fontAsset on every active and enabled text of the open scenes and of the scene that survives loads.
  void SetFont(Engine::Font& fontAsset);
};

}  // namespace Ostwick
