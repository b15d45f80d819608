#include "engine/device/pointer.h"

namespace Engine {

void Pointer::BeginFrame() {
  _previous = _position;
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
  if (_wentDown && _queued.size() == 1) _previous = _position;
  _queued.clear();
}

}  // namespace Engine
