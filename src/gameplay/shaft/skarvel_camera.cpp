/*
 * Listens on the signal bus while enabled and clears the virtual camera's follow target on the
 * crossing signal; nothing here sets the target again, so the release lasts.
 */
#include "gameplay/shaft/skarvel_camera.h"

#include "shell/signals/shell_signals.h"

namespace Skarvel::Global {

void SkarvelCamera::Describe(Engine::Type<SkarvelCamera>& type) {
  type.Field("cam", &SkarvelCamera::cam).Inject(&SkarvelCamera::_signal);
}

void SkarvelCamera::OnEnable() { _signal->Subscribe<Ostwick::CrossedWinSignal>(this, &SkarvelCamera::OnCrossedWin); }

void SkarvelCamera::OnDisable() { _signal->Unsubscribe<Ostwick::CrossedWinSignal>(this, &SkarvelCamera::OnCrossedWin); }

void SkarvelCamera::OnCrossedWin() { cam->follow = nullptr; }

}  // namespace Skarvel::Global
