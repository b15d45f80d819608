#include "shell/loading/load_ui.h"

#include "engine/scene/scene_object.h"

namespace Valtrum {

void LoadUI::Describe(Engine::Type<LoadUI>& type) {
  type.Field("view", &LoadUI::view).Field("showLoadingUI", &LoadUI::showLoadingUI).Inject(&LoadUI::m_signalBus);
}

void LoadUI::OnLoaded() { view = GetComponent<Views::View>(); }

void LoadUI::OnCreate() {
  if (showLoadingUI) view->ShowInstantly();
}

void LoadUI::OnEnable() { m_signalBus->Subscribe<Ostwick::GameSignals::LevelStartSignal>(this, &LoadUI::OnLevelStart); }

void LoadUI::OnDisable() {
  m_signalBus->Unsubscribe<Ostwick::GameSignals::LevelStartSignal>(this, &LoadUI::OnLevelStart);
}

void LoadUI::OnLevelStart(const Ostwick::GameSignals::LevelStartSignal& /*signal*/) {
  // Shown fully or still coming in: either way the level has begun and the loading view goes.
  if (view->IsVisible() || view->IsShowing()) view->Hide();
}

}  // namespace Valtrum
