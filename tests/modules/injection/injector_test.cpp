// Scenes get their containers from their SceneContext below the project's, and everything entering play is
// injected from its own scene's container; the containers' services tick each frame and go with their context.
#include "modules/injection/injector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/injection/scene_context.h"
#include "tests/modules/injection/injection_content.h"

namespace InjectionTesting {
namespace {

using Strings = std::vector<std::string>;

/// A level: a context listing one asset installer and one component installer, a player, a gun under an
/// inactive object, and a mover on an inactive object.
constexpr const char* levelScene = R"({"objects": [
  {"name": "Context", "components": [
    {"type": "SceneContext", "installers": ["data/scene_installer"], "componentInstallers": ["Context"]},
    {"type": "HookComponentInstaller", "name": "component"}]},
  {"name": "Player", "components": [{"type": "Test.Shooter"}, {"type": "Test.Body"}]},
  {"name": "Hidden", "active": false, "children": [{"name": "Gun", "components": [{"type": "Test.Shooter"}]}]},
  {"name": "Rig", "active": false, "components": [{"type": "Test.Mover"}]}
]})";

/// A scene whose context has just the asset installer, and one object to copy or add to.
constexpr const char* plainScene = R"({"objects": [
  {"name": "Context", "components": [{"type": "SceneContext", "installers": ["data/scene_installer"]}]},
  {"name": "Player", "components": [{"type": "Test.Shooter"}]}
]})";

// Writes the content that most tests share. The installer files name the hooks "project" and
// "scene", so a test only has to fill those entries of installs before it loads a scene.
class InjectorTest : public InjectionTest {
 protected:
  InjectorTest() {
    Put("data/project_installer.json", R"({"type": "HookInstaller", "name": "project"})");
    Put("data/scene_installer.json", R"({"type": "HookInstaller", "name": "scene"})");
    Put("data/settings.json", R"({"type": "Test.Settings"})");
    Put("scenes/level.json", levelScene);
    Put("scenes/plain.json", plainScene);
    Put("scenes/empty.json", R"({"objects": []})");
    // Has to happen before the first scene is loaded, because the project container is built as
    // that scene comes in.
    Injector().SetProjectInstallers({Assets().Load<Injection::AssetInstaller>("data/project_installer")});
  }
  Engine::Assets& Assets() { return App().GetAssets(); }
};

TEST_F(InjectorTest, ASceneIsInjectedFromItsInstallersAndTheProjectsInactiveObjectsToo) {
  // The reference is held here for the whole test, and the project's hook binds this very object.
  Ref<Settings> settings = Assets().Load<Settings>("data/settings");
  installs["project"] = [&](Container& container) { container.Bind<Settings>().ToInstance(*settings); };
  installs["scene"] = [](Container& container) { container.Bind<Sound>().AsSingle(); };
  installs["component"] = [](Container& container) {
    // The two lookups differ: FromHierarchy searches the whole scene, FromSameObject depends on
    // which object is asking.
    container.Bind<Mover>().FromHierarchy();
    container.Bind<Body>().FromSameObject();
  };

  Engine::Scene& level = Load("level");

  // The parent container is set up first; within the scene the asset installer goes before the
  // component installer.
  EXPECT_EQ(journal, (Strings{"install project", "install scene", "install component"}));
  Shooter& player = ComponentAt<Shooter>(level, "Player");
  Shooter& gun = ComponentAt<Shooter>(level, "Hidden/Gun");
  for (Shooter* shooter : {&player, &gun}) {
    EXPECT_TRUE(shooter->sound);
    // AsSingle gives one object per container, so the player and the gun under the inactive parent
    // share it.
    EXPECT_EQ(shooter->sound, player.sound) << "one sound for the scene";
    EXPECT_EQ(shooter->settings, settings) << "from the project";
    EXPECT_EQ(shooter->mover, &ComponentAt<Mover>(level, "Rig")) << "found on an inactive object";
  }
  EXPECT_EQ(player.body, &ComponentAt<Body>(level, "Player")) << "the body beside it";
  // The only body sits on the player. The gun's member is optional, so it stays empty instead of
  // taking a body from elsewhere or logging an error.
  EXPECT_FALSE(gun.body) << "none beside the gun";
  harness.ExpectNoErrors();
}

