#pragma once
/// GestureType: which gesture a hint on the screen shows the player.
namespace Ostwick {

enum class GestureType {
  None = 0,
  Cursor = 1,
  Tap = 2,
  Drag = 3,
  SwipeUp = 4,
  SwipeDown = 5,
  SwipeLeft = 6,
  SwipeRight = 7
};

}  // namespace Ostwick
