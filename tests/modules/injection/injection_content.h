/*
 * Gives the injection tests a world in which everything that happens can be read back as text.
 * Tests put functions into a map under an installer's name; when a context is built, its
 * installers look themselves up there, note the fact in a shared journal and run the function on
 * the container. Services and components then write to the same journal or simply hold what they
 * were injected with. The fixture clears both globals, registers the types under the names used in
 * JSON content, and starts an application on a temporary folder. Tests fill the map and write
 * content files first, then load a scene.
 */
#pragma once
/// Services, components and installers that the injection tests' content is written for, and a harness on a
/// fresh assets folder that knows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "modules/injection/installer.h"
#include "modules/injection/memory_pool.h"
#include "tests/support/harness.h"

namespace InjectionTesting {

using Engine::Ref;
using Injection::Container;

/// What the test objects saw, in order.
inline std::vector<std::string> journal;
/// What each named installer binds.
inline std::map<std::string, std::function<void(Container&)>> installs;

inline void RunInstall(const std::string& name, Container& container) {
  // Noted before the lookup, so an installer with no entry in the map still shows in the journal;
  // it merely binds nothing.
  journal.push_back("install " + name);
  if (auto found = installs.find(name); found != installs.end()) found->second(container);
}

// An installer kept as an asset file. The name read from the file selects the function to run, so
// one class serves every test.
class HookInstaller final : public Injection::AssetInstaller {
 public:
  static void Describe(Engine::Type<HookInstaller>& type) { type.Field("name", &HookInstaller::name); }
  std::string name;
  void InstallBindings(Container& container) override { RunInstall(name, container); }
};

// The same hook as a component, for contexts that list installers among the scene's objects.
class HookComponentInstaller final : public Injection::ComponentInstaller {
 public:
  static void Describe(Engine::Type<HookComponentInstaller>& type) {
    type.Field("name", &HookComponentInstaller::name);
  }
  std::string name;
  void InstallBindings(Container& container) override { RunInstall(name, container); }
};

class Sound final : public Engine::Object {};
// An asset, so that tests can load it from a content file as well as make one on the stack.
class Settings final : public Engine::Asset {};
class Mover final : public Engine::Component {};
class Body final : public Engine::Component {};

/// Made by the container: its sound comes through the constructor, its settings by member injection.
class Haptics final : public Engine::Object {
 public:
  static void Describe(Engine::Type<Haptics>& type) { type.InjectOptional(&Haptics::settings); }
  // The sound is looked up before the body runs, so a missing sound throws and leaves no entry in
  // the journal.
  explicit Haptics(Injection::Resolver& resolver) : sound(resolver.Get<Sound>()) {
    journal.emplace_back("Haptics made");
  }
  Ref<Sound> sound;
  Ref<Settings> settings;
};

class Shooter final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Shooter>& type) {
    // Only the sound is required. The other three may be unbound without an error and then stay
    // empty, which lets most scenes bind nothing but a sound.
    type.Inject(&Shooter::sound)
        .InjectOptional(&Shooter::settings)
        .InjectOptional(&Shooter::mover)
        .InjectOptional(&Shooter::body);
  }
  Ref<Sound> sound;
  Ref<Settings> settings;
  Ref<Mover> mover;
  Ref<Body> body;
};

// Reaches the sound only by way of Haptics, so a missing sound shows up one level below the
// component.
class Rumbler final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Rumbler>& type) { type.Inject(&Rumbler::haptics); }
  Ref<Haptics> haptics;
};

struct LevelLoadSignal {};
struct CrossedWinSignal {};
struct ScoreSignal {
  int score = 0;
};
struct PathSignal {};

/// Hears LevelLoadSignal while enabled, as the game's components do.
class Hearer final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Hearer>& type) { type.Inject(&Hearer::bus); }
  Ref<Injection::SignalBus> bus;
  int heard = 0;

 private:
  // Uses the bus without a check, so injection has to come before the component is enabled.
  void OnEnable() override { bus->Subscribe<LevelLoadSignal>(this, &Hearer::OnLevelLoad); }
  // Needs a bus that still exists, so the container must outlive the components of its scene when
  // the scene is unloaded.
  void OnDisable() override { bus->Unsubscribe<LevelLoadSignal>(this, &Hearer::OnLevelLoad); }
  void OnLevelLoad() { ++heard; }
};

