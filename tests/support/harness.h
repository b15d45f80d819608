#pragma once
/// The test harness: a fresh Application in a temporary data folder, on the simulated clock, stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// The folder of the shipped content, for tests that load real scenes.
std::filesystem::path ShippedAssets();

struct HarnessOptions {
  std::filesystem::path assets;  ///< Empty: no content.
  std::uint64_t seed = 1;
  bool echo = false;  ///< Log lines to standard output as well.
  /// Where stored data is written; nullptr: the real file system.
  Engine::FileSystem* fileSystem = nullptr;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});

  /// Ends this run in good order and starts a new one on the same data folder, as a player restarting would.
  void Restart();

  Engine::Application& App() { return *_app; }
  const std::filesystem::path& DataFolder() const { return _data->Path(); }
  /// A scene made in code and in play.
  Engine::Scene& Scene();
  Engine::SceneObject& Object(std::string name = "object", Engine::SceneObject* parent = nullptr);

  void Step(int frames = 1);
  /// Steps whole frames until at least seconds of game time have passed.
  void StepSeconds(float seconds);
  /// Ends the run in good order, as a quit would, keeping the data folder.
  void Quit();

  /// Fails the test if anything was logged at error level or worse.
  void ExpectNoErrors() const;
  bool Logged(std::string_view fragment) const { return _app->GetLog().Contains(fragment); }

 private:
  HarnessOptions _options;
  std::unique_ptr<TempFolder> _data;
  std::unique_ptr<Engine::Application> _app;
  Engine::Scene* _scene = nullptr;
};

}  // namespace Testing
