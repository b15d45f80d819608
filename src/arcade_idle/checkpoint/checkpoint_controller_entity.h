#pragma once
/// CheckpointControllerEntity: the stored state of an objective chain, one CheckpointEntity per checkpoint of the
/// controller, in the controller's order.
#include <string>
#include <vector>

#include "engine/scene/type.h"

namespace ArcadeIdle::Checkpoint {

struct CheckpointEntity {
  static void Describe(Engine::Type<CheckpointEntity>& type) {
    type.Field("name", &CheckpointEntity::name)
        .Field("preconditionsMet", &CheckpointEntity::preconditionsMet)
        .Field("presented", &CheckpointEntity::presented)
        .Field("completed", &CheckpointEntity::completed);
  }

  /// The checkpoint's asset name; written for readers of the record, never read back.
  std::string name;
  bool preconditionsMet = false;
  bool presented = false;
  bool completed = false;

  bool operator==(const CheckpointEntity&) const = default;
};

struct CheckpointControllerEntity {
  static void Describe(Engine::Type<CheckpointControllerEntity>& type) {
    type.Field("checkpoints", &CheckpointControllerEntity::checkpoints);
  }

  std::vector<CheckpointEntity> checkpoints;

  bool operator==(const CheckpointControllerEntity&) const = default;
};

}  // namespace ArcadeIdle::Checkpoint
