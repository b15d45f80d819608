#pragma once
/// Target: marks a point of a block that a player's aim turns towards while the block is being approached.
#include "engine/scene/component.h"

namespace Ostwick::PathCreator {

class Target final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Target>&) {}
};

}  // namespace Ostwick::PathCreator
