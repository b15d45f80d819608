/*
 * Keeps the flag for the player's presence, which TileConvertibleBase reads to put off a reset.
 */
#include "arcade_idle/tile/tile_base.h"

namespace ArcadeIdle::Tile {

void TileBase::Describe(Engine::Type<TileBase>& type) { type.Field("_playerOnTile", &TileBase::_playerOnTile); }

void TileBase::OnCharacterEnter() { _playerOnTile = true; }

void TileBase::OnCharacterExit() { _playerOnTile = false; }

}  // namespace ArcadeIdle::Tile
