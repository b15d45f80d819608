#pragma once
/// CullingGroupManager: hands out places in one culling group checked against the main camera, so that the
/// scene's objects can learn when they come into view without each making a group.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/culling_group.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Global {

class CullingGroupManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<CullingGroupManager>& type) {
    type.Field("sphereCountAllocation", &CullingGroupManager::sphereCountAllocation);
  }

  /// Spheres by which the array grows; must be above 0.
  int sphereCountAllocation = 1000;

  /// Made when the component is created; nullptr before and after its life.
  Engine::CullingGroup* Group() const { return _group.get(); }
  /// Every place, handed out or not; the group checks the first ones up to the last handed out.
  const std::vector<Engine::BoundingSphere>& Spheres() const { return _spheres; }

  /// The next free index.
  int ReserveSphere();
  /// Throw std::out_of_range for an index beyond the array.
  void SetPositionAndRadius(int index, const Engine::Vector3& position, float radius);
  /// A sphere of radius 0.
  void SetPosition(int index, const Engine::Vector3& position);
  void SetDistanceReferencePoint(const Engine::Vector3& position);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Apply();

  std::unique_ptr<Engine::CullingGroup> _group;
  std::vector<Engine::BoundingSphere> _spheres;
  int _currentIndex = 0;
};

}  // namespace ArcadeIdle::Global
