#pragma once
/// Impulses: the shakes running now, which every camera brain adds to the live camera's final state. Whatever
/// starts a shake reaches it as app.Service<Impulses>(); it is written out in this header so that it needs nothing
/// but the engine.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/application.h"

namespace CameraRig {

/// One shake: a wobble of the camera that fades out evenly over its duration.
struct Shake {
  Engine::Vector3 amplitude{0.3f, 0.3f, 0};  ///< World units along each axis, at the start.
  Engine::Vector3 rotation{0};               ///< Euler degrees about each axis, at the start.
  float frequency = 15;                      ///< Wobbles a second.
  float duration = 0.3f;                     ///< Seconds of game time.
};

class Impulses final : public Engine::Object {
 public:
  explicit Impulses(Engine::Application& app) : _app(&app) {}

  /// Starts shake now and returns its number, for Remove. Its wobble is drawn from the application's random
  /// source, so a run repeats.
  std::uint64_t Add(const Shake& shake) {
    Running running{shake, _app->GetTime().TimeAsDouble(), {}, ++_added};
    for (float& phase : running.phases) phase = _app->GetRandom().Range(0.0f, 2 * Engine::Math::Pi);
    _running.push_back(running);
    return running.number;
  }
  /// Ends a shake before its time; one that has ended already is left alone.
  void Remove(std::uint64_t number) {
    std::erase_if(_running, [&](const Running& running) { return running.number == number; });
  }

  /// The sum of the shakes running now: an offset in world units and a turn in Euler degrees. Ended shakes are
  /// dropped.
  void Sample(Engine::Vector3& offset, Engine::Vector3& degrees) {
    offset = Engine::Vector3(0);
    degrees = Engine::Vector3(0);
    const double now = _app->GetTime().TimeAsDouble();
    std::erase_if(_running, [&](const Running& running) { return now - running.start >= running.shake.duration; });
    for (const Running& running : _running) {
      const auto age = static_cast<float>(now - running.start);
      const float fade = 1 - age / running.shake.duration;
      const float turn = 2 * Engine::Math::Pi * running.shake.frequency * age;
      for (int axis = 0; axis < 3; ++axis) {
        // Two waves at unrelated rates, so that the wobble does not look like a plain swing.
        const auto i = static_cast<std::size_t>(axis);
        const float wave =
            0.6f * std::sin(turn + running.phases[i]) + 0.4f * std::sin(1.93f * turn + running.phases[i + 3]);
        offset[axis] += running.shake.amplitude[axis] * fade * wave;
        degrees[axis] += running.shake.rotation[axis] * fade * wave;
      }
    }
  }

  std::string DebugName() const override { return "CameraImpulses"; }

 private:
  struct Running {
    Shake shake;
    double start;
    float phases[6];
    std::uint64_t number;
  };

  Engine::Application* _app;
  std::vector<Running> _running;
  std::uint64_t _added = 0;
};

}  // namespace CameraRig
