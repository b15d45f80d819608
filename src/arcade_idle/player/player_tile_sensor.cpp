/*
 * Casts two rays onto the tile layer: one ahead on each frame, which only refreshes _incomingTile,
 * and one straight down on a timer, which drives the enter and exit handling of _activeTile.
 * OnStart must set the layer mask before the first cast.
 */
#include "arcade_idle/player/player_tile_sensor.h"

#include "arcade_idle/tile/tile_base.h"
#include "engine/core/guard.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::Player {

using Engine::Vector3;

void PlayerTileSensor::Describe(Engine::Type<PlayerTileSensor>& type) {
  type.Field("repeatRate", &PlayerTileSensor::repeatRate);
}

void PlayerTileSensor::OnStart() {
  _layerMask = 1 << Tile::TileBase::TileLayer;
  CheckTileUnderneath();
  App().GetScheduler().Every(*this, repeatRate, repeatRate, [this] { CheckTileUnderneath(); });
}

void PlayerTileSensor::OnFrame() {
  const Engine::Transform& transform = GetTransform();
  // The ray falls 1 for each 0.5 it goes forward, so from its origin 1 above an upright player it
  // passes the player's own level 0.5 ahead.
  _incomingTile = CastForTile(-transform.Up() + transform.Forward() * 0.5f);
}

Tile::TileBase* PlayerTileSensor::CastForTile(const Vector3& direction) const {
  const Vector3 origin = GetTransform().Position() + Vector3(0, RayHeight, 0);
  const auto hit =
      App().Service<Engine::PhysicsWorld>().Raycast(origin, direction, RayLength, {.layerMask = _layerMask});
  if (!hit || !hit->collider) return nullptr;
  return hit->collider->GetSceneObject().GetComponentInChildren<Tile::TileBase>();
}

// Nothing happens while the tile is unchanged or there is still none. Otherwise the old tile is
// told first, then the new one is marked, and stepping off into a gap does only the former.
void PlayerTileSensor::CheckTileUnderneath() {
  Tile::TileBase* tile = CastForTile(-GetTransform().Up());
  if (tile != nullptr && _activeTile == tile) return;
  if (tile == nullptr && !_activeTile) return;
  if (Tile::TileBase* left = _activeTile.Get()) {
    Engine::Guarded(
        *left, [left] { left->OnCharacterExit(); }, "OnCharacterExit");
  }
  // The sensor marks its new tile itself; the tile's own OnCharacterEnter is not called.
  if (tile != nullptr) tile->SetPlayerOnTile(true);
  // Must come before _activeTile is overwritten.
  _lastTile = _activeTile;
  _activeTile = tile;
}

}  // namespace ArcadeIdle::Player
