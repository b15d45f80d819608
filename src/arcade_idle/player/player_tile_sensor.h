#pragma once
/// PlayerTileSensor: finds, by casting rays down onto the tile layer, the tile under the player and the tile just
/// ahead, and tells a tile when the player has left it.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Tile {
class TileBase;
}

namespace ArcadeIdle::Player {

class PlayerTileSensor : public Engine::Component {
 public:
  static void Describe(Engine::Type<PlayerTileSensor>& type);

  /// World units above the player that both rays start from, and how far they reach.
  static constexpr float RayHeight = 1;
  static constexpr float RayLength = 5;

  /// Seconds between two checks of the tile underneath; read once, when the scene starts.
  float repeatRate = 0.3f;

  bool IsOnTile() const { return static_cast<bool>(_activeTile); }
  /// Read by the player mover every physics step.
  bool HasIncomingTile() const { return static_cast<bool>(_incomingTile); }
  const Engine::Ref<Tile::TileBase>& ActiveTile() const { return _activeTile; }
  const Engine::Ref<Tile::TileBase>& IncomingTile() const { return _incomingTile; }
  /// The tile the player stood on before the current one.
  const Engine::Ref<Tile::TileBase>& LastTile() const { return _lastTile; }

 protected:
  void OnStart() override;
  /// The tile ahead.
  void OnFrame() override;

 private:
  /// The tile that a ray along direction meets first, or none; a collider on the tile layer without a tile on its
  /// object or below counts as none.
  Tile::TileBase* CastForTile(const Engine::Vector3& direction) const;
  void CheckTileUnderneath();

  Engine::Ref<Tile::TileBase> _activeTile;
  Engine::Ref<Tile::TileBase> _incomingTile;
  Engine::Ref<Tile::TileBase> _lastTile;
  int _layerMask = 0;
};

}  // namespace ArcadeIdle::Player
