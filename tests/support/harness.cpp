/*
 * Runs an Application on a temporary data folder and advances it only when a test asks. The folder
 * belongs to the harness and outlasts each Application, so a restarted run finds what the last one
 * stored. Logged lines are kept in memory, which the error check depends on.
 */
#include "tests/support/harness.h"

#include <cstdlib>

namespace Testing {

std::filesystem::path ShippedAssets() {
  if (const char* folder = std::getenv("SKARVEL_ASSETS")) return folder;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

namespace {
std::unique_ptr<Engine::Application> Make(const std::filesystem::path& data, const HarnessOptions& options) {
  Engine::ApplicationOptions app;
  app.dataFolder = data;
  app.assetsFolder = options.assets;
  app.seed = options.seed;
  app.echoLog = options.echo;
  app.keepLog = true;
  app.fileSystem = options.fileSystem;
  return std::make_unique<Engine::Application>(std::move(app));
}
}  // namespace

Harness::Harness(HarnessOptions options)
    : _options(std::move(options)), _data(std::make_unique<TempFolder>()), _app(Make(_data->Path(), _options)) {}

void Harness::Restart() {
  Quit();
  // The scene belonged to the old Application; cleared, it is made anew on the next use.
  _scene = nullptr;
  _app.reset();
  _app = Make(_data->Path(), _options);
}

Engine::Scene& Harness::Scene() {
  if (_scene == nullptr) _scene = &_app->Scenes().CreateScene("test");
  return *_scene;
}

Engine::SceneObject& Harness::Object(std::string name, Engine::SceneObject* parent) {
  return Scene().CreateObject(std::move(name), parent);
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) _app->Step();
}

void Harness::StepSeconds(float seconds) {
  // The small margin in the loop keeps a rounding error in the summed frame times from costing an
  // extra frame.
  const double until = _app->GetTime().TimeAsDouble() + seconds;
  while (_app->GetTime().TimeAsDouble() < until - 1e-6) _app->Step();
}

void Harness::Quit() {
  _app->Quit();
  _app->Step();
}

void Harness::ExpectNoErrors() const {
  for (const auto& line : _app->GetLog().Lines()) {
    EXPECT_LT(line.level, Engine::LogLevel::Error) << "logged: " << line.text;
  }
}

}  // namespace Testing
