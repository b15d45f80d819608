#pragma once
/// ResourceGrowable: a plant in the world that the player cuts: each hit lowers its growth, pays one unit of its
/// resource into the player's storage and shows the visual of its plant data that matches the growth left.
#include "arcade_idle/resource/resource_base.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Ostwick::Sounds {
class SoundManager;
}
namespace UI::Floating {
class FloatingImageTextSpawner;
}
namespace Injection {
class SignalBus;
}
namespace ArcadeIdle::Player {
class PlayerStorage;
}

namespace ArcadeIdle::Resource {

class PlantResourceData;

class ResourceGrowable : public ResourceBase {
 public:
  static void Describe(Engine::Type<ResourceGrowable>& type);

  /// Seconds between two accepted hits.
  static constexpr float HitPause = 0.5f;

  /// Raised each time the growth is used up, with this plant.
  Engine::Event<ResourceGrowable&> OnResourceComplete;

  /// World units a cut plant takes on a carry stack.
  float MeshHeight() const { return meshHeight; }
  /// Nothing sets it.
  bool Occupied() const { return _occupied; }

  /// Clamps growth to [0, 1] and replaces the visual by the plant data's one for it; with animation the new
  /// visual rises from 2 units below over 0.5 seconds.
  virtual void SetGrowth(float growth, bool withAnimation);
  /// One hit, ignored while the pause after the previous one lasts. It does not test the growth: a hit on a spent
  /// plant raises its completion again and still pays a unit.
  virtual void Interact(float force);
  /// In [0, 1].
  virtual float GetGrowth() const { return _currentGrowth; }
  virtual bool HasRemaining() const { return _currentGrowth > 0; }

 protected:
  void OnStart() override;

  virtual void GrowBy(float factor);
  /// Completes the plant once the growth is at most 0.01.
  virtual void ReduceBy(float factor);
  virtual void ResourceComplete();
  /// The floating number, the cut sound, the shake and the unit flown to the player.
  virtual void InteractVisual(float unitsGained);

  /// The plant's resource data, which content must make a PlantResourceData.
  PlantResourceData& GetPlantResourceData() const;
  float CurrentGrowth() const { return _currentGrowth; }

  float meshHeight = 0.5f;
  /// Which visual set of the plant data this plant shows.
  int variation = 0;
  bool _occupied = false;

 private:
  float _currentGrowth = 0;
  bool _canHit = true;

  Engine::Ref<Player::PlayerStorage> _playerStorage;
  Engine::Ref<Injection::SignalBus> _signalBus;
  Engine::Ref<UI::Floating::FloatingImageTextSpawner> _floatingImageText;
  Engine::Ref<Ostwick::Sounds::SoundManager> _soundManager;
};

}  // namespace ArcadeIdle::Resource
