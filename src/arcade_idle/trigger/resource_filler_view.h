#pragma once
/// ResourceFillerView: a resource trigger's panel that shows the units still missing and fills as they are handed
/// in, and grows while the player stands in the trigger.
#include "arcade_idle/trigger/i_resource_trigger_view.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "modules/tween/tween.h"

namespace ArcadeIdle::Trigger {

class ResourceFillerView final : public Engine::Component, public IResourceTriggerView {
 public:
  static void Describe(Engine::Type<ResourceFillerView>& type);

  /// The panel.
  Engine::Ref<Engine::SceneObject> ui;
  Engine::Ref<Engine::Text> requiredText;
  Engine::Ref<Engine::UiImage> fillImg;
  Engine::Ref<Engine::UiImage> previewImg;
  /// The panel's scale while focused, as a factor of its own.
  float focusedScale = 1.2f;

  /// A total of 0 shows full.
  void UpdateView(const Resource::ResourceData& requiredResource, float currentRequiredAmount,
                  float totalRequiredAmount) override;
  void Focus() override;
  void Unfocus() override;
  void Hide() override;

 private:
  void OnCreate() override;
  void ScaleTo(const Engine::Vector3& scale);

  Tweening::Tween _tween;
  Engine::Vector3 _startScale{1, 1, 1};
  Engine::Vector3 _largeScale{1, 1, 1};
};

}  // namespace ArcadeIdle::Trigger
