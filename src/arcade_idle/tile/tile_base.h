#pragma once
/// TileBase: a piece of the walking player's ground on the tile layer, told by the player's tile sensor when the
/// player stands on it and when the player has left it.
#include "engine/scene/component.h"

namespace ArcadeIdle::Tile {

class TileBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<TileBase>& type);

  /// The layer that every tile's collider lies on.
  static constexpr int TileLayer = 9;

  bool PlayerOnTile() const { return _playerOnTile; }
  /// The tile sensor sets the flag directly on arrival; nothing calls OnCharacterEnter.
  void SetPlayerOnTile(bool playerOnTile) { _playerOnTile = playerOnTile; }

  void OnCharacterEnter();
  virtual void OnCharacterExit();

 protected:
  bool _playerOnTile = false;
};

}  // namespace ArcadeIdle::Tile