// The arm has no body and gets the one on its parent, even though that parent is inactive. The
// player has its own, which must win.
TEST_F(InjectorTest, ASameObjectBindingMayLookUpThroughTheParents) {
  Put("scenes/nested.json", R"({"objects": [
    {"name": "Context", "components": [{"type": "SceneContext", "installers": ["data/scene_installer"]}]},
    {"name": "Rig", "active": false, "components": [{"type": "Test.Body"}], "children": [
      {"name": "Arm", "components": [{"type": "Test.Shooter"}]}]},
    {"name": "Player", "components": [{"type": "Test.Shooter"}, {"type": "Test.Body"}]}
  ]})");
  installs["scene"] = [](Container& container) {
    container.Bind<Sound>().AsSingle();
    container.Bind<Body>().FromSameObjectOrParents();
  };

  Engine::Scene& nested = Load("nested");

  EXPECT_EQ(ComponentAt<Shooter>(nested, "Rig/Arm").body, &ComponentAt<Body>(nested, "Rig"));
  EXPECT_EQ(ComponentAt<Shooter>(nested, "Player").body, &ComponentAt<Body>(nested, "Player"));
}

TEST_F(InjectorTest, TheProjectsHierarchyIsTheSceneThatSurvivesLoads) {
  installs["project"] = [](Container& container) { container.Bind<Body>().FromHierarchy(); };
  installs["scene"] = [](Container& container) { container.Bind<Sound>().AsSingle(); };
  // Lives in the persistent scene and is made before the load. The plain scene holds no body, so
  // this is the only one there is to find.
  Body& kept = App().PersistentScene().CreateObject("Game").AddComponent<Body>();

  Engine::Scene& plain = Load("plain");

  EXPECT_EQ(ComponentAt<Shooter>(plain, "Player").body, &kept);
  harness.ExpectNoErrors();
}

// Sound is left unbound and missed in two ways, once by a component directly and once inside a
// service. Both must be logged, and neither may keep the remaining object from being injected.
TEST_F(InjectorTest, AMissingBindingIsLoggedNamingTypeAndAskerAndTheRestAreInjected) {
  Put("scenes/broken.json", R"({"objects": [
    {"name": "Context", "components": [{"type": "SceneContext", "installers": ["data/scene_installer"]}]},
    {"name": "Player", "components": [{"type": "Test.Shooter"}, {"type": "Test.Rumbler"}]},
    {"name": "Ear", "components": [{"type": "Test.Hearer"}]}
  ]})");
  installs["project"] = [](Container& container) { container.InstallSignalBus(); };
  installs["scene"] = [](Container& container) { container.Bind<Haptics>().AsSingle(); };

  Engine::Scene& broken = Load("broken");

  // The asker is a component, so it is named by scene, object and type.
  EXPECT_TRUE(harness.Logged("No binding for Test.Sound, asked by broken:Player (Test.Shooter)"));
  // Rumbler asks for Haptics, which is bound, but making it needs a Sound; the log names Haptics
  // as the one that asked.
  EXPECT_TRUE(harness.Logged("No binding for Test.Sound, asked by Test.Haptics"));
  // Ear is the last object in the file, so its bus proves that injection went on after the
  // failures before it.
  EXPECT_TRUE(ComponentAt<Hearer>(broken, "Ear").bus);
}

TEST_F(InjectorTest, CopiesAndAddedComponentsAreInjectedFromTheSceneTheyLandIn) {
  installs["scene"] = [](Container& container) { container.Bind<Sound>().AsSingle(); };
  Engine::Scene& first = Load("plain");
  // The same content under a second name gives a second context with its own container, and the
  // hook therefore binds a separate sound in each.
  Put("scenes/second.json", plainScene);
  // Additive keeps the first scene loaded, so both containers exist at the same time.
  Engine::Scene& second = Load("second", Engine::LoadSceneMode::Additive);
  Ref<Sound> firstSound = Injector().ContainerOf(first)->Resolve<Sound>();
  Ref<Sound> secondSound = Injector().ContainerOf(second)->Resolve<Sound>();
  // If both scenes shared a sound, the comparisons below would hold whatever container was used.
  ASSERT_NE(firstSound, secondSound);

  // The original has already been injected in the first scene. Placed below the second scene's
  // player, the copy must get that scene's sound and not keep the one of its original.
  Engine::SceneObject& copy = App().Instantiate(*first.Find("Player"), second.Find("Player"));
  // Added while the scene is already in play, so it has to be injected on the spot, with no frame
  // stepped before the check.
  Shooter& added = first.Find("Context")->AddComponent<Shooter>();

  EXPECT_EQ(ComponentAt<Shooter>(first, "Player").sound, firstSound);
  EXPECT_EQ(copy.GetComponent<Shooter>()->sound, secondSound);
  EXPECT_EQ(added.sound, firstSound);
  harness.ExpectNoErrors();
}

