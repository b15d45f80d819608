/*
 * Places and turns a pointer image each frame from the screen positions of the player and of a
 * target in the world. OnLoaded and OnCreate find the player, camera, canvas and rectangle that
 * OnFrame relies on. OnFrame projects both points to the screen, then either sets the pointer over
 * the target or pins it inside the border. Both cases go through ScreenToCanvasPoint, which turns
 * screen pixels into a place on the canvas.
 */
#include "arcade_idle/hud/indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace ArcadeIdle::HUD {

using Engine::Vector2;
using Engine::Vector3;

void Indicator::Describe(Engine::Type<Indicator>& type) {
  type.Field("player", &Indicator::player)
      .Field("hideOnStart", &Indicator::hideOnStart)
      .Field("pointerRectTransform", &Indicator::pointerRectTransform)
      .Field("pointerImg", &Indicator::pointerImg)
      .Field("offScreenSprite", &Indicator::offScreenSprite)
      .Field("onScreenSprite", &Indicator::onScreenSprite)
      .Field("borderSize", &Indicator::borderSize);
}

// A player set in the content wins; otherwise the roots are searched in order, inactive objects
// included, and the first match ends the search.
void Indicator::OnLoaded() {
  if (player) return;
  for (Engine::SceneObject* root : GetScene().RootObjects()) {
    const auto found = root->GetComponentsInChildren<PlayerHud>(true);
    if (!found.empty()) {
      player = found.front();
      return;
    }
  }
}

void Indicator::OnCreate() {
  _camera = Engine::Camera::Main(App());
  _canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>(true);
  _canvasRect = _canvas ? _canvas->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
  pointerRectTransform = GetSceneObject().GetComponent<Engine::RectTransform>();
  if (hideOnStart) Hide();
}

Engine::Camera& Indicator::MainCamera() const {
  // Looks again on each call until a camera is found, then keeps it. The result is dereferenced,
  // so a main camera must exist by the first use.
  if (!_camera) _camera = Engine::Camera::Main(App());
  return *_camera;
}

void Indicator::Show() { pointerImg->SetEnabled(true); }

void Indicator::Hide() { pointerImg->SetEnabled(false); }

Vector2 Indicator::WorldToCanvasPosition(const Vector3& world) const {
  return ScreenToCanvasPoint(Vector2(MainCamera().WorldToScreenPoint(world)));
}

Vector2 Indicator::ScreenToCanvasPoint(const Vector2& screen) const {
  const Engine::Transform& canvasTransform = _canvas->GetTransform();
  const Engine::Transform& plane = _canvasRect ? _canvasRect->GetTransform() : canvasTransform;
  Vector3 local{0, 0, 0};
  if (_canvas->IsScreenSpaceRoot()) {
    local = plane.InverseTransformPoint(Vector3(screen, 0));
  } else {
    // The point where the camera's ray through the screen point meets the canvas's plane; none when the ray runs
    // along the plane or away from it, which leaves the canvas's origin.
    const Engine::Ray ray = MainCamera().ScreenPointToRay(Vector3(screen, 0));
    // The plane's normal is its local z axis turned into world space.
    const Vector3 normal = plane.Rotation() * Vector3(0, 0, 1);
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) > 1e-6f) {
      // For a plane 10 units ahead in z and a ray direction of (0, 0.6, 0.8), along is 0.8 and
      // distance 12.5, which meets the plane 7.5 units up.
      const float distance = glm::dot(plane.Position() - ray.origin, normal) / along;
      if (distance >= 0) local = plane.InverseTransformPoint(ray.GetPoint(distance));
    }
  }
  const Vector3 world = canvasTransform.TransformPoint(local);
  return {world.x, world.y};
}

void Indicator::SetSprite(const Engine::Ref<Engine::Texture>& sprite) {
  if (pointerImg->sprite != sprite) pointerImg->sprite = sprite;
}

void Indicator::OnFrame() {
  // A hidden pointer keeps its last place and sprite until it is shown again.
  if (!pointerImg->Enabled()) return;
  Engine::Transform& pointer = pointerRectTransform->GetTransform();
  const Engine::Camera& camera = MainCamera();
  // Read before the on-screen test, so player must be set even while the target is in view.
  const Vector3 from = camera.WorldToScreenPoint(FromTransform().Position());
  const Vector3 target = camera.WorldToScreenPoint(_targetPosition);
  const Vector2 screen = camera.ScreenSize();
  if (target.x > 0 && target.x < screen.x && target.y > 0 && target.y < screen.y) {
    // Clears the turn left by an earlier off-screen frame.
    pointer.SetRotation(Engine::Quaternion(1, 0, 0, 0));
    SetSprite(onScreenSprite);
    pointer.SetPosition(Vector3(WorldToCanvasPosition(_targetPosition), 0));
    return;
  }
  Vector3 direction = target - from;
  const float length = glm::length(direction);
  // Scaling does not change the angle; for a length near zero the vector becomes zero and atan2
  // gives 0 degrees.
  direction = length > 0.00001f ? direction / length : Vector3(0, 0, 0);
  // A target straight to the right gives 0 degrees and one straight above gives 90, so the angle
  // fits a sprite drawn pointing right.
  pointer.SetLocalEulerAngles(Vector3(0, 0, glm::degrees(std::atan2(direction.y, direction.x))));
  // On a 1920 by 1080 screen with a border of 50, a target at (2500, 300) is pinned at (1870,
  // 300). std::clamp needs its low bound no higher than its high one, so borderSize may be at most
  // half of either screen side.
  const float x = std::clamp(target.x, borderSize, screen.x - borderSize);
  const float y = std::clamp(target.y, borderSize, screen.y - borderSize);
  pointer.SetPosition(Vector3(ScreenToCanvasPoint(Vector2(x, y)), 0));
  SetSprite(offScreenSprite);
}

}  // namespace ArcadeIdle::HUD
