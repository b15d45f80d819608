#pragma once
/// PrepareDirectStart: readies a run that opens a scene by name in place of the boot scene, leaving the save store
/// loaded and analytics initialised as the boot scene's hand-off would.
namespace Engine {
class Application;
}

namespace Ostwick {

/// Loads the project's save store and initialises analytics with consent and the persistent user id. Call it after
/// StartProject and before the scene loads. Throws std::runtime_error when the project binds no save store or analytics
/// manager; what analytics initialisation throws is logged, and the start goes on without it, as after the boot scene.
void PrepareDirectStart(Engine::Application& app);

}  // namespace Ostwick
