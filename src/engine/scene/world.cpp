/*
 * Drives components through their life: creation, enabling, start, the calls of each phase, and
 * destruction. Added, EnterPlay and Refresh lead to Wake, which calls OnCreate and then Enable;
 * Enable queues a new component in _pendingStart, and RunStarts calls OnStart before it enters the
 * phase lists that Run walks. Callbacks can change the very lists being worked on, so handles are
 * copied out before the calls, and a running phase list only gains holes. Queued destruction marks
 * its targets at once and frees them in RunDestruction.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"

namespace Engine {

namespace {

// Index into a component's _slots, which hold its position within its bucket for each phase, or a
// negative number when it isn't in that phase's list.
int SlotOf(Phase phase) {
  switch (phase) {
    case Phase::PhysicsStep: return 0;
    case Phase::Frame: return 1;
    case Phase::LateFrame: return 2;
  }
  return 0;
}

// The sort is stable, so components of equal order stay as collected, those of a parent before
// those of its children.
void SortByOrder(std::vector<Component*>& components) {
  std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
    return a->GetType().ExecutionOrder() < b->GetType().ExecutionOrder();
  });
}

}  // namespace

World::PhaseList& World::List(Phase phase) {
  switch (phase) {
    case Phase::PhysicsStep: return _physics;
    case Phase::Frame: return _frame;
    case Phase::LateFrame: return _late;
  }
  return _frame;
}

void World::Call(Component& component, void (Component::*callback)(), const char* what) {
  Guarded(
      component, [&] { (component.*callback)(); }, what);
}

// Recomputes _activeInHierarchy from the top down and gathers the components of objects whose
// state changed. No callback runs here, so the whole subtree has its new state before any
// component hears of it.
void World::CollectBelow(SceneObject& object, bool parentActive, std::vector<Component*>& woken,
                         std::vector<Component*>& disabled) {
  const bool active = parentActive && object._activeSelf && !object._destroying && object._scene->_inPlay;
  // Switching off a root above a child that is already inactive gathers only the root's
  // components: the child was false and stays false.
  if (active != object._activeInHierarchy) {
    object._activeInHierarchy = active;
    for (auto& component : object._components) {
      if (component->_destroyed) continue;
      (active ? woken : disabled).push_back(component.get());
    }
  }
  for (auto& child : object._children) CollectBelow(*child, active, woken, disabled);
}

// Works in two passes, so every OnCreate of the group comes before the first OnEnable from here,
// and OnEnable can rely on its neighbours having been created.
void World::Wake(std::vector<Component*>& components) {
  SortByOrder(components);
  std::vector<Ref<Component>> held(components.begin(), components.end());
  for (auto& component : held) {
    // Tested at each turn because an earlier OnCreate may have switched this object off. The
    // component then stays uncreated until it is woken again.
    if (component && !component->_created && component->GetSceneObject().ActiveInHierarchy()) {
      // Set before the call, so that waking the component again from inside OnCreate doesn't run
      // OnCreate twice.
      component->_created = true;
      Call(*component, &Component::OnCreate, "OnCreate");
    }
  }
  for (auto& component : held) {
    if (component && component->_created && component->IsActiveAndEnabled()) Enable(*component);
  }
}

void World::EnterPlay(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> woken;
  std::vector<Component*> disabled;
  for (SceneObject* root : roots) {
    // A root passed in may still have a parent, whose state then limits its own; without one, the
    // parent counts as active.
    const bool parentActive = root->_parent == nullptr || root->_parent->_activeInHierarchy;
    CollectBelow(*root, parentActive, woken, disabled);
  }
  Wake(woken);
}

// Brings a subtree in line after its active state may have changed. Components that went inactive
// are disabled before any newly active one is woken.
void World::Refresh(SceneObject& object) {
  std::vector<Component*> woken;
  std::vector<Component*> disabled;
  const bool parentActive = object._parent == nullptr || object._parent->_activeInHierarchy;
  CollectBelow(object, parentActive, woken, disabled);
  std::vector<Ref<Component>> held(disabled.begin(), disabled.end());
  for (auto& component : held) {
    if (!component) continue;
    Disable(*component);
    // Scheduled work stops when the object goes inactive; disabling just the component through the
    // other Refresh leaves it running.
    _app->GetScheduler().StopAll(*component);
  }
  Wake(woken);
}

void World::Refresh(Component& component) {
  // A component not yet created is left to Wake, which enables it after OnCreate.
  if (!component._created || component._destroyed) return;
  if (component.IsActiveAndEnabled()) {
    Enable(component);
  } else {
    Disable(component);
  }
}

void World::Added(Component& component) {
  // On an inactive object nothing happens yet; CollectBelow gathers the component once the object
  // turns active.
  if (!component.GetSceneObject().ActiveInHierarchy()) return;
  std::vector<Component*> woken{&component};
  Wake(woken);
}

void World::Enable(Component& component) {
  // This flag pairs the callbacks: OnEnable runs only while it is false and OnDisable only while
  // it is true, so neither comes twice in a row.
  if (component._enabledCalled) return;
  component._enabledCalled = true;
  Call(component, &Component::OnEnable, "OnEnable");
  if (!component._enabledCalled) return;  // disabled again from inside OnEnable
  // A component that has already started goes straight back into its phases. _startQueued keeps
  // one that is toggled before RunStarts from being queued twice.
  if (component._started) {
    AddToPhases(component);
  } else if (!component._startQueued) {
    component._startQueued = true;
    _pendingStart.emplace_back(&component);
  }
}

void World::Disable(Component& component) {
  if (!component._enabledCalled) return;
  component._enabledCalled = false;
  // Done before the callback, so a phase that is running now finds a hole and doesn't call the
  // component again in this pass.
  RemoveFromPhases(component);
  Call(component, &Component::OnDisable, "OnDisable");
  for (auto& handle : component._whileEnabled) handle.Remove();
  component._whileEnabled.clear();
}

void World::AddToPhases(Component& component) {
  for (Phase phase : {Phase::PhysicsStep, Phase::Frame, Phase::LateFrame}) {
    if (component.GetType().Skips(phase)) continue;
    PhaseList& list = List(phase);
    // Adding to a bucket could reallocate the storage that Run is walking, so during a pass the
    // component waits in joining.
    if (list.running > 0) {
      list.joining.push_back(&component);
    } else {
      AddToPhase(list, component);
    }
  }
}

void World::AddToPhase(PhaseList& list, Component& component) {
  {
    const Phase phase = list.phase;
    const int order = component.GetType().ExecutionOrder();
    // Buckets are sorted by order, one for each value. With buckets at -10 and 5, a component of
    // order 0 gets a new bucket between them.
    auto bucket = std::lower_bound(list.buckets.begin(), list.buckets.end(), order,
                                   [](const Bucket& b, int value) { return b.order < value; });
    if (bucket == list.buckets.end() || bucket->order != order) bucket = list.buckets.insert(bucket, Bucket{order, {}});
    component._slots[SlotOf(phase)] = static_cast<int>(bucket->items.size());
    bucket->items.push_back(&component);
  }
}

void World::RemoveFromPhases(Component& component) {
  for (Phase phase : {Phase::PhysicsStep, Phase::Frame, Phase::LateFrame}) {
    PhaseList& list = List(phase);
    // A component still waiting to join has no slot yet, so this must come before the slot test.
    std::erase(list.joining, &component);
    int& slot = component._slots[SlotOf(phase)];
    if (slot < 0) continue;
    const int order = component.GetType().ExecutionOrder();
    for (auto& bucket : list.buckets) {
      if (bucket.order == order && slot < static_cast<int>(bucket.items.size()) &&
          bucket.items[static_cast<std::size_t>(slot)] == &component) {
        // A null instead of an erase keeps the other positions valid. Compact closes the gap
        // below, or at the end of the pass if the phase is running.
        bucket.items[static_cast<std::size_t>(slot)] = nullptr;
        list.holes = true;
      }
    }
    slot = -1;
    Compact(list);
  }
}

// Marks the whole type, so AddToPhases leaves its components out of this phase from now on, but
// takes only this one component out of the list.
void World::Skip(Component& component, Phase phase) {
  component.GetType().MarkSkipped(phase);
  int& slot = component._slots[SlotOf(phase)];
  if (slot < 0) return;
  PhaseList& list = List(phase);
  for (auto& bucket : list.buckets) {
    if (slot < static_cast<int>(bucket.items.size()) && bucket.items[static_cast<std::size_t>(slot)] == &component) {
      bucket.items[static_cast<std::size_t>(slot)] = nullptr;
      list.holes = true;
    }
  }
  slot = -1;
}

// Closes the holes and renumbers the slots, keeping the order. With the items A, null, B, the last
// moves from position 2 to 1 and its slot becomes 1.
void World::Compact(PhaseList& list) {
  if (list.running != 0 || !list.holes) return;
  const int slot = SlotOf(list.phase);
  for (auto& bucket : list.buckets) {
    std::size_t kept = 0;
    for (Component* component : bucket.items) {
      if (component == nullptr) continue;
      component->_slots[slot] = static_cast<int>(kept);
      bucket.items[kept++] = component;
    }
    bucket.items.resize(kept);
  }
  std::erase_if(list.buckets, [](const Bucket& bucket) { return bucket.items.empty(); });
  list.holes = false;
}

template <typename F>
void World::Run(PhaseList& list, F call, const char* what) {
  // A counter and not a flag, so that a nested run of the same phase doesn't compact the lists
  // while the outer loop still walks them.
  ++list.running;
  // Nothing joins or moves while the phase runs (joiners wait in list.joining), so the lists stay put;
  // a component that leaves only leaves a hole.
  for (Bucket& bucket : list.buckets) {
    Component* const* item = bucket.items.data();
    Component* const* end = item + bucket.items.size();
    for (; item != end; ++item) {
      Component* component = *item;
      if (component == nullptr) continue;
      Guarded(
          *component, [&] { call(*component); }, what);
    }
  }
  if (--list.running == 0) {
    // Compacting comes first, so joiners take their slots after the renumbering. Their first call
    // comes in the next pass.
    Compact(list);
    std::vector<Component*> joining;
    joining.swap(list.joining);
    for (Component* component : joining) AddToPhase(list, *component);
  }
}

void World::RunStarts() {
  if (_pendingStart.empty()) return;
  std::vector<Ref<Component>> pending;
  // Swapped out first, so a component enabled from inside OnStart lands in the fresh queue and
  // starts with the next RunStarts.
  pending.swap(_pendingStart);
  std::stable_sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    // A component that is gone counts as order 0 just to give the sort a value; the loop below
    // skips it.
    const int left = a ? a->GetType().ExecutionOrder() : 0;
    const int right = b ? b->GetType().ExecutionOrder() : 0;
    return left < right;
  });
  for (auto& component : pending) {
    if (!component) continue;
    component->_startQueued = false;
    if (component->_destroyed || !component->_enabledCalled) continue;  // queued again when next enabled
    component->_started = true;
    Call(*component, &Component::OnStart, "OnStart");
    // OnStart may have disabled the component; it then enters no phase until it is enabled again.
    if (component && component->_enabledCalled) AddToPhases(*component);
  }
}

void World::RunPhysicsStep() {
  Run(
      _physics, [](Component& component) { component.OnPhysicsStep(); }, "OnPhysicsStep");
}
void World::RunFrame() {
  Run(
      _frame, [](Component& component) { component.OnFrame(); }, "OnFrame");
}
void World::RunLateFrame() {
  Run(
      _late, [](Component& component) { component.OnLateFrame(); }, "OnLateFrame");
}

// Leaves out holes, and also components that are still waiting to join a running frame.
std::size_t World::FrameCount() const {
  std::size_t count = 0;
  for (const auto& bucket : _frame.buckets) {
    count += static_cast<std::size_t>(std::count_if(bucket.items.begin(), bucket.items.end(),
                                                    [](const Component* component) { return component != nullptr; }));
  }
  return count;
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  std::vector<Ref<Component>> everyone;
  std::vector<Scene*> scenes = _app->Scenes().Scenes();
  scenes.push_back(&_app->PersistentScene());
  for (Scene* scene : scenes) {
    for (SceneObject* root : scene->RootObjects()) {
      for (auto* component : root->GetComponentsInChildren<Component>(false)) everyone.emplace_back(component);
    }
  }
  for (auto& component : everyone) {
    // Tested at its turn, since an earlier call may have destroyed or disabled this component.
    if (!component || !component->IsActiveAndEnabled()) continue;
    Guarded(*component, [&] { call(*component); });
  }
}

// Marks the whole subtree at once but queues only its top, because the children go with it.
// Queueing a descendant afterwards does nothing, as it is already marked.
void World::QueueDestroy(SceneObject& object) {
  if (object._destroying) return;
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* next = stack.back();
    stack.pop_back();
    next->_destroying = true;
    for (auto& child : next->_children) stack.push_back(child.get());
  }
  _destroyObjects.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
  if (component._destroyed) return;
  component._destroyed = true;
  _destroyComponents.emplace_back(&component);
}

void World::Finish(Component& component) {
  component._destroyed = true;
  Disable(component);
  // A component that never got OnCreate gets no OnDestroy either.
  if (component._created) Call(component, &Component::OnDestroy, "OnDestroy");
  // Repeated after the callbacks, so that no phase list keeps a pointer to a component about to be
  // freed.
  RemoveFromPhases(component);
}

void World::Finish(SceneObject& object) {
  // Every component below hears OnDisable before any hears OnDestroy.
  std::vector<Ref<Component>> components;
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* next = stack.back();
    stack.pop_back();
    next->_destroying = true;
    next->_activeInHierarchy = false;
    for (auto& component : next->_components) components.emplace_back(component.get());
    for (auto& child : next->_children) stack.push_back(child.get());
  }
  for (auto& component : components) {
    if (component) Disable(*component);
  }
  for (auto& component : components) {
    if (!component) continue;
    component->_destroyed = true;
    if (component->_created) Call(*component, &Component::OnDestroy, "OnDestroy");
    RemoveFromPhases(*component);
  }
}

void World::DestroyNow(SceneObject& object) {
  // Tells after Finish whether the object still exists, since a callback may already have
  // destroyed it.
  Ref<SceneObject> held(&object);
  Finish(object);
  if (!held) return;
  SceneObject* parent = object._parent;
  auto& siblings = parent != nullptr ? parent->_children : object._scene->_roots;
  auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& item) { return item.get() == &object; });
  if (found == siblings.end()) return;
  // The object leaves its parent's list, or the scene's roots, before it is deleted, so its
  // destructor runs with the list already consistent.
  std::unique_ptr<SceneObject> owned = std::move(*found);
  siblings.erase(found);
  owned.reset();
}

// Ends a scene's objects without the queue. Every root is finished before the roots are freed
// together, so OnDestroy can still reach objects under another root.
void World::DestroyAll(Scene& scene) {
  std::vector<Ref<SceneObject>> roots;
  roots.reserve(scene._roots.size());
  for (auto& root : scene._roots) roots.emplace_back(root.get());
  for (auto& root : roots) {
    if (root) Finish(*root);
  }
  scene._roots.clear();
}

void World::RunDestruction() {
  // Destroying may destroy more (OnDestroy of one object destroys another): go until nothing is left.
  while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
    std::vector<Ref<Component>> components;
    // Anything queued by the callbacks below goes into the emptied member and is handled by the
    // next round of the outer loop.
    components.swap(_destroyComponents);
    for (auto& component : components) {
      if (!component) continue;
      Finish(*component);
      // The callbacks in Finish may have removed the component, and then there is no owner to ask.
      if (!component) continue;
      auto& list = component->_owner->_components;
      auto found =
          std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == component.Get(); });
      if (found != list.end()) {
        std::unique_ptr<Component> owned = std::move(*found);
        list.erase(found);
      }
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(_destroyObjects);
    for (auto& object : objects) {
      if (object) DestroyNow(*object);
    }
  }
}

}  // namespace Engine
