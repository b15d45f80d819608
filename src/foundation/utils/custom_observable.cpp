/*
 * Makes observables that emit a float moving over time. Tween picks the curve and starts a routine
 * on the application's scheduler, owned by TweenHost, while Tween01 and PingPong01 build on Tween
 * by repeating and joining its streams.
 */
#include "foundation/utils/custom_observable.h"

#include "engine/scene/application.h"

namespace Vexmoor::Utils::CustomObservable {

namespace {

/// Owns the tween routines of one Application; they end with it.
class TweenHost final : public Engine::Object {
 public:
  explicit TweenHost(Engine::Application& app_) : app(app_) {}
  Engine::Application& app;
};

}  // namespace

Reactive::Observable<float> Tween(float from, float to, float seconds, Curve lerpFunc) {
  std::function<float(float)> curve;
  // An absent curve would throw when evaluated, so a straight line takes its place: from 2 to 6, t
  // = 0.25 gives 3.
  if (lerpFunc) {
    curve = [lerpFunc = std::move(lerpFunc)](float t) { return lerpFunc(t); };
  } else {
    curve = [from, delta = to - from](float t) { return from + delta * t; };
  }
  // Captures by value, and looks the application up when this function runs.
  return Reactive::Observable<float>::Create([=](Reactive::Emitter<float> observer) {
    TweenHost& host = Engine::Application::Current().Service<TweenHost>();
    host.app.GetScheduler().Start(
        host, TweenEveryCycleCore<float>(std::move(observer), from, to, seconds, curve, &host.app.GetTime()));
  });
}

Reactive::Observable<float> Tween01(Curve lerpFunc, bool loop) {
  auto stream = Tween(0, 1, 1, std::move(lerpFunc));
  return loop ? stream.Repeat() : stream;
}

Reactive::Observable<float> PingPong01(Curve lerpFunc, bool loop) {
  // Two halves of 0.5 seconds make one cycle a second long, like Tween01's.
  auto stream = Tween(0, 1, 0.5f).Concat(Tween(1, 0, 0.5f, std::move(lerpFunc)));
  return loop ? stream.Repeat() : stream;
}

}  // namespace Vexmoor::Utils::CustomObservable
