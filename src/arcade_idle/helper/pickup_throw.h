#pragma once
/// The throw of a pickup onto the ground, shared by everything that scatters pickups: the landing point around a
/// source, and the arc along which a pickup flies there before it can be collected.
#include "arcade_idle/resource/resource_data.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Application;
}

namespace ArcadeIdle::Helper {

/// Seconds that a pickup is in the air.
inline constexpr float PickupThrowDuration = 1;

/// A point in the horizontal plane of source, in a random direction: a random point within reach of it, pushed 1 to
/// 2 units further out.
Engine::Vector3 PickupLandingPoint(Engine::Random& random, const Engine::Vector3& source, float reach);

/// Creates a pickup of resource (its unitCollectibleObject) at from, under parent (none: the active scene's root),
/// and throws it along an arc to point; its collider comes on once it has landed.
void ThrowPickup(Engine::Application& app, Resource::ResourceData& resource, const Engine::Vector3& from,
                 const Engine::Vector3& point, Engine::SceneObject* parent = nullptr);

}  // namespace ArcadeIdle::Helper
