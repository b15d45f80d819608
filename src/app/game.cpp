#include "app/game.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>

#include "app/input_script.h"
#include "app/register_types.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_types.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/offscreen_surface.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/fonts.h"
#include "engine/window/window.h"
#include "modules/injection/injector.h"
#include "shell/installers/start_project.h"
#include "shell/loading/direct_start.h"

namespace Skarvel::App {

namespace {

std::atomic<bool> stopRequested = false;

extern "C" void RequestStop(int) { stopRequested = true; }

int Check(Engine::Application& app) {
  try {
    // With a context, shaders are compiled as they load, so that their faults show too.
    Engine::OffscreenSurface::MakeProcessContextCurrent();
  } catch (const std::exception& error) {
    fmt::print("[warning] Shaders are read but not compiled: {}\n", error.what());
  }
  auto faults = app.GetAssets().Check();
  if (app.Service<Engine::Fonts>().Default() == nullptr) {
    faults.push_back(Engine::Fonts::DefaultPath().string() + ": the interface font cannot be read");
  }
  for (const auto& fault : faults) fmt::print("[error] {}\n", fault);
  if (faults.empty()) {
    fmt::print("[info] Every scene, template and asset loads\n");
    return 0;
  }
  fmt::print("[info] {} fault{} found\n", faults.size(), faults.size() == 1 ? "" : "s");
  return 1;
}

/// Steps frames until the game quits, options.frames have run or a stop signal came; saves the screenshot asked
/// for. Returns the exit status.
int PlayFrames(Engine::Application& app, const Options& options, InputScript* input, Engine::Window* window,
               Engine::Renderer& renderer) {
  stopRequested = false;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  bool captureAsked = false;
  for (std::int64_t frame = 1; !app.QuitRequested(); ++frame) {
    if (window != nullptr) window->PumpEvents(app);
    if (input != nullptr) input->Feed(frame, app.GetPointer());
    if (stopRequested || (options.frames > 0 && frame >= options.frames)) {
      app.Quit();
      // The last frame is the one saved; headless, it is the only one drawn.
      if (!options.screenshot.empty()) renderer.CaptureNextFrame(options.screenshot);
      captureAsked = !options.screenshot.empty();
    }
    app.Step();
    if (window != nullptr) window->Present(app.GetTime().TargetFrameRate());
  }
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  if (!options.screenshot.empty()) {
    // The game quit by itself: the frame it ended on is drawn again, as nothing has changed since.
    if (!captureAsked) renderer.CaptureNow(options.screenshot);
    if (renderer.CaptureFailed()) return 1;
  }
  return 0;
}

}  // namespace

int Run(const Options& options) {
  std::optional<InputScript> input;
  if (!options.inputScript.empty()) {
    try {
      input = InputScript::Load(options.inputScript);
    } catch (const std::exception& error) {
      fmt::print("[error] {}\n", error.what());
      return 1;
    }
  }

  // Declared before the Application so that they outlive it: the renderer lets go of the window's context first.
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::SteadyClock> clock;
  Engine::ApplicationOptions settings;
  if (!options.headless && !options.check) {
    try {
      window = std::make_unique<Engine::Window>();
    } catch (const Engine::WindowError& error) {
      fmt::print("[error] {}\n", error.what());
      return 1;
    }
    clock = std::make_unique<Engine::SteadyClock>();
    settings.clock = clock.get();
  }
  settings.dataFolder = options.dataFolder;
  settings.assetsFolder = options.assetsFolder;
  settings.seed = options.seed;
  std::unique_ptr<Engine::Application> app;
  try {
    app = std::make_unique<Engine::Application>(settings);
  } catch (const std::exception& error) {
    fmt::print("[error] Skarvel cannot start: {}\n", error.what());
    return 1;
  }
  RegisterTypes(app->Types());
  Engine::AddGraphicsLoaders(app->GetAssets());
  Engine::AddAudioLoaders(app->GetAssets());
  app->Service<Injection::Injector>();  // composes every scene from its installers
  if (options.check) return Check(*app);
  auto& renderer = app->Service<Engine::Renderer>();
  if (window) {
    renderer.SetSurface(*window);
    app->Service<Engine::AudioSystem>().OpenDevice();
  }

  auto& scenes = app->Scenes();
  if (options.scene && !scenes.Exists(*options.scene)) {
    fmt::print("[error] There is no scene \"{}\"\n", *options.scene);
    return 1;
  }
  if (!options.scene && scenes.BuildList().empty()) {
    fmt::print("[error] The build list names no scenes\n");
    return 1;
  }
  try {
    Ostwick::StartProject(*app);
    // A scene opened by name finds the save store loaded and analytics started, as the boot scene leaves them.
    if (options.scene) Ostwick::PrepareDirectStart(*app);
  } catch (const std::exception& error) {
    fmt::print("[error] Skarvel cannot start: {}\n", error.what());
    return 1;
  }
  if (options.scene) {
    scenes.LoadScene(*options.scene);
  } else {
    scenes.LoadScene(0);
  }

  return PlayFrames(*app, options, input ? &*input : nullptr, window.get(), renderer);
}

int Main(int argc, const char* const* argv) {
  ParsedOptions parsed = ParseOptions(argc, argv);
  if (const int* status = std::get_if<int>(&parsed.result)) return *status;
  Options options = std::get<Options>(parsed.result);
  if (options.assetsFolder.empty()) options.assetsFolder = DefaultAssetsFolder(argc > 0 ? argv[0] : "skarvel");
  return Run(options);
}

}  // namespace Skarvel::App
