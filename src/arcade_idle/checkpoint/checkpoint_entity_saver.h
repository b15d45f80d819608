#pragma once
/// CheckpointEntitySaver: keeps the flags of the objective chain on its object in the record store.
#include "arcade_idle/checkpoint/checkpoint_controller_entity.h"
#include "arcade_idle/generic/entity_saver.h"

namespace ArcadeIdle::Checkpoint {

class CheckpointEntitySaver final : public Generic::EntitySaver<CheckpointControllerEntity> {};

}  // namespace ArcadeIdle::Checkpoint
