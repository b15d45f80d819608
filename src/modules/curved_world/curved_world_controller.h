#pragma once
/// CurvedWorldController: curves the drawn world away from its object, and tells gameplay where a point of the flat
/// world is drawn. The world is flat at the object's position; a point sinks along the object's down by `curvature`
/// thousandths of a world unit, and moves along its right by `sideways` thousandths, per square world unit of its
/// distance along the object's forward. Physics stays flat: only drawing and the placement of objects bend.
///
/// While enabled it keeps the RenderSettings' bend, so every material's vertex shader bends what it draws exactly
/// as BentPosition bends a point; it follows its object after OnLateFrame. Disabled, it leaves the world flat.
#include "engine/core/math.h"
#include "engine/graphics/world_bend.h"
#include "engine/scene/component.h"

namespace CurvedWorld {

class CurvedWorldController final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CurvedWorldController>& type);

  /// Thousandths of a world unit downwards per square world unit ahead: 12 sinks a point 30 ahead by 10.8.
  float curvature = 12;
  /// Thousandths of a world unit to the right per square world unit ahead; negative bends to the left.
  float sideways = 0;

  /// The bend as it stands now, from the object's place and the two amounts.
  Engine::WorldBend Bend() const;
  /// Where the flat world's point is drawn.
  Engine::Vector3 BentPosition(const Engine::Vector3& point) const;
  /// The rotation of something at point whose flat forward and right are given, once the world under it bends.
  Engine::Quaternion BentRotation(const Engine::Vector3& point, const Engine::Vector3& forward,
                                  const Engine::Vector3& right) const;

  /// Puts the bend into the RenderSettings now.
  void Apply();

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;
};

}  // namespace CurvedWorld
