#pragma once
/// SpawnableFactory: the container's factory of spawnables without arguments. What it makes is a component, owned by
/// its scene like any other; the caller gets it by reference and holds it as a Ref.
#include <functional>
#include <stdexcept>

#include "engine/core/ref.h"
#include "framework/samples/spawnable.h"

namespace Vexmoor::Lite::Samples {

class SpawnableFactory final : public Engine::Object {
 public:
  ISpawnable& Create() {
    if (!_make) throw std::logic_error("The spawnable factory is not bound to a container");
    return _make();
  }
  void SetMaker(std::function<ISpawnable&()> make) { _make = std::move(make); }

 private:
  std::function<ISpawnable&()> _make;
};

}  // namespace Vexmoor::Lite::Samples
