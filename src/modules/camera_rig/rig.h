#pragma once
/// Rig: the service that knows the enabled virtual cameras and the brains, and in the frame's camera-rig stage
/// updates every virtual camera and then every brain.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class Application;
}

namespace CameraRig {

class CameraBrain;
class VirtualCamera;

class Rig final : public Engine::Object {
 public:
  explicit Rig(Engine::Application& app);

  /// The enabled virtual camera of the highest priority; of equal ones, the one enabled last. nullptr for none.
  VirtualCamera* Live() const;

  std::string DebugName() const override { return "CameraRig"; }

 private:
  friend class CameraBrain;
  friend class VirtualCamera;

  void Add(VirtualCamera& camera);
  void Remove(const VirtualCamera& camera);
  void Add(CameraBrain& brain);
  void Remove(const CameraBrain& brain);
  void Run();

  struct Entry {
    Engine::Ref<VirtualCamera> camera;
    std::uint64_t enabled;  ///< When it was enabled, counted in enables.
  };

  Engine::Application* _app;
  std::vector<Entry> _cameras;
  std::vector<Engine::Ref<CameraBrain>> _brains;
  std::uint64_t _enables = 0;
  // Taken at the start of each stage, so that cameras and brains may come and go meanwhile.
  std::vector<Engine::Ref<VirtualCamera>> _updating;
  std::vector<Engine::Ref<CameraBrain>> _applying;
};

}  // namespace CameraRig
