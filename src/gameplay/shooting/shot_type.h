#pragma once
/// ShotType: how many bullets each muzzle fires per shot.
namespace Skarvel::Player {

enum class ShotType {
  Single = 0,
  Spread3 = 1,  ///< Straight on, and turned to either side by the muzzle's angle.
};

}  // namespace Skarvel::Player
