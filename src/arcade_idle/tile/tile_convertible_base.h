#pragma once
/// TileConvertibleBase: a tile carrying a cluster of growable resources; once the player has cut them all it
/// grows them back after a pause or offers a resource trigger that, once fed, converts the tile for good.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "arcade_idle/tile/resource_cluster.h"
#include "arcade_idle/tile/tile_base.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/type.h"

namespace ArcadeIdle::Resource {
class ResourceGrowable;
}
namespace ArcadeIdle::Trigger {
class ResourceTriggerBase;
}

namespace ArcadeIdle::Tile {

class TileConvertibleBase : public TileBase {
 public:
  enum class TileState { Unconverted = 0, Pending = 1, Converted = 2 };

  struct TileData {
    static void Describe(Engine::Type<TileData>& type) {
      type.Field("tileState", &TileData::tileState).Field("resetTimes", &TileData::resetTimes);
    }

    TileState tileState = TileState::Unconverted;
    int resetTimes = 0;

    bool operator==(const TileData&) const = default;
  };

  static void Describe(Engine::Type<TileConvertibleBase>& type);

  /// Raised when every plant of the tile has completed in one cycle.
  Engine::Event<> onResourceComplete;
  /// Raised when the tile is converted.
  Engine::Event<TileConvertibleBase&> onConvert;

  TileState tileState = TileState::Unconverted;
  /// Seconds of game time from the end of a cycle to the reset.
  float respawnResourceAfter = 1;
  /// Cycles after which the state becomes Pending.
  int respawnTimes = 2;

  TileState GetTileState() const { return tileState; }
  int ResetTimes() const { return _resetTimes; }

  /// Clears the flag, and performs a reset that waited for the player to leave.
  void OnCharacterExit() override;

  TileData GetTileData() const { return {tileState, _resetTimes}; }
  /// Takes the state and shows it at once: full plants, the trigger, or the converted tile.
  void SetTileData(const TileData& tileData);

  /// Authoring action: takes the first trigger and cluster under the tile's parent, even when they are set.
  void ForceValidate();

  /// Hides the plants and offers the trigger.
  void ActivatePendingVisual();

 protected:
  /// Fills the trigger and the cluster that content left empty.
  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;

  virtual void SetupUnconvertedMaterial() {}
  /// Whether a reset offers the trigger instead of growing the plants back.
  virtual bool IsConversionConditionMet() { return true; }
  /// Shows the cluster and grows every plant to full.
  virtual void ActivateResourceVisual(bool withAnimation);
  /// Converts: hides the trigger and the cluster.
  virtual void ActivateGreen();

  /// Scene data may still name it "trigger".
  Engine::Ref<Trigger::ResourceTriggerBase> resourceTrigger;
  Engine::Ref<ResourceCluster> resourcesCluster;
  std::vector<Engine::Ref<Resource::ResourceGrowable>> _resources;
  /// Plants completed in the current cycle.
  int _completedResource = 0;
  /// A reset waits for the player to leave.
  bool _tryResetAfterPlayerExit = false;
  /// Completed cycles.
  int _resetTimes = 0;

 private:
  void ResourceComplete(Resource::ResourceGrowable& resource);
  void TriggerSatisfied();
  void ResetTileResources();
  void FindParts(bool replace);
};

}  // namespace ArcadeIdle::Tile

namespace Engine {
template <>
struct EnumNames<ArcadeIdle::Tile::TileConvertibleBase::TileState> {
  using State = ArcadeIdle::Tile::TileConvertibleBase::TileState;
  static constexpr std::array<std::pair<State, std::string_view>, 3> values{
      {{State::Unconverted, "Unconverted"}, {State::Pending, "Pending"}, {State::Converted, "Converted"}}};
};
}  // namespace Engine
