/*
 * Polls the pointer once per Tick and keeps the last movement as a factor, which
 * SwerveInputMovement reads each frame. Construct must supply the signal bus before Initialize
 * subscribes to it. Input is taken from Initialize on, and the run signals then switch it off and
 * on.
 */
#include "runner/input/swerve_input.h"

#include <cmath>

#include "engine/scene/application.h"
#include "runner/signals/runner_signals.h"

namespace Ostwick::Runner {

namespace {
constexpr float referenceWidth = 1080;
constexpr float referenceHeight = 1920;
}  // namespace

SwerveInput::SwerveInput() : _app(&Engine::Application::Current()) {}

void SwerveInput::Construct(Injection::SignalBus& signalBus) {
  _signalBus = Engine::Ref<Injection::SignalBus>(signalBus);
}

void SwerveInput::Initialize() {
  ReadDensities();
  _canTakeInput = true;
  _signalBus->Subscribe<RunnerSignals::StartRunSignal>(this, &SwerveInput::StartTakingInput);
  _signalBus->Subscribe<RunnerSignals::StopRunSignal>(this, &SwerveInput::StopTakingInput);
}

// The bus is empty if Construct never ran, and then there is nothing to unsubscribe.
void SwerveInput::Dispose() {
  if (!_signalBus) return;
  _signalBus->Unsubscribe<RunnerSignals::StartRunSignal>(this, &SwerveInput::StartTakingInput);
  _signalBus->Unsubscribe<RunnerSignals::StopRunSignal>(this, &SwerveInput::StopTakingInput);
}

void SwerveInput::Tick() {
  if (!_canTakeInput) return;
  const Engine::Pointer& pointer = _app->GetPointer();
  const Engine::Vector2 position = pointer.Position();
  // Tested before IsDown, so the jump from the last touch to a new press is not read as a slide;
  // only the position is stored.
  if (pointer.WentDown()) {
    slideStartEvent.Raise();  // the factor waits for the first movement after the press
  } else if (pointer.IsDown()) {
    // On a 540 pixel wide screen the density is 0.5, so moving 10 pixels right gives -10 / 0.5 =
    // -20, which MoveFactor() negates to 20.
    const float dx = (_previousTouchPosition.x - position.x) / _screenPixelDensityX;
    const float dy = (_previousTouchPosition.y - position.y) / _screenPixelDensityY;
    _moveFactor.x = std::abs(dx) > slideTolerance ? dx : 0.0f;
    _moveFactor.y = std::abs(dy) > slideTolerance ? dy : 0.0f;
  } else if (pointer.WentUp()) {
    slideEndEvent.Raise();
    _moveFactor = Engine::Vector2(0, 0);
    return;
  } else {
    return;
  }
  _previousTouchPosition = position;
}

void SwerveInput::StartTakingInput() {
  ReadDensities();
  _canTakeInput = true;
}

void SwerveInput::StopTakingInput() { _canTakeInput = false; }

void SwerveInput::ReadDensities() {
  const Engine::Vector2 screen = _app->GetPointer().ScreenSize();
  _screenPixelDensityX = screen.x / referenceWidth;
  _screenPixelDensityY = screen.y / referenceHeight;
}

}  // namespace Ostwick::Runner
