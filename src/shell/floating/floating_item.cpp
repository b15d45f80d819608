/*
 * Runs a float as two tweens started together, a delayed fade and a rise, and lets the end of the
 * rise hide the label and report completion. Meanwhile each frame aligns the moving part and then
 * turns the billboard from it.
 */
#include "shell/floating/floating_item.h"

#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"
#include "modules/views/ui_tweens.h"

namespace UI::Floating {

void FloatingItem::Describe(Engine::Type<FloatingItem>& type) {
  type.Field("targetCanvas", &FloatingItem::targetCanvas)
      .Field("movingPart", &FloatingItem::movingPart)
      .Field("billboard", &FloatingItem::billboard);
}

void FloatingItem::InitFloating(const Engine::Vector3& startPos, float time, std::function<void()> onComplete) {
  GetSceneObject().SetActive(true);
  _targetCamera = Engine::Camera::Main(App());
  GetTransform().SetPosition(startPos);
  // A label used before was left at alpha 0 by its last fade.
  targetCanvas->alpha = 1;
  // With time 1 the fade waits 0.5 s and lasts 0.5 s, ending together with the rise.
  Views::Fade(*targetCanvas, 0, time * 0.5f).SetDelay(time * 0.5f);
  // The target is read after the label is placed, so local y 3 rises to 5.
  Tweening::MoveLocalY(*this, GetTransform().LocalPosition().y + 2, time)
      .OnComplete([self = Engine::Ref<FloatingItem>(this), onComplete = std::move(onComplete)] {
        // Hiding comes first, so onComplete already finds the label inactive.
        self->EndFloating();
        if (onComplete) onComplete();
      });
}

void FloatingItem::OnFrame() {
  if (!_targetCamera) _targetCamera = Engine::Camera::Main(App());
  // Alignment goes first because the billboard reads the moving part's up direction.
  HandleAlignment();
  HandleBillboard();
}

void FloatingItem::HandleAlignment() {
  movingPart->GetTransform().SetRotation(Engine::Math::FromToRotation({0, 1, 0}, GetTransform().Up()));
}

void FloatingItem::HandleBillboard() {
  if (!_targetCamera) return;
  const Engine::Quaternion view = _targetCamera->GetTransform().Rotation();
  const Engine::Transform& moving = movingPart->GetTransform();
  // Aims one unit along the camera's forward direction, not at the camera, so labels across the
  // screen share one facing.
  billboard->GetTransform().LookAt(moving.Position() + Engine::Math::Rotate(view, {0, 0, 1}),
                                   Engine::Math::Rotate(view, moving.Up()));
}

void FloatingItem::EndFloating() { GetSceneObject().SetActive(false); }

}  // namespace UI::Floating
