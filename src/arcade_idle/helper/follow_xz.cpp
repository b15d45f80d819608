/*
 * Moves an object towards its target once a frame, in one of three ways chosen by the squared
 * distance: rest, jump or a limited step. Init supplies the target, speed and height that OnFrame
 * then uses through UpdatePosition. Without a target nothing moves, which is how Stop takes
 * effect.
 */
#include "arcade_idle/helper/follow_xz.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Helper {

namespace {
/// Squared distances: closer than near it rests, further than far it jumps.
constexpr float nearSquared = 0.05f;
constexpr float farSquared = 1;
/// Units a frame, per axis.
constexpr float maxStep = 0.2f;
}  // namespace

void FollowXZ::Describe(Engine::Type<FollowXZ>& type) {
  type.Field("_toFollow", &FollowXZ::_toFollow).Field("_speed", &FollowXZ::_speed).Field("_y", &FollowXZ::_y);
}

void FollowXZ::Init(float speed, Engine::SceneObject& toFollow, int index, float y) {
  _toFollow = toFollow;
  // Speed 4 at index 3 gives 4.15.
  _speed = speed + 0.05f * static_cast<float>(index);
  _y = y;
}

void FollowXZ::OnFrame() { UpdatePosition(DeltaTime()); }

void FollowXZ::UpdatePosition(float dt) {
  if (!_toFollow) return;
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 position = transform.Position();
  const Engine::Vector3 target = _toFollow->GetTransform().Position();
  const Engine::Vector3 offset = target - position;
  // Height counts here as well as x and z. Staying squared, the limits mean rest below about 0.22
  // units and a jump beyond 1.
  const float squared = glm::dot(offset, offset);
  Engine::Log::Info("sqrDist {}", squared);
  if (squared < nearSquared) return;
  if (squared > farSquared) {
    // A jump takes the target's height too; the next trailing step sets _y again.
    transform.SetPosition(target);
    return;
  }
  const float length = std::sqrt(squared);
  const Engine::Vector3 direction = length > Engine::Math::NormalizeEpsilon ? offset / length : Engine::Vector3(0);
  // With direction.x 0.8, speed 5 and dt 0.1 the step would be 0.4 and is cut to 0.2.
  const float stepX = std::clamp(direction.x * _speed * dt, -maxStep, maxStep);
  const float stepZ = std::clamp(direction.z * _speed * dt, -maxStep, maxStep);
  transform.SetPosition({position.x + stepX, _y, position.z + stepZ});
}

}  // namespace ArcadeIdle::Helper
