/*
 * Tests the first _count spheres against the camera's frustum and the distance bands, keeps each
 * result by index, and raises an event where it differs from the last check. The getters answer
 * from that last check, not from the spheres as they are now.
 */
#include "engine/graphics/culling_group.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"

namespace Engine {

CullingGroup::CullingGroup(Application& app) : _app(&app) { app.Service<Renderer>().Add(*this); }

CullingGroup::~CullingGroup() {
  if (Renderer* renderer = _app->FindService<Renderer>()) renderer->Remove(*this);
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
  _spheres = std::move(spheres);
  // A shorter list lowers the count but a longer one does not raise it, so a new group checks
  // nothing until SetBoundingSphereCount is called.
  _count = std::min(_count, static_cast<int>(_spheres.size()));
}

void CullingGroup::SetBoundingSphereCount(int count) {
  _count = std::clamp(count, 0, static_cast<int>(_spheres.size()));
}

bool CullingGroup::IsVisible(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _states.size() &&
         _states[static_cast<std::size_t>(index)].visible;
}

int CullingGroup::GetDistance(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _states.size()
             ? _states[static_cast<std::size_t>(index)].distance
             : 0;
}

void CullingGroup::Evaluate() {
  const Camera* camera = _camera.Get();
  const bool seeing = camera != nullptr && camera->IsActiveAndEnabled();
  const Frustum frustum = seeing ? Frustum::FromMatrix(camera->WorldToClip()) : Frustum{};
  // Shrinking drops the states past the count; a sphere that comes back later starts as never
  // checked.
  _states.resize(static_cast<std::size_t>(_count));
  std::vector<CullingGroupEvent> changes;
  for (int i = 0; i < _count; ++i) {
    const BoundingSphere& sphere = _spheres[static_cast<std::size_t>(i)];
    State& state = _states[static_cast<std::size_t>(i)];
    const bool visible = seeing && frustum.Intersects(sphere.position, sphere.radius);
    const float distance = Math::Distance(sphere.position, _reference) - sphere.radius;
    // The distance runs to the sphere's near surface. With edges 10 and 20, exactly 10 is in band
    // 1 and 25 in band 2, past the last edge.
    int band = 0;
    while (band < static_cast<int>(_distances.size()) && distance >= _distances[static_cast<std::size_t>(band)]) ++band;
    // The first check reports what is visible; what starts out of view and in the first band is no change.
    const bool changed = state.known ? (visible != state.visible || band != state.distance) : (visible || band != 0);
    if (changed) changes.push_back(CullingGroupEvent{i, visible, state.visible, band, state.distance});
    state = State{visible, band, true};
  }
  // Raised after the loop, so handlers find every state up to date and can replace the spheres
  // without upsetting the iteration.
  for (const auto& change : changes) onStateChanged.Raise(change);
}

}  // namespace Engine
