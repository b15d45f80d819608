#pragma once
/// ResourceCountView: a resource trigger's panel that counts the units handed in against the total, and turns to
/// face the camera from close by while the player stands in the trigger.
#include "arcade_idle/trigger/i_resource_trigger_view.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace ArcadeIdle::Trigger {

class ResourceCountView final : public Engine::Component, public IResourceTriggerView {
 public:
  static void Describe(Engine::Type<ResourceCountView>& type);

  /// The panel.
  Engine::Ref<Engine::SceneObject> ui;
  Engine::Ref<Engine::Text> currentText;
  Engine::Ref<Engine::Text> requiredText;
  Engine::Ref<Engine::UiImage> previewImg;
  /// Seconds.
  float uiTransitionTime = 1;
  /// World units between the focused panel and this view's object, towards the camera.
  float zoomAmount = 25;

  /// Hides the panel when less than 1 remains.
  void UpdateView(const Resource::ResourceData& requiredResource, float currentRequiredAmount,
                  float totalRequiredAmount) override;
  void Focus() override;
  void Unfocus() override;
  void Hide() override;

 private:
  void OnCreate() override;

  /// The panel's local pose when created, where Unfocus takes it back.
  Engine::Vector3 _zoomOutLocalPos{0, 0, 0};
  Engine::Quaternion _zoomOutLocalRot{1, 0, 0, 0};
  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace ArcadeIdle::Trigger
