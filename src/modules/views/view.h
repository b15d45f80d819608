#pragma once
/// View: a panel of UI that shows and hides itself with an animation, and tells who listens how visible it is.
/// Hiding never deactivates its object, so the screen behind it still hears signals; a hidden view is transparent and
/// lets the pointer through to whatever lies beneath.
#include <optional>

#include "engine/core/event.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component.h"
#include "modules/tween/tween.h"
#include "modules/views/view_animation.h"

namespace Engine {
class CanvasGroup;
}

namespace Views {

enum class Visibility { Visible, Hidden, Showing, Hiding };

class View : public Engine::Component {
 public:
  static void Describe(Engine::Type<View>& type);

  /// Whether the view is shown when it first wakes, without animation.
  bool startVisible = true;
  ViewAnimation showAnimation;
  ViewAnimation hideAnimation;
  /// Hides itself autoHideDelay seconds after each show has ended.
  bool autoHide = false;
  float autoHideDelay = 1;
  /// Animations and the automatic hide count real time, so a paused game still sees its screens come and go.
  bool unscaledTime = true;

  /// How visible the view is, from 0 (hidden) to 1 (shown): every frame of an animation and once for an instant
  /// change, also when it changes nothing.
  Engine::Event<float> onVisibilityChanged;
  /// A show has ended with the view fully visible.
  Engine::Event<> onShown;
  /// A hide has ended with the view fully hidden.
  Engine::Event<> onHidden;

  void Show() { Show(false); }
  void Hide() { Hide(false); }
  void Show(bool instant);
  void Hide(bool instant);
  void ShowInstantly() { Show(true); }
  void HideInstantly() { Hide(true); }

  bool IsVisible() const { return _visibility == Visibility::Visible; }
  bool IsHidden() const { return _visibility == Visibility::Hidden; }
  /// In its show animation (its delay included).
  bool IsShowing() const { return _visibility == Visibility::Showing; }
  bool IsHiding() const { return _visibility == Visibility::Hiding; }
  /// 0 hidden, 1 shown; between them during an animation.
  float VisibilityProgress() const { return _progress; }

 private:
  void OnCreate() override;

  Engine::CanvasGroup& Group();
  /// When it wakes, or is first shown or hidden if that comes sooner: reads the rest pose from the object and takes
  /// the start state.
  void Begin();
  void Apply(const ViewPose& pose);
  /// Shows or hides: at once with instant, else through the animation unless it is already under way.
  void Turn(bool show, bool instant);
  void Animate(bool show);
  void Arrive(bool show);
  void SetProgress(float progress);

  Visibility _visibility = Visibility::Visible;
  bool _begun = false;
  Engine::Vector3 _restPosition{0};
  Engine::Vector3 _restScale{1};
  ViewPose _pose;
  float _progress = 1;
  Tweening::Tween _animation;
  Engine::ScheduleHandle _autoHide;
};

}  // namespace Views
