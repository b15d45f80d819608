#pragma once
/// PulseIcon: how a currency icon answers a coin that lands on it: it swells from its normal size and back.
namespace Engine {
class SceneObject;
}

namespace Ostwick {

/// Sets icon's local scale to 1, then scales it to 1.25 over 0.2 seconds and back to 1 over 0.2 seconds. The tweens
/// end with icon.
void PulseIcon(Engine::SceneObject& icon);

}  // namespace Ostwick
