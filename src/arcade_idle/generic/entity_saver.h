#pragma once
/// EntitySaver<T>: keeps the state of the saveable entity on its own object in the record store under its key,
/// restoring it when the scene starts and writing it at most once a second of game time.
///
/// A concrete saver is one line, `class CheckpointEntitySaver final : public EntitySaver<CheckpointControllerEntity>
/// {};`, registered under its own name; T must be a type the record store can hold (a described struct, or a list
/// of them).
#include <string>
#include <type_traits>
#include <utility>

#include "arcade_idle/generic/saveable_entity.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/records.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Generic {

template <typename T>
class EntitySaver : public Engine::Component {
 public:
  /// Seconds of game time between two writes.
  static constexpr float TimeBetweenSaves = 1.0f;

  /// Describes every concrete saver alike; Self is the saver being registered.
  template <typename Self>
  static void Describe(Engine::Type<Self>& type) {
    static_assert(std::is_base_of_v<EntitySaver, Self>);
    type.Field("key", static_cast<std::string Self::*>(&EntitySaver::key))
        .Action("ProposeKey", static_cast<void (Self::*)()>(&EntitySaver::ProposeKey))
        .Order(-100);
  }

  /// The record's key; authored per saver, and two savers that share one overwrite each other.
  std::string key;

  /// Requests a write: at once when the cool-down is over, otherwise as soon as it is.
  void Save() {
    if (!Usable()) return;
    if (_currentTimer > 0) {
      _saveQueued = true;
      return;
    }
    Write();
  }

  /// Restores the entity from its record, or writes the entity's default when there is none yet.
  void Load() {
    if (!Usable()) return;
    // A record of the wrong shape is logged and set aside by LoadRecord, and then counts as absent.
    auto entity = Engine::LoadRecord<T>(App(), key);
    if (!entity) {
      Save();
      return;
    }
    _saveableEntity->SetEntity(std::move(*entity));
  }

  /// Removes the record when there is one.
  void Delete() {
    if (key.empty()) return;
    if (App().Records().Has(key)) App().Records().Delete(key);
  }

  /// Authoring action: gives an empty key the object's name, "_" and a number from 0 to 99.
  void ProposeKey() {
    if (!key.empty()) return;
    key = GetSceneObject().Name() + "_" + std::to_string(App().GetRandom().Range(0, 100));
  }

 protected:
  void OnCreate() override {
    // Content faults, told once; the saver then does nothing.
    if (key.empty()) Engine::Log::Error("{}: the saver has no key, so nothing is saved or restored", DebugName());
    _saveableEntity = GetSceneObject().template GetComponent<ISaveableEntity<T>>();
    if (!_saveableEntity) {
      Engine::Log::Error("{}: the saver needs the object's {} beside it", DebugName(),
                         Engine::TypeName<ISaveableEntity<T>>());
    }
  }

  void OnEnable() override {
    if (!_saveableEntity) return;
    _saveableEntity->SetOnSave([self = Engine::Ref<EntitySaver>(this)] {
      if (self) self->Save();
    });
  }

  void OnDisable() override {
    // Unloading its scene disables the saver too, before anything of the scene is destroyed.
    WriteQueued();
    if (_saveableEntity) _saveableEntity->SetOnSave({});
  }

  void OnStart() override { Load(); }

  void OnFrame() override {
    _currentTimer -= DeltaTime();
    if (_currentTimer <= 0 && _saveQueued) Save();
  }

  void OnPause(bool paused) override {
    if (paused) WriteQueued();
  }

  void OnQuit() override { WriteQueued(); }

 private:
  bool Usable() const { return !key.empty() && _saveableEntity; }

  /// Writes now, whatever the cool-down, and starts it again.
  void Write() {
    const bool exists = App().Records().Has(key);
    Engine::SaveRecord(App(), key, exists ? _saveableEntity->GetEntity() : _saveableEntity->GetEntityDefault());
    _currentTimer = TimeBetweenSaves;
    _saveQueued = false;
  }

  /// A write that waits in the cool-down is not lost when the saver stops running.
  void WriteQueued() {
    if (_saveQueued && Usable()) Write();
  }

  Engine::Ref<ISaveableEntity<T>> _saveableEntity;
  bool _saveQueued = false;
  /// Seconds of cool-down left; may run below 0.
  float _currentTimer = 0;
};

}  // namespace ArcadeIdle::Generic
