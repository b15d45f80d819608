#pragma once
/// CheckpointController: keeps exactly one checkpoint of its chain active, the highest-priority incomplete one
/// whose preconditions are met, presents it, advances when it completes and asks its saver to store the flags.
#include <functional>
#include <string_view>
#include <vector>

#include "arcade_idle/checkpoint/checkpoint.h"
#include "arcade_idle/checkpoint/checkpoint_controller_entity.h"
#include "arcade_idle/generic/saveable_entity.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::Checkpoint {

class CheckpointController : public Engine::Component, public Generic::ISaveableEntity<CheckpointControllerEntity> {
 public:
  static void Describe(Engine::Type<CheckpointController>& type);

  /// Enables Log.
  bool logsEnabled = false;
  /// The chain, each checkpoint once.
  std::vector<Engine::Ref<Checkpoint>> checkpoints;

  const std::vector<Engine::Ref<Checkpoint>>& Checkpoints() const { return checkpoints; }
  /// The candidates of the last evaluation, highest priority first.
  const std::vector<Engine::Ref<Checkpoint>>& ActiveCheckpoints() const { return _activeCheckpoints; }
  /// Empty until the first evaluation that finds a candidate; the last one completed stays here at the end.
  const Engine::Ref<Checkpoint>& ActiveCheckpoint() const { return _activeCheckpoint; }

  const std::function<void()>& OnSave() const override { return _onSave; }
  void SetOnSave(std::function<void()> onSave) override { _onSave = std::move(onSave); }
  /// Restores the flags by position (a shorter record leaves the rest as they are), then re-evaluates.
  void SetEntity(CheckpointControllerEntity entity) override;
  CheckpointControllerEntity GetEntity() override;
  CheckpointControllerEntity GetEntityDefault() override { return GetEntity(); }

  /// Makes the best candidate active, presenting it unless it was presented before (or it asks to be presented
  /// until complete), then requests a save. Without a candidate the active checkpoint stays.
  virtual void TryPresentNext();
  void PresentCheckpoint(Checkpoint& checkpoint);
  /// The active checkpoint's completion advances the chain; any completion requests a save.
  void OnCheckpointComplete(Checkpoint& checkpoint);
  /// Nothing in the framework calls it.
  void CompleteActiveCheckpoint();
  /// To the info log, when logsEnabled.
  void Log(std::string_view content) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void RequestSave() const;

  std::vector<Engine::Ref<Checkpoint>> _activeCheckpoints;
  Engine::Ref<Checkpoint> _activeCheckpoint;
  std::function<void()> _onSave;
};

}  // namespace ArcadeIdle::Checkpoint
