#pragma once
/// World: tells components about their lives in the right order, and runs the per-frame phases.
/// Components take part only in phases whose callbacks they override.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

class World {
 public:
  explicit World(Application& app) : _app(&app) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// A scene or a copied hierarchy enters play: activeness is worked out, then OnCreate and OnEnable in
  /// execution order for the components of active objects.
  void EnterPlay(const std::vector<SceneObject*>& roots);
  /// An object's activeness may have changed; wakes, enables or disables what lies below it.
  void Refresh(SceneObject& object);
  /// A component's enabled flag changed.
  void Refresh(Component& component);
  /// A component added to an object in play.
  void Added(Component& component);

  void QueueDestroy(SceneObject& object);
  void QueueDestroy(Component& component);
  void DestroyNow(SceneObject& object);
  /// Destroys every root of the scene, without waiting.
  void DestroyAll(Scene& scene);

  // The phases of a frame.
  void RunStarts();
  void RunPhysicsStep();
  void RunFrame();
  void RunLateFrame();
  void RunDestruction();
  void Broadcast(const std::function<void(Component&)>& call);

  /// The base class's empty callback has been reached: the type skips this phase from now on.
  void Skip(Component& component, Phase phase);
  /// Components in the frame phase now; for diagnostics and benchmarks.
  std::size_t FrameCount() const;

 private:
  struct Bucket {
    int order;
    std::vector<Component*> items;
  };
  struct PhaseList {
    Phase phase;
    std::vector<Bucket> buckets;
    std::vector<Component*> joining;  // enabled while the phase runs: they join when it ends
    int running = 0;
    bool holes = false;
  };

  void Call(Component& component, void (Component::*callback)(), const char* what);
  void Wake(std::vector<Component*>& components);
  void Enable(Component& component);
  void Disable(Component& component);
  void CollectBelow(SceneObject& object, bool parentActive, std::vector<Component*>& woken,
                    std::vector<Component*>& disabled);
  void AddToPhases(Component& component);
  void AddToPhase(PhaseList& list, Component& component);
  void RemoveFromPhases(Component& component);
  template <typename F>
  void Run(PhaseList& list, F call, const char* what);
  void Compact(PhaseList& list);
  void Finish(SceneObject& object);
  void Finish(Component& component);
  PhaseList& List(Phase phase);

  Application* _app;
  PhaseList _physics{Phase::PhysicsStep, {}};
  PhaseList _frame{Phase::Frame, {}};
  PhaseList _late{Phase::LateFrame, {}};
  std::vector<Ref<Component>> _pendingStart;
  std::vector<Ref<SceneObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
};

}  // namespace Engine
