/*
 * Moves a canvas group and a transform between a rest pose and an away pose. Show and Hide meet in
 * Turn, which drops requests already met and then either arrives at once or starts a tween that
 * ends in Arrive. Poses are relative to the rest position and scale that Begin records, so Turn
 * calls Begin first, in case a request comes before OnCreate.
 */
#include "modules/views/view.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "modules/tween/tweens.h"

namespace Views {

void View::Describe(Engine::Type<View>& type) {
  type.Field("startVisible", &View::startVisible)
      .Field("showAnimation", &View::showAnimation)
      .Field("hideAnimation", &View::hideAnimation)
      .Field("autoHide", &View::autoHide)
      .Field("autoHideDelay", &View::autoHideDelay)
      .Field("unscaledTime", &View::unscaledTime)
      .Action("Show", static_cast<void (View::*)()>(&View::Show))
      .Action("Hide", static_cast<void (View::*)()>(&View::Hide))
      .Action("ShowInstantly", &View::ShowInstantly)
      .Action("HideInstantly", &View::HideInstantly);
}

void View::OnCreate() { Begin(); }

Engine::CanvasGroup& View::Group() {
  if (auto* group = GetComponent<Engine::CanvasGroup>()) return *group;
  return GetSceneObject().AddComponent<Engine::CanvasGroup>();
}

// Runs once, since a later run could record a pose in mid-animation as the rest. It sets the state
// directly and raises no event.
void View::Begin() {
  if (_begun) return;
  _begun = true;
  _restPosition = GetTransform().LocalPosition();
  _restScale = GetTransform().LocalScale();
  Engine::CanvasGroup& group = Group();
  group.interactable = group.blocksRaycasts = startVisible;
  _visibility = startVisible ? Visibility::Visible : Visibility::Hidden;
  _progress = startVisible ? 1.0f : 0.0f;
  Apply(startVisible ? ViewPose{} : hideAnimation.Away());
}

void View::Apply(const ViewPose& pose) {
  _pose = pose;
  // An overshooting ease may give an alpha of 1.05, held to 1 here; scale and offset keep their
  // overshoot.
  Group().alpha = Engine::Math::Clamp01(pose.alpha);
  // The transform is left alone unless an animation moves it, so that code and layout may place the view.
  Engine::Transform& transform = GetTransform();
  // Either animation's flag counts: a hide that scales leaves a factor behind, which a show
  // without scaling must still undo.
  if (showAnimation.scale || hideAnimation.scale) transform.SetLocalScale(_restScale * pose.scale);
  if (showAnimation.slide || hideAnimation.slide) {
    transform.SetLocalPosition(_restPosition + Engine::Vector3(pose.offset, 0));
  }
}

void View::SetProgress(float progress) {
  _progress = progress;
  onVisibilityChanged.Raise(progress);
}

void View::Show(bool instant) { Turn(true, instant); }

void View::Hide(bool instant) { Turn(false, instant); }

void View::Turn(bool show, bool instant) {
  Begin();
  const Visibility arrived = show ? Visibility::Visible : Visibility::Hidden;
  const Visibility going = show ? Visibility::Showing : Visibility::Hiding;
  // A show during a hide passes, and so does an instant show during an animated one; a second
  // plain show does not restart the first.
  if (_visibility == arrived || (_visibility == going && !instant)) return;
  Engine::CanvasGroup& group = Group();
  // Input switches before the animation runs, so a view on its way out already lets the pointer
  // through.
  group.interactable = group.blocksRaycasts = show;
  if (instant) {
    _animation.Kill();
    Arrive(show);
    return;
  }
  Animate(show);
}

void View::Animate(bool show) {
  _animation.Kill();
  // A pending automatic hide belongs to the show before it and must not cut into this animation.
  App().GetScheduler().Stop(_autoHide);
  const ViewAnimation& animation = show ? showAnimation : hideAnimation;
  if (!(animation.duration > 0) && !(animation.delay > 0)) {
    Arrive(show);
    return;
  }
  // From a hidden view the show starts at its own pose; otherwise from wherever the view is now, so that a show
  // that interrupts a hide turns it back smoothly.
  const ViewPose from = show && _visibility == Visibility::Hidden ? animation.Away() : _pose;
  const ViewPose to = show ? ViewPose{} : animation.Away();
  // A show that interrupts a hide at 0.4 runs from 0.4 to 1, still over its full duration.
  const float fromProgress = show && _visibility == Visibility::Hidden ? 0.0f : _progress;
  const float toProgress = show ? 1.0f : 0.0f;
  _visibility = show ? Visibility::Showing : Visibility::Hiding;
  // Set before the tween exists, so the start pose already holds during a delay.
  Apply(from);
  // The tween is owned by this view, so its callbacks never outlive it.
  _animation = Tweening::To(
                   *this, [] { return 0.0f; },
                   [this, from, to, fromProgress, toProgress](float t) {
                     // The pose comes first, so listeners to the progress find the view already
                     // moved.
                     Apply(ViewPose::Between(from, to, t));
                     SetProgress(Engine::Math::LerpUnclamped(fromProgress, toProgress, t));
                   },
                   1, std::max(animation.duration, 0.0f))
                   .SetEase(animation.ease)
                   .SetDelay(std::max(animation.delay, 0.0f))
                   .SetUnscaled(unscaledTime)
                   .OnComplete([this, show] { Arrive(show); });
}

void View::Arrive(bool show) {
  App().GetScheduler().Stop(_autoHide);
  _visibility = show ? Visibility::Visible : Visibility::Hidden;
  // Sets the exact end pose, whatever value the ease finished on.
  Apply(show ? ViewPose{} : hideAnimation.Away());
  SetProgress(show ? 1.0f : 0.0f);
  if (show) {
    onShown.Raise();
    if (autoHide) {
      _autoHide = App().GetScheduler().After(
          *this, autoHideDelay, [this] { Hide(); },
          unscaledTime ? Engine::TimeKind::Unscaled : Engine::TimeKind::Scaled);
    }
  } else {
    onHidden.Raise();
  }
}

}  // namespace Views
