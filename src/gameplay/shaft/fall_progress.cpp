/*
 * Turns the faller's height into a share of the way down on each frame of a running level and
 * fires it on the signal bus in steps. The level's signals switch the measuring on and off.
 */
#include "gameplay/shaft/fall_progress.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "shell/signals/shell_signals.h"

namespace Skarvel::Global {

void FallProgress::Describe(Engine::Type<FallProgress>& type) {
  type.Field("faller", &FallProgress::faller).Field("finish", &FallProgress::finish).Inject(&FallProgress::_signal);
}

void FallProgress::OnEnable() {
  _signal->Subscribe<Ostwick::GameSignals::LevelStartSignal>(this, &FallProgress::OnLevelStart);
  _signal->Subscribe<Ostwick::GameSignals::LevelCompleteSignal>(this, &FallProgress::OnLevelEnd);
  _signal->Subscribe<Ostwick::LevelFailSignal>(this, &FallProgress::OnLevelEnd);
}

void FallProgress::OnDisable() {
  _signal->Unsubscribe<Ostwick::GameSignals::LevelStartSignal>(this, &FallProgress::OnLevelStart);
  _signal->Unsubscribe<Ostwick::GameSignals::LevelCompleteSignal>(this, &FallProgress::OnLevelEnd);
  _signal->Unsubscribe<Ostwick::LevelFailSignal>(this, &FallProgress::OnLevelEnd);
}

void FallProgress::OnStart() { _startY = faller->GetTransform().Position().y; }

void FallProgress::OnLevelStart() {
  _running = true;
  _progress = 0;
  _reported = 0;
}

void FallProgress::OnLevelEnd() { _running = false; }

void FallProgress::OnFrame() {
  if (!_running) return;
  // From start y 0 to finish y -200, a faller at -50 has done 50 / 200 = 0.25.
  const float depth = _startY - finish->GetTransform().Position().y;
  if (!(depth > 0)) return;
  const float fallen = (_startY - faller->GetTransform().Position().y) / depth;
  _progress = std::max(_progress, std::clamp(fallen, 0.0f, 1.0f));
  // Reaching 1 is reported whatever the step: after a report at 0.995 the next step would need
  // 1.005, which the clamp never lets through.
  if (_progress < _reported + reportStep && !(_progress >= 1 && _reported < 1)) return;
  _reported = _progress;
  _signal->Fire(Ostwick::ProgressUpdateSignal{_progress});
}

}  // namespace Skarvel::Global
