/*
 * Keeps the array of spheres and the number of places handed out, and passes both to the culling
 * group whenever a sphere is set. Reserving a place does not reach the group by itself; the next
 * SetPositionAndRadius does that. Positions and the reference point can be set only between
 * OnCreate and OnDestroy, while the group exists.
 */
#include "arcade_idle/services/culling_group_manager.h"

#include <algorithm>
#include <cstddef>

#include "engine/graphics/camera.h"
#include "engine/scene/application.h"

namespace ArcadeIdle::Global {

void CullingGroupManager::OnCreate() {
  _group = std::make_unique<Engine::CullingGroup>(App());
  _group->SetTargetCamera(Engine::Camera::Main(App()));
  _spheres.resize(static_cast<std::size_t>(std::max(sphereCountAllocation, 0)));
}

void CullingGroupManager::OnDestroy() { _group.reset(); }

int CullingGroupManager::ReserveSphere() {
  const int index = _currentIndex++;
  // Apply will pass index + 2 as the count, so the array grows before the count can exceed it:
  // with 1000 places, index 998 already makes it 2000.
  if (static_cast<std::size_t>(index) + 2 >= _spheres.size())
    _spheres.resize(_spheres.size() + static_cast<std::size_t>(std::max(sphereCountAllocation, 0)));
  return index;
}

void CullingGroupManager::SetPositionAndRadius(int index, const Engine::Vector3& position, float radius) {
  _spheres.at(static_cast<std::size_t>(index)) = {position, radius};
  Apply();
}

void CullingGroupManager::SetPosition(int index, const Engine::Vector3& position) {
  SetPositionAndRadius(index, position, 0);
}

void CullingGroupManager::SetDistanceReferencePoint(const Engine::Vector3& position) {
  _group->SetDistanceReferencePoint(position);
}

void CullingGroupManager::Apply() {
  _group->SetBoundingSpheres(_spheres);
  _group->SetBoundingSphereCount(_currentIndex + 1);
}

}  // namespace ArcadeIdle::Global
