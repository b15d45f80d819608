/*
 * Listens for the level-start signal only while the component is enabled, and hides the view when
 * it comes. OnDisable must name the same signal and handler as OnEnable, or the subscription would
 * stay behind.
 */
#include "shell/tutorial/tutorial_ui.h"

#include "engine/scene/scene_object.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick {

void TutorialUI::Describe(Engine::Type<TutorialUI>& type) {
  type.Field("view", &TutorialUI::view).Inject(&TutorialUI::m_signalBus);
}

void TutorialUI::OnLoaded() { view = GetComponent<Views::View>(); }

void TutorialUI::OnEnable() { m_signalBus->Subscribe<GameSignals::LevelStartSignal>(this, &TutorialUI::OnLevelStart); }

void TutorialUI::OnDisable() {
  m_signalBus->Unsubscribe<GameSignals::LevelStartSignal>(this, &TutorialUI::OnLevelStart);
}

void TutorialUI::OnLevelStart() { view->Hide(); }

}  // namespace Ostwick
