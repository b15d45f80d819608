/*
 * Takes a label from the injected pool, starts it with the shared float time, and hands it a
 * callback that returns it to that pool.
 */
#include "shell/floating/floating_image_text_spawner.h"

namespace UI::Floating {

void FloatingImageTextSpawner::Spawn(const Engine::Vector3& position, std::string content,
                                     Engine::Ref<Engine::Texture> sprite) {
  FloatingImageText::Pool& pool = *_floatingImageTextPool;
  FloatingImageText& label = pool.Spawn();
  // Runs after Spawn has returned, so it keeps its own references and checks both before
  // despawning.
  auto onComplete = [pool = Engine::Ref<FloatingImageText::Pool>(pool), label = Engine::Ref<FloatingImageText>(label)] {
    if (pool && label) pool->Despawn(*label);
  };
  label.Initialization(position, time, std::move(onComplete), std::move(content), std::move(sprite));
}

}  // namespace UI::Floating
