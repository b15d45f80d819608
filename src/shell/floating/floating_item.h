#pragma once
/// FloatingItem: the base of every floating label: it shows at a point of the level, rises, fades out and hides
/// itself, turned to face the main camera every frame.
#include <functional>

#include "engine/core/math.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace UI::Floating {

class FloatingItem : public Engine::Component {
 public:
  static void Describe(Engine::Type<FloatingItem>& type);

  /// Its alpha fades the whole label.
  Engine::Ref<Engine::CanvasGroup> targetCanvas;
  /// The part that is aligned with the label and whose place the billboard faces from.
  Engine::Ref<Engine::SceneObject> movingPart;
  /// The part that is turned to face the camera.
  Engine::Ref<Engine::SceneObject> billboard;

  /// Shows the label at startPos (world), rises 2 units in its parent's space over time seconds while it fades out
  /// over the second half, then hides it and calls onComplete (when set).
  void InitFloating(const Engine::Vector3& startPos, float time, std::function<void()> onComplete);

 protected:
  void OnFrame() override;
  /// Gives the moving part the label's own up direction.
  virtual void HandleAlignment();
  /// Turns the billboard the way the camera looks; nothing while there is no camera.
  virtual void HandleBillboard();
  /// Deactivates the label.
  virtual void EndFloating();

 private:
  Engine::Ref<Engine::Camera> _targetCamera;
};

}  // namespace UI::Floating
