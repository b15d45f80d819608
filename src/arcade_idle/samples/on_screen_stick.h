#pragma once
/// OnScreenStick: the walking player's stick. A finger pressed anywhere on the lower part of the screen (and not on
/// a button) shows a ring where it went down; dragging moves the knob within the ring, and the knob's offset, as a
/// share of the ring's radius, is the walking input. Letting go hides the ring and stops the walk.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class RectTransform;
}

namespace ArcadeIdle::Player {
class PlayerInput;
}

namespace ArcadeIdle::Samples {

class OnScreenStick : public Engine::Component {
 public:
  static void Describe(Engine::Type<OnScreenStick>& type);

  /// Told the stick's value each frame it changes, and (0, 0) on release.
  Engine::Ref<Player::PlayerInput> input;
  /// Shown while the finger is down, centred where it went down; it hangs from its parent's lower left corner.
  Engine::Ref<Engine::RectTransform> ring;
  /// Moves within the ring; its anchored position is its offset from the ring's centre.
  Engine::Ref<Engine::RectTransform> knob;
  /// Canvas units: the knob's furthest offset, which gives the full input.
  float radius = 140;
  /// Share of the screen's height, from the bottom, where a press takes the stick.
  float activeHeight = 0.7f;

  /// x to the right, y up the screen (forward on the ground); length at most 1.
  const Engine::Vector2& Value() const { return _value; }
  bool Held() const { return _held; }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  /// Screen pixels to the canvas units of the ring's canvas.
  Engine::Vector2 ToCanvas(const Engine::Vector2& screen) const;
  void Send(const Engine::Vector2& value);
  void Release();

  bool _held = false;
  /// Canvas units, where the finger went down.
  Engine::Vector2 _centre{0, 0};
  Engine::Vector2 _value{0, 0};
};

}  // namespace ArcadeIdle::Samples
