/*
 * Keeps a list of players with their tick callbacks and runs it once per Animation stage, in list
 * order. Add and Remove may be called from inside a tick, so entries are emptied first and erased
 * by Compact when no run is going on. CallOnComponents works apart from that list, sending a named
 * action to an object's components.
 */
#include "engine/animation/animation_system.h"

#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace Engine {

AnimationSystem::AnimationSystem(Application& app) : _app(&app) {
  app.AtStage(Stage::Animation, *this, [this] { Run(); });
}

void AnimationSystem::Add(Component& player, std::function<void(float)> tick) {
  // A player added again keeps one live entry, now last in the order.
  Remove(player);
  _entries.push_back(std::make_unique<Entry>(Entry{Ref<Component>(player), std::move(tick)}));
}

void AnimationSystem::Remove(const Component& player) {
  for (auto& entry : _entries) {
    if (entry->player.Get() == &player) {
      entry->player.Reset();
      _holes = true;
    }
  }
  // Erasing during a run would shift the indices Run walks and could destroy the very tick that is
  // executing, so Run compacts at its end.
  if (!_running) Compact();
}

void AnimationSystem::Run() {
  const float seconds = _app->GetTime().DeltaTime();
  _running = true;
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *_entries[i];  // stays put if the tick adds players; removed ones wait for Compact
    if (!entry.player) {
      _holes = true;
      continue;
    }
    try {
      entry.tick(seconds);
    } catch (const std::exception& error) {
      // The tick may have removed its own player before it threw, which leaves no name to log.
      Log::Exception("{}: {}", entry.player ? entry.player->DebugName() : std::string("animation"), error.what());
    }
  }
  _running = false;
  Compact();
}

void AnimationSystem::Compact() {
  if (!_holes) return;
  std::erase_if(_entries, [](const auto& entry) { return !entry->player; });
  _holes = false;
}

int CallOnComponents(SceneObject& object, std::string_view action) {
  // Taken first: an action may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object.Components()) {
    if (component->GetType().FindAction(action) != nullptr) receivers.emplace_back(component.get());
  }
  int called = 0;
  for (const Ref<Component>& receiver : receivers) {
    if (!receiver) continue;
    try {
      if (receiver->CallAction(action)) ++called;
    } catch (const std::exception& error) {
      Log::Exception("{}: {}", receiver->DebugName(), error.what());
    }
  }
  return called;
}

}  // namespace Engine