// Two lifecycle services, 'p' in the project and 's' in the scene, and a component that notes its
// frame write one shared journal, which the test compares as a whole.
TEST_F(InjectorTest, ServicesTickBeforeFramesAndGoWithTheirContext) {
  Put("scenes/ticking.json", R"({"objects": [
    {"name": "Context", "components": [{"type": "SceneContext", "installers": ["data/scene_installer"]}]},
    {"name": "Noter", "components": [{"type": "Test.FrameNoter"}]}
  ]})");
  installs["project"] = [](Container& container) { container.BindWithLifecycle<Phased<'p'>>().AsSingle(); };
  installs["scene"] = [](Container& container) { container.BindWithLifecycle<Phased<'s'>>().AsSingle(); };

  // Load steps a frame itself. In that frame the contexts are only built and initialised; the
  // first ticks come with the Step below.
  Load("ticking");
  harness.Step();
  Load("empty");
  // Ends the running application, which is what disposes the project's service.
  harness.Restart();

  // Project services run before scene services in both phases, and component frames fall between
  // Tick and LateTick. The scene's service still gets its full last frame before it is disposed;
  // afterwards only 'p' is left, and "frame" is gone along with the noter's scene.
  EXPECT_EQ(journal, (Strings{// the frame that brings the scene: both contexts are built as it comes
                              "install project", "p initialize", "install scene", "s initialize",
                              // a whole frame
                              "p tick", "s tick", "frame", "p late tick", "s late tick",
                              // the frame that switches to the empty scene
                              "p tick", "s tick", "frame", "p late tick", "s late tick", "s dispose",
                              // the last frame, then the end of the application
                              "p tick", "p late tick", "p dispose"}));
}

TEST_F(InjectorTest, AComponentLeavingWithItsSceneCanStillUnsubscribe) {
  Put("scenes/listening.json", R"({"objects": [
    {"name": "Context", "components": [{"type": "SceneContext", "installers": ["data/scene_installer"]}]},
    {"name": "Ear", "components": [{"type": "Test.Hearer"}]}
  ]})");
  installs["project"] = [](Container& container) {
    container.InstallSignalBus();
    // Declared only in the project, while the listening component is handed the scene's bus.
    container.DeclareSignal<LevelLoadSignal>();
  };
  // A signal of its own gives the scene a bus of its own, which its components are handed.
  installs["scene"] = [](Container& container) {
    // Nothing in this test listens to this signal; the declaration is there to give the scene its
    // own bus.
    container.DeclareSignal<PathSignal>(Injection::Subscribers::Optional);
  };
  Engine::Scene& listening = Load("listening");
  Hearer& ear = ComponentAt<Hearer>(listening, "Ear");
  Ref<Injection::SignalBus> projectBus = Injector().ProjectContainer().Resolve<Injection::SignalBus>();
  // Without two separate buses the test would not show that a subscription made on the scene's bus
  // reaches the project's.
  ASSERT_NE(ear.bus, projectBus);

  projectBus->Fire<LevelLoadSignal>();
  // Fired on the project's bus and heard through the scene's. Checked before the next load, since
  // the component leaves with its scene.
  EXPECT_EQ(ear.heard, 1);
  // Unloading disables the component, which then unsubscribes through the scene's bus; that bus
  // has to be still alive at this point.
  Load("empty");
  projectBus->Fire<LevelLoadSignal>();

  harness.ExpectNoErrors();
  // The second signal finds nobody, so the subscription really was removed. The message is not
  // counted as an error, as the check before it passes.
  EXPECT_TRUE(harness.Logged("LevelLoadSignal was fired with no subscriber"));
}

TEST_F(InjectorTest, APoolHandsOutReturnedItemsAndMakesInjectedCopiesWhenNoneIsIdle) {
  Put("templates/shooter.json", R"({"name": "Shooter", "components": [{"type": "Test.Shooter"}]})");
  // Held by the test, because the pool makes its copies from the root of this template.
  Ref<Engine::Template> original = Assets().Load<Engine::Template>("templates/shooter");
  installs["scene"] = [&](Container& container) {
    container.Bind<Sound>().AsSingle();
    // Keeps at most one returned item for later use.
    container.BindPool<ShooterPool>(original->Root()).SetMaxIdle(1);
  };
  Engine::Scene& scene = Load("plain");
  ShooterPool& pool = *Injector().ContainerOf(scene)->Resolve<ShooterPool>();

  Shooter& first = pool.Spawn();
  // Nothing has been returned yet, so the pool has to make a second copy.
  Shooter& second = pool.Spawn();
  pool.Despawn(first);
  // The first is already idle and fills the limit of one, so this one is not kept.
  pool.Despawn(second);
  Shooter& again = pool.Spawn();

  EXPECT_NE(&first, &second);
  EXPECT_EQ(&again, &first) << "the second return went beyond the idle limit";
  // Copies belong to the scene whose container holds the pool, and they get their sound from that
  // container.
  EXPECT_EQ(&first.GetScene(), &scene);
  EXPECT_EQ(first.sound, Injector().ContainerOf(scene)->Resolve<Sound>());
  // The one idle item went out again with the last Spawn, so the count is back at 1 - 1 = 0.
  EXPECT_EQ(pool.IdleCount(), 0u);
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace InjectionTesting
