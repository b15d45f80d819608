// The tile sensor's rays onto the tile layer: the tile ahead follows within a frame, the tile underneath on the
// sensor's period, and a tile hears that the player left it at the next check; a collider on the tile layer that
// carries no tile counts as no tile.
#include "arcade_idle/player/player_tile_sensor.h"

#include <gtest/gtest.h>

#include <string>

#include "arcade_idle/register_types.h"
#include "arcade_idle/tile/tile_base.h"
#include "engine/physics/register_types.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Player::PlayerTileSensor;
using ArcadeIdle::Tile::TileBase;
using Engine::Vector3;

/// Counts the times the player was said to have left it.
class CountingTile : public TileBase {
 public:
  static void Describe(Engine::Type<CountingTile>& type) { type.Base<TileBase>(); }

  int exits = 0;
  void OnCharacterExit() override {
    TileBase::OnCharacterExit();
    ++exits;
  }
};

/// Tiles 2 by 2 with their tops at height 0 along z, and the player standing at the origin, facing +z.
class TileSensorTest : public ::testing::Test {
 protected:
  TileSensorTest() {
    Engine::RegisterPhysicsTypes(harness.App().Types());
    ArcadeIdle::RegisterTypes(harness.App().Types());
    harness.App().Types().Register<CountingTile>("Test.CountingTile");
    first = &Tile("First", 0);
    second = &Tile("Second", 2);
    player = &harness.Object("Player");
    sensor = &player->AddComponent<PlayerTileSensor>();
    harness.Step();
  }

  /// A box on the tile layer centred on z.
  Engine::SceneObject& Ground(const std::string& name, float z) {
    Engine::SceneObject& ground = harness.Object(name);
    ground.SetLayer(TileBase::TileLayer);
    ground.GetTransform().SetPosition({0, -0.5f, z});
    ground.AddComponent<Engine::BoxCollider>().size = {2, 1, 2};
    return ground;
  }
  /// Ground with a counting tile on a child of it.
  CountingTile& Tile(const std::string& name, float z) {
    return harness.Object("Tile", &Ground(name, z)).AddComponent<CountingTile>();
  }
  void MoveTo(float z) { player->GetTransform().SetPosition({0, 0, z}); }
  std::string Name(const Engine::Ref<TileBase>& tile) const {
    return tile ? tile->GetSceneObject().Parent()->Name() : "none";
  }

  Testing::Harness harness;
  CountingTile* first = nullptr;
  CountingTile* second = nullptr;
  Engine::SceneObject* player = nullptr;
  PlayerTileSensor* sensor = nullptr;
};

TEST_F(TileSensorTest, WalkingAcrossAndOffTheTiles) {
  EXPECT_EQ(Name(sensor->ActiveTile()), "First");
  EXPECT_EQ(Name(sensor->IncomingTile()), "First");
  EXPECT_TRUE(first->PlayerOnTile());

  // The ray ahead meets the ground half a unit in front of the player.
  MoveTo(1.8f);
  harness.Step();
  EXPECT_EQ(Name(sensor->IncomingTile()), "Second");
  harness.StepSeconds(0.3f);
  EXPECT_EQ(Name(sensor->ActiveTile()), "Second");
  EXPECT_EQ(Name(sensor->LastTile()), "First");
  EXPECT_EQ(first->exits, 1);
  EXPECT_FALSE(first->PlayerOnTile());
  EXPECT_TRUE(second->PlayerOnTile());

  MoveTo(2.7f);
  harness.Step();
  EXPECT_FALSE(sensor->HasIncomingTile());
  EXPECT_TRUE(sensor->IsOnTile());

  MoveTo(4);
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(sensor->IsOnTile());
  EXPECT_EQ(Name(sensor->LastTile()), "Second");
  EXPECT_EQ(second->exits, 1);
  EXPECT_FALSE(second->PlayerOnTile());
  harness.StepSeconds(1);
  EXPECT_EQ(second->exits, 1);
}

TEST_F(TileSensorTest, StandingStillNeverLeavesTheTile) {
  harness.StepSeconds(3);
  EXPECT_EQ(first->exits, 0);
  EXPECT_TRUE(first->PlayerOnTile());
  EXPECT_EQ(Name(sensor->ActiveTile()), "First");
}

TEST_F(TileSensorTest, AColliderOnTheTileLayerWithoutATileIsNoTile) {
  Ground("Bare", 6);
  harness.Step();
  MoveTo(6);
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(sensor->IsOnTile());
  EXPECT_FALSE(sensor->HasIncomingTile());
  EXPECT_EQ(first->exits, 1);
  harness.ExpectNoErrors();
}

}  // namespace
