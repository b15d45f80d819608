/*
 * Turns the object's transform and two amounts into a bend and hands it to the shared render
 * settings: on enabling, in each OnLateFrame so that it follows the object, and through the Apply
 * action. The gameplay queries build the bend afresh instead of reading the settings, so they
 * answer for the object's present placement even before the next Apply.
 */
#include "modules/curved_world/curved_world_controller.h"

#include "engine/graphics/render_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace CurvedWorld {

void CurvedWorldController::Describe(Engine::Type<CurvedWorldController>& type) {
  type.Field("curvature", &CurvedWorldController::curvature)
      .Field("sideways", &CurvedWorldController::sideways)
      .Action("Apply", &CurvedWorldController::Apply);
}

Engine::WorldBend CurvedWorldController::Bend() const {
  const Engine::Transform& transform = GetTransform();
  Engine::WorldBend bend;
  bend.origin = transform.Position();
  bend.forward = transform.Forward();
  // The factor turns thousandths into world units: a curvature of 12 becomes 0.012 along the
  // object's down.
  bend.offset = (-transform.Up() * curvature + transform.Right() * sideways) * 0.001f;
  return bend;
}

Engine::Vector3 CurvedWorldController::BentPosition(const Engine::Vector3& point) const { return Bend().Point(point); }

Engine::Quaternion CurvedWorldController::BentRotation(const Engine::Vector3& point, const Engine::Vector3& forward,
                                                       const Engine::Vector3& right) const {
  const Engine::WorldBend bend = Bend();
  const Engine::Vector3 bentForward = bend.Direction(point, forward);
  const Engine::Vector3 bentRight = bend.Direction(point, right);
  // Bending may leave the two directions no longer at right angles, so up is taken from their
  // cross product, which is perpendicular to both. Swapping its operands would turn the result
  // upside down.
  return Engine::Math::LookRotation(bentForward, Engine::Math::Cross(bentForward, bentRight));
}

void CurvedWorldController::Apply() { App().Service<Engine::RenderSettings>().bend = Bend(); }

void CurvedWorldController::OnEnable() { Apply(); }

void CurvedWorldController::OnLateFrame() { Apply(); }

void CurvedWorldController::OnDisable() {
  Engine::WorldBend& bend = App().Service<Engine::RenderSettings>().bend;
  // Another controller enabled since may hold the world now.
  if (bend == Bend()) bend = Engine::WorldBend{};
}

}  // namespace CurvedWorld
