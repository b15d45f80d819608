/*
 * Keeps the enabled cameras and brains in two lists and updates them in two passes a frame,
 * cameras first, so that the brains run after this frame's camera states are worked out. Each pass
 * walks a copy of its list, since an update may enable or disable components and so change the
 * list itself. An exception ends only the update of the camera or brain that threw it.
 */
#include "modules/camera_rig/rig.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "modules/camera_rig/camera_brain.h"
#include "modules/camera_rig/virtual_camera.h"

namespace CameraRig {

Rig::Rig(Engine::Application& app) : _app(&app) {
  app.AtStage(Engine::Stage::CameraRig, *this, [this] { Run(); });
}

void Rig::Add(VirtualCamera& camera) {
  // Removing first keeps one entry per camera, and the fresh, higher number puts a camera enabled
  // again ahead of others of its priority.
  Remove(camera);
  _cameras.push_back(Entry{Engine::Ref<VirtualCamera>(camera), ++_enables});
}

void Rig::Remove(const VirtualCamera& camera) {
  // Entries whose camera is gone are swept out along with the one asked for.
  std::erase_if(_cameras, [&](const Entry& entry) { return !entry.camera || entry.camera.Get() == &camera; });
}

void Rig::Add(CameraBrain& brain) {
  Remove(brain);
  _brains.emplace_back(brain);
}

void Rig::Remove(const CameraBrain& brain) {
  std::erase_if(_brains, [&](const auto& entry) { return !entry || entry.Get() == &brain; });
}

VirtualCamera* Rig::Live() const {
  const Entry* best = nullptr;
  for (const Entry& entry : _cameras) {
    const VirtualCamera* camera = entry.camera.Get();
    if (camera == nullptr) continue;
    // With priorities 10, 20, 20 enabled as numbers 3, 1, 2, the last wins: it ties on priority
    // and 2 > 1.
    if (best == nullptr || camera->priority > best->camera->priority ||
        (camera->priority == best->camera->priority && entry.enabled > best->enabled)) {
      best = &entry;
    }
  }
  return best != nullptr ? best->camera.Get() : nullptr;
}

void Rig::Run() {
  const float seconds = _app->GetTime().DeltaTime();
  _updating.clear();
  for (const Entry& entry : _cameras) _updating.push_back(entry.camera);
  for (const auto& camera : _updating) {
    // Tested at its turn, not when copied, as an earlier update may have disabled or destroyed it.
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    try {
      camera->UpdateState(seconds);
    } catch (const std::exception& error) {
      Engine::Log::Exception("{}: {}", camera->DebugName(), error.what());
    }
  }
  _applying = _brains;
  for (const auto& brain : _applying) {
    if (!brain || !brain->IsActiveAndEnabled()) continue;
    try {
      brain->Update(*this, seconds);
    } catch (const std::exception& error) {
      Engine::Log::Exception("{}: {}", brain->DebugName(), error.what());
    }
  }
  _updating.clear();
  _applying.clear();
}

}  // namespace CameraRig
