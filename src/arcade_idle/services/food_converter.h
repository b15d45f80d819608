#pragma once
/// FoodConverter: the colony converter as the scene places it for food, with nothing of its own.
#include "arcade_idle/colony/resource_converter.h"

namespace ArcadeIdle::Global {

class FoodConverter final : public Colony::ResourceConverter {
 public:
  static void Describe(Engine::Type<FoodConverter>& type) { type.Base<Colony::ResourceConverter>(); }
};

}  // namespace ArcadeIdle::Global
