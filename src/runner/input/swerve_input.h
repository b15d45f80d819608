#pragma once
/// SwerveInput: turns the finger's movement across the screen into a per-frame move factor for steering, in pixels
/// of the 1080x1920 reference screen. A plain service that its container makes, ticks and disposes.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/type.h"
#include "modules/injection/lifecycle.h"
#include "modules/injection/signal_bus.h"

namespace Engine {
class Application;
}

namespace Ostwick::Runner {

class SwerveInput final : public Engine::Object,
                          public Injection::Initializable,
                          public Injection::Tickable,
                          public Injection::Disposable {
 public:
  static void Describe(Engine::Type<SwerveInput>& type) { type.Inject(&SwerveInput::Construct); }

  /// Takes the pointer of the application alive now, which outlives every container.
  SwerveInput();

  void Construct(Injection::SignalBus& signalBus);

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  /// Positive x when the finger moves right, positive y when it moves up; reference pixels per frame, not scaled by
  /// frame time. Zero from a release on.
  Engine::Vector2 MoveFactor() const { return -_moveFactor; }

  /// An axis of the factor counts only when its magnitude is strictly greater than this (reference pixels).
  float slideTolerance = 0;
  /// Raised when the pointer is pressed and when it is released while input is taken.
  Engine::Event<> slideStartEvent;
  Engine::Event<> slideEndEvent;

 private:
  void StartTakingInput();
  void StopTakingInput();
  void ReadDensities();

  Engine::Application* _app;
  Engine::Vector2 _moveFactor{0, 0};  ///< Previous minus current position, per axis over its density.
  Engine::Ref<Injection::SignalBus> _signalBus;
  bool _canTakeInput = false;
  Engine::Vector2 _previousTouchPosition{0, 0};  ///< Screen pixels, at the end of the last processed frame.
  float _screenPixelDensityX = 1;                ///< Screen pixels per reference pixel across.
  float _screenPixelDensityY = 1;                ///< Screen pixels per reference pixel upwards.
};

}  // namespace Ostwick::Runner
