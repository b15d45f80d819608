/*
 * Counts clicks of the button on its own object and opens the panel once a run is long enough.
 */
#include "modules/debug_panel/tap_opener.h"

#include "engine/scene/application.h"
#include "engine/ui/button.h"

namespace DebugPanel {

void TapOpener::OnEnable() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add(this, &TapOpener::Tap);
}

void TapOpener::OnDisable() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Remove(this, &TapOpener::Tap);
  _count = 0;
}

void TapOpener::Tap() {
  const float now = App().GetTime().UnscaledTime();
  // With interval 0.5, clicks at 1.0, 1.4 and 1.8 count 1, 2, 3; a third click at 2.5 would start
  // again at 1.
  _count = _count > 0 && now - _lastTap <= interval ? _count + 1 : 1;
  _lastTap = now;
  if (_count < taps) return;
  _count = 0;
  if (panel) panel->Open();
}

}  // namespace DebugPanel
