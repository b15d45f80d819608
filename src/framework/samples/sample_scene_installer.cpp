/*
 * Binds the logger and both factories that the injection samples ask for. The monster maker only
 * gets stored here and runs later, when the factory creates: it finds or makes the group object,
 * adds a monster beneath it and injects that monster.
 */
#include "framework/samples/sample_scene_installer.h"

#include "engine/scene/scene.h"
#include "framework/samples/sample_logger.h"
#include "framework/samples/sample_spawnable_behaviour_monster.h"
#include "framework/samples/spawnable_factory.h"
#include "framework/samples/spawnable_hero.h"
#include "modules/injection/container.h"

namespace Vexmoor::Lite::Samples {

void SampleSceneInstaller::InstallBindings(Injection::Container& container) {
  container.Bind<ILogger>().AsSingle<EngineLog>();
  auto& spawnables = container.Adopt(std::make_unique<SpawnableFactory>());
  // The container outlives its factory, and its scene every monster made in it.
  spawnables.SetMaker([&container, group = Engine::Ref<Engine::SceneObject>()]() mutable -> ISpawnable& {
    Engine::Scene& scene = *container.Hierarchy();
    // The mutable lambda keeps group between calls, so the roots are searched only while it is
    // empty.
    if (!group) {
      for (Engine::SceneObject* root : scene.RootObjects()) {
        // The loop runs on, so the last of several roots with this name is taken.
        if (root->Name() == "Enemies") group = *root;
      }
      if (!group) group = scene.CreateObject("Enemies");
    }
    Engine::SceneObject& object = scene.CreateObject("SampleSpawnableBehaviourMonster", group.Get());
    auto& monster = object.AddComponent<SampleSpawnableBehaviourMonster>();
    // Hit and Heal use the logger unchecked, so it is injected before the monster is handed out.
    container.Inject(monster);
    return monster;
  });
  container.Bind<SpawnableFactory>().ToInstance(spawnables);
  container.BindFactory<SpawnableHero::Factory>();
}

}  // namespace Vexmoor::Lite::Samples
