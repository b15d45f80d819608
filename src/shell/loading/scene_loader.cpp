/*
 * Turns a text request into a background scene load with an overlay in front. LoadScene checks the
 * number, makes the overlay on first use, starts the load and hands it to one of two progress
 * routines. The automatic routine follows the load until it is done; the manual one also holds
 * activation back for a set time. Each routine hides the overlay at its end.
 */
#include "shell/loading/scene_loader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Ostwick::LoadingTransition {

namespace {

/// The engine reports at most this much progress until the new scene may activate.
constexpr float heldProgress = 0.9f;

// The whole text must be consumed: "2" gives 2, while "2a", " 2", an empty text or a number too
// large for int gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// Stretches the held range over the full bar: a progress of 0.45 gives 0.5, and from 0.9 on the
// share stays 1.
float LoadShare(const Engine::AsyncOperation& load) { return std::clamp(load.Progress() / heldProgress, 0.0f, 1.0f); }

}  // namespace

void SceneLoader::Describe(Engine::Type<SceneLoader>& type) {
  type.Field("testScene", &SceneLoader::testScene)
      .Field("loadTransitionUIBaseTemplate", &SceneLoader::loadTransitionUIBaseTemplate)
      .Field("manualActivation", &SceneLoader::manualActivation)
      .Field("activateAfter", &SceneLoader::activateAfter)
      .Field("maxLevels", &SceneLoader::maxLevels)
      .Action("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene(std::string scene) {
  // The test scene is loaded as it stands; only a requested level past the last is replaced.
  const bool test = scene.empty();
  if (test) scene = testScene;
  const std::optional<int> requested = WholeNumber(scene);
  if (!requested) {
    Engine::Log::Error("{}: \"{}\" is not a level number; nothing is loaded", DebugName(), scene);
    return;
  }
  int buildIndex = *requested;
  // The upper bound is exclusive, hence the + 1: with maxLevels 3, a request for "7" draws 1, 2 or
  // 3.
  if (!test && buildIndex > maxLevels) buildIndex = App().GetRandom().Range(1, maxLevels + 1);

  if (!_loadUIBaseInstance) {
    Engine::SceneObject& copy = App().Instantiate(loadTransitionUIBaseTemplate->Root());
    App().KeepAcrossLoads(copy);
    _loadUIBaseInstance = copy.GetComponentInChildren<LoadTransitionUIBase>(true);
    if (!_loadUIBaseInstance)
      throw std::logic_error(DebugName() + ": the overlay template has no LoadTransitionUIBase");
  }
  LoadTransitionUIBase& overlay = *_loadUIBaseInstance;
  overlay.Show();
  overlay.UpdateLoadProgress(0);

  // A routine left from an earlier request would keep writing its own progress and hide the
  // overlay during the new load.
  overlay.StopRoutine(_progress);
  _sceneLoadingOp = App().Scenes().LoadSceneAsync(buildIndex);
  if (!_sceneLoadingOp) {  // not in the build list: logged by the scene manager
    overlay.Hide();
    return;
  }
  if (manualActivation) {
    _sceneLoadingOp->SetAllowSceneActivation(false);
    _progress = overlay.StartRoutine(ManualProgress(_sceneLoadingOp, _loadUIBaseInstance, activateAfter));
  } else {
    _progress = overlay.StartRoutine(AutomaticProgress(_sceneLoadingOp, _loadUIBaseInstance));
  }
}

// The parameters are taken by value, so the suspended routine holds its own handles and needs
// nothing from the loader.
Engine::Routine SceneLoader::AutomaticProgress(std::shared_ptr<Engine::AsyncOperation> load,
                                               Engine::Ref<LoadTransitionUIBase> overlay) {
  while (!load->IsDone()) {
    overlay->UpdateLoadProgress(LoadShare(*load));
    co_await Engine::NextFrame{};
  }
  overlay->Hide();
}

Engine::Routine SceneLoader::ManualProgress(std::shared_ptr<Engine::AsyncOperation> load,
                                            Engine::Ref<LoadTransitionUIBase> overlay, float activateAfter) {
  // Half the bar is the time held back, half the load itself.
  float elapsed = 0;
  const auto progress = [&] {
    // Without a hold time this half counts as full, which also avoids dividing by zero. With
    // activateAfter 2, one second elapsed and a load progress of 0.45, the bar stands at (0.5 +
    // 0.5) * 0.5 = 0.5.
    const float held = activateAfter > 0 ? elapsed / activateAfter : 1.0f;
    return (held + LoadShare(*load)) * 0.5f;
  };
  while (elapsed < activateAfter) {
    elapsed += Engine::Component::DeltaTime();
    overlay->UpdateLoadProgress(progress());
    co_await Engine::NextFrame{};
  }
  // Has to come before the next loop: progress stops at heldProgress while activation is off, so
  // the loop would never end.
  load->SetAllowSceneActivation(true);
  while (load->Progress() < 1) {
    overlay->UpdateLoadProgress(progress());
    co_await Engine::NextFrame{};
  }
  overlay->Hide();
}

}  // namespace Ostwick::LoadingTransition