/// Writes its lifecycle steps to the journal as "<name> initialize" and so on.
template <char Name>
class Phased final : public Engine::Object,
                     public Injection::Initializable,
                     public Injection::Tickable,
                     public Injection::LateTickable,
                     public Injection::Disposable {
 public:
  void Initialize() override { Note("initialize"); }
  void Tick() override { Note("tick"); }
  void LateTick() override { Note("late tick"); }
  void Dispose() override { Note("dispose"); }

 private:
  // The letter becomes a string of one character, so Phased<'a'> writes "a tick". Every letter is
  // a type of its own, which lets several be bound side by side and told apart.
  static void Note(const char* step) { journal.push_back(std::string(1, Name) + " " + step); }
};

// Marks the moment at which components get their frame, so that service ticks can be placed before
// or after it.
class FrameNoter final : public Engine::Component {
  void OnFrame() override { journal.emplace_back("frame"); }
};

// Needs no members: the pool type only has to exist so that it can be bound and resolved by name.
class ShooterPool final : public Injection::MemoryPool<Shooter> {};

/// A harness on a fresh assets folder; content files are written into it before scenes load.
class InjectionTest : public ::testing::Test {
 protected:
  InjectionTest() {
    // The journal and the installs are globals shared by all tests in the program, so what an
    // earlier test left must go first.
    journal.clear();
    installs.clear();
    auto& types = harness.App().Types();
    // Content refers to types by these names, so they must be registered before a scene is loaded.
    types.Register<HookInstaller>("HookInstaller");
    types.Register<HookComponentInstaller>("HookComponentInstaller");
    types.Register<Sound>("Test.Sound");
    types.Register<Settings>("Test.Settings");
    types.Register<Mover>("Test.Mover");
    types.Register<Body>("Test.Body");
    types.Register<Haptics>("Test.Haptics");
    types.Register<Shooter>("Test.Shooter");
    types.Register<Rumbler>("Test.Rumbler");
    types.Register<Hearer>("Test.Hearer");
    types.Register<FrameNoter>("Test.FrameNoter");
  }

  Engine::Application& App() { return harness.App(); }
  Injection::Injector& Injector() { return App().Service<Injection::Injector>(); }

  /// Writes a content file, path relative to the assets folder.
  void Put(const std::string& path, const std::string& text) {
    // Tests write into folders such as scenes/ and data/ that a fresh temporary folder does not
    // have yet.
    std::filesystem::create_directories((content.Path() / path).parent_path());
    content.Put(path, text);
  }
  /// Loads scenes/<name>.json and steps the frame in which it comes into play.
  Engine::Scene& Load(const std::string& name, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single) {
    // Asked for before the load, so that the injector is there when the scene comes into play; the
    // result is not needed.
    Injector();
    App().Scenes().LoadScene(name, mode);
    harness.Step();
    Engine::Scene* scene = App().Scenes().FindScene(name);
    // Throws because a fatal GoogleTest assertion cannot be used in a function that returns a
    // value.
    if (scene == nullptr) throw std::runtime_error("scene " + name + " did not load");
    return *scene;
  }
  template <typename T>
  T& ComponentAt(Engine::Scene& scene, std::string_view path) {
    Engine::SceneObject* object = scene.Find(path);
    // A missing object and a missing component end the same way, so callers can use the reference
    // without checking.
    if (object == nullptr || object->GetComponent<T>() == nullptr) throw std::runtime_error("nothing at path");
    return *object->GetComponent<T>();
  }

  // Must be declared before harness: Options() writes into this folder while the harness is being
  // constructed, and the folder outlives the harness on the way down.
  Testing::TempFolder content;
  Testing::Harness harness{Options()};

 private:
  Testing::HarnessOptions Options() {
    // Written before the harness gets the folder. The scene list is empty, so each test decides
    // for itself what is loaded.
    content.Put("build.json", R"({"scenes": []})");
    return Testing::HarnessOptions{content.Path()};
  }
};

}  // namespace InjectionTesting
