#pragma once
/// TapOpener: opens a debug options panel when its button is clicked a few times in quick succession; placed over a
/// small corner of the screen, it takes those presses, so nothing under it reacts to them.
#include "engine/scene/component.h"
#include "modules/debug_panel/debug_panel.h"

namespace DebugPanel {

class TapOpener final : public Engine::Component {
 public:
  static void Describe(Engine::Type<TapOpener>& type) {
    type.Field("panel", &TapOpener::panel).Field("taps", &TapOpener::taps).Field("interval", &TapOpener::interval);
  }

  Engine::Ref<Panel> panel;
  int taps = 3;
  /// Unscaled seconds at most between one click and the next of a run.
  float interval = 0.5f;

  /// One click of the button.
  void Tap();

 private:
  void OnEnable() override;
  void OnDisable() override;

  int _count = 0;
  float _lastTap = 0;
};

}  // namespace DebugPanel
