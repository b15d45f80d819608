#pragma once
/// CullingGroup: bounding spheres that a camera's view is checked against every frame, also headless, so that code
/// can act on what comes into view or leaves it, and on how far things are from a reference point.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Application;
class Camera;

struct BoundingSphere {
  Vector3 position{0, 0, 0};
  float radius = 0;
};

/// One sphere's change, from the check of one frame.
struct CullingGroupEvent {
  int index = 0;
  bool isVisible = false;
  bool wasVisible = false;
  int currentDistance = 0;  ///< The band it is in: 0 nearer than the first distance, and so on.
  int previousDistance = 0;
};

/// Owned by whoever made it; it stops being checked when destroyed.
class CullingGroup final : public Object {
 public:
  explicit CullingGroup(Application& app);
  ~CullingGroup() override;

  void SetTargetCamera(Camera* camera) { _camera = Ref<Camera>(camera); }
  Camera* TargetCamera() const { return _camera.Get(); }
  /// The spheres checked are the first count of spheres; both are copied.
  void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
  void SetBoundingSphereCount(int count);
  int BoundingSphereCount() const { return _count; }
  void SetDistanceReferencePoint(const Vector3& point) { _reference = point; }
  /// Band edges, in world units from the reference point, nearest first.
  void SetBoundingDistances(std::vector<float> distances) { _distances = std::move(distances); }

  bool IsVisible(int index) const;
  int GetDistance(int index) const;

  /// Raised once for each sphere whose visibility or band changed in this frame's check, in index order.
  Event<const CullingGroupEvent&> onStateChanged;

  /// The frame's check; the renderer runs it in Stage::Draw.
  void Evaluate();

 private:
  struct State {
    bool visible = false;
    int distance = 0;
    bool known = false;
  };

  Application* _app;
  Ref<Camera> _camera;
  std::vector<BoundingSphere> _spheres;
  int _count = 0;
  Vector3 _reference{0, 0, 0};
  std::vector<float> _distances;
  std::vector<State> _states;
};

}  // namespace Engine
