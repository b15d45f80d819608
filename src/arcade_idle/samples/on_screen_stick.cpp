/*
 * Runs as two states: free, it waits for a press that qualifies; held, it turns the pointer's
 * distance from the press point into the value for the player input. Distances are measured in
 * canvas units, so radius does not depend on the screen's resolution. A lifted finger and a
 * disabled component both end in Release.
 */
#include "arcade_idle/samples/on_screen_stick.h"

#include <glm/geometric.hpp>

#include "arcade_idle/player/player_input.h"
#include "engine/device/pointer.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ArcadeIdle::Samples {

void OnScreenStick::Describe(Engine::Type<OnScreenStick>& type) {
  type.Field("input", &OnScreenStick::input)
      .Field("ring", &OnScreenStick::ring)
      .Field("knob", &OnScreenStick::knob)
      .Field("radius", &OnScreenStick::radius)
      .Field("activeHeight", &OnScreenStick::activeHeight);
}

void OnScreenStick::OnStart() {
  if (ring) ring->GetSceneObject().SetActive(false);
}

void OnScreenStick::OnFrame() {
  const Engine::Pointer& pointer = App().GetPointer();
  if (!_held) {
    if (!pointer.WentDown() || !pointer.IsDown()) return;
    const Engine::Vector2 press = pointer.PressPosition();
    // On a screen 2000 pixels high, an activeHeight of 0.7 accepts presses up to y = 1400.
    if (press.y > activeHeight * pointer.ScreenSize().y || Engine::IsPointerOverUi(App())) return;
    _held = true;
    _centre = ToCanvas(press);
    if (ring) {
      ring->GetSceneObject().SetActive(true);
      ring->SetAnchoredPosition(_centre);
    }
  }
  // The frame that takes the press runs on to here, so knob and value are right from the first
  // frame.
  if (!pointer.IsDown()) return Release();
  Engine::Vector2 offset = ToCanvas(pointer.Position()) - _centre;
  const float length = glm::length(offset);
  // Shortens the offset but keeps its direction: with radius 140, (210, 0) becomes (140, 0) and is
  // sent as (1, 0).
  if (length > radius) offset *= radius / length;
  if (knob) knob->SetAnchoredPosition(offset);
  Send(radius > 0 ? offset / radius : Engine::Vector2(0, 0));
}

void OnScreenStick::OnDisable() {
  // OnFrame no longer runs once disabled, so without this the last value would never be followed
  // by (0, 0).
  if (_held) Release();
}

Engine::Vector2 OnScreenStick::ToCanvas(const Engine::Vector2& screen) const {
  const Engine::Canvas* canvas = ring ? ring->GetSceneObject().GetComponentInParent<Engine::Canvas>() : nullptr;
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1;
  return scale > 0 ? screen / scale : screen;
}

void OnScreenStick::Send(const Engine::Vector2& value) {
  if (value == _value) return;
  _value = value;
  if (input) input->ProcessInput(value);
}

void OnScreenStick::Release() {
  _held = false;
  if (ring) ring->GetSceneObject().SetActive(false);
  if (knob) knob->SetAnchoredPosition({0, 0});
  Send({0, 0});
}

}  // namespace ArcadeIdle::Samples
