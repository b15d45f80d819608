#pragma once
/// ResourceSignals: the payloads of the growable resources' signals on the signal bus, a new one for every fire.
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace ArcadeIdle::Signals {

struct ResourceSignals {
  /// One hit on a growable resource.
  struct ResourceHitSignal {
    Engine::Ref<Resource::ResourceGrowable> Resource;
    /// The plant's world position when it was hit.
    Engine::Vector3 Position{0, 0, 0};
    /// The units the hit was worth, before rounding for display.
    float UnitsGained = 0;
  };
};

}  // namespace ArcadeIdle::Signals
