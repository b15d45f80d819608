/*
 * The panel counts upwards from a remaining amount that counts down, and moves between two poses.
 * OnCreate records the resting pose, Focus tweens the panel towards the main camera in world
 * space, and Unfocus tweens it back to the recorded local pose. UpdateView only changes the
 * contents or hides the panel, so it is independent of the focus state.
 */
#include "arcade_idle/trigger/resource_count_view.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Trigger {

void ResourceCountView::Describe(Engine::Type<ResourceCountView>& type) {
  type.Field("ui", &ResourceCountView::ui)
      .Field("currentText", &ResourceCountView::currentText)
      .Field("requiredText", &ResourceCountView::requiredText)
      .Field("previewImg", &ResourceCountView::previewImg)
      .Field("uiTransitionTime", &ResourceCountView::uiTransitionTime)
      .Field("zoomAmount", &ResourceCountView::zoomAmount);
}

void ResourceCountView::OnCreate() {
  _camera = Engine::Camera::Main(App());
  // Must be read before the first Focus, which moves the panel away from this pose.
  const Engine::Transform& panel = ui->GetTransform();
  _zoomOutLocalPos = panel.LocalPosition();
  _zoomOutLocalRot = panel.LocalRotation();
}

void ResourceCountView::UpdateView(const Resource::ResourceData& requiredResource, float currentRequiredAmount,
                                   float totalRequiredAmount) {
  // Uses the same threshold as the trigger, so a remainder of 0.5 counts as done; the texts and
  // sprite keep their last values.
  if (currentRequiredAmount < 1) {
    Engine::Log::Info("currentRequiredAmount is less than 1");
    ui->SetActive(false);
    return;
  }
  // Halves go to the even neighbour, as the default rounding mode does.
  const double handedIn = std::nearbyint(static_cast<double>(totalRequiredAmount - currentRequiredAmount));
  // With a total of 10, 7.5 remaining gives 2.5 and shows 2, while 6.5 remaining gives 3.5 and
  // shows 4.
  currentText->text = Engine::FormatInteger(static_cast<long long>(handedIn));
  requiredText->text = "/" + Engine::FormatGeneral(totalRequiredAmount, 7);
  previewImg->sprite = requiredResource.unitPreviewSprite;
}

void ResourceCountView::Focus() {
  // A camera enabled after this view was created is found now.
  if (!_camera) _camera = Engine::Camera::Main(App());
  Engine::SceneObject& panel = *ui;
  const Engine::Vector3 toCamera = _camera->GetTransform().Position() - panel.GetTransform().Position();
  const float distance = glm::length(toCamera);
  // A panel exactly at the camera would divide by zero; the zero direction avoids that.
  const Engine::Vector3 direction = distance > 0.00001f ? toCamera / distance : Engine::Vector3(0, 0, 0);
  Tweening::Rotate(panel, Engine::Math::LookRotation(-direction), uiTransitionTime);
  // The target is measured from this object and not from the panel, so a repeated Focus does not
  // add another zoomAmount.
  Tweening::Move(panel, GetTransform().Position() + direction * zoomAmount, uiTransitionTime);
}

void ResourceCountView::Unfocus() {
  Engine::SceneObject& panel = *ui;
  // Local values bring the panel back to its place even if its parent has moved since Focus.
  Tweening::MoveLocal(panel, _zoomOutLocalPos, uiTransitionTime);
  Tweening::RotateLocal(panel, _zoomOutLocalRot, uiTransitionTime);
}

void ResourceCountView::Hide() { ui->SetActive(false); }

}  // namespace ArcadeIdle::Trigger
