/*
 * Replays the queued events in order into one frame's state; a second Down while held moves the
 * position but not the press position.
 */
#include "engine/device/pointer.h"

namespace Engine {

void Pointer::BeginFrame() {
  _wentDown = false;
  _wentUp = false;
  for (const auto& event : _queued) {
    _position = event.position;
    if (event.action == PointerAction::Down && !_down) {
      _down = true;
      _wentDown = true;
      _pressPosition = event.position;
    } else if (event.action == PointerAction::Up && _down) {
      _down = false;
      _wentUp = true;
    }
  }
  _queued.clear();
}

}  // namespace Engine
