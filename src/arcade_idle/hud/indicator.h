#pragma once
/// Indicator: a UI image that points the player to a world position, over it while it is on screen and pinned to
/// the screen's border, turned towards it, while it is not.
#include "arcade_idle/hud/player_hud.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace ArcadeIdle::HUD {

class Indicator final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Indicator>& type);

  /// Content that leaves it empty gets the first PlayerHud of the scene.
  Engine::Ref<PlayerHud> player;
  bool hideOnStart = true;
  /// Replaced when the component is created by its own object's.
  Engine::Ref<Engine::RectTransform> pointerRectTransform;
  /// The pointer is shown exactly while this image is enabled.
  Engine::Ref<Engine::UiImage> pointerImg;
  Engine::Ref<Engine::Texture> offScreenSprite;
  Engine::Ref<Engine::Texture> onScreenSprite;
  /// Screen pixels that the pinned pointer keeps from each screen edge.
  float borderSize = 50;

  Engine::Transform& FromTransform() const { return player->GetTransform(); }

  /// World space.
  void SetTarget(const Engine::Vector3& targetPosition) { _targetPosition = targetPosition; }
  void Show();
  void Hide();

  /// The world point's screen point, through ScreenToCanvasPoint.
  Engine::Vector2 WorldToCanvasPosition(const Engine::Vector3& world) const;
  /// The screen point on the canvas's plane, in world space (x and y); for a screen-space canvas, whose world
  /// units are screen pixels, that is the screen point itself.
  Engine::Vector2 ScreenToCanvasPoint(const Engine::Vector2& screen) const;

 protected:
  void OnLoaded() override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetSprite(const Engine::Ref<Engine::Texture>& sprite);
  /// The camera taken when created, or, while there was none then (a camera of the same scene is enabled after
  /// the objects are created), the main camera now.
  Engine::Camera& MainCamera() const;

  mutable Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Canvas> _canvas;
  /// The canvas's rectangle; a canvas object without a RectTransform is placed by its Transform alone.
  Engine::Ref<Engine::RectTransform> _canvasRect;
  Engine::Vector3 _targetPosition{0, 0, 0};
};

}  // namespace ArcadeIdle::HUD
