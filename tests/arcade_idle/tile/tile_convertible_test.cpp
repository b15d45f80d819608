// Convertible tiles: when every plant of the tile's cluster has completed, the tile offers its conversion trigger
// after a pause, once the player is off it; feeding the trigger converts the tile; a restored state shows at once.
#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/player/player_tile_sensor.h"
#include "arcade_idle/tile/resource_cluster.h"
#include "arcade_idle/tile/tile_convertible_base.h"
#include "arcade_idle/trigger/resource_trigger_base.h"
#include "tests/arcade_idle/resource/growable_fixture.h"

namespace GrowableTesting {
namespace {

using ArcadeIdle::Tile::TileConvertibleBase;
using State = TileConvertibleBase::TileState;

/// A piece of land at the origin: its cluster of three plants, its hidden trigger asking for 2 wood, and the tile on
/// the tile layer, which finds both under their common parent; the player stands 10 units away.
class TileTest : public GrowableTest {
 protected:
  TileTest() {
    Engine::SceneObject& land = level->CreateObject("Land");
    Engine::SceneObject& clusterObject = level->CreateObject("Cluster", &land);
    clusterObject.AddComponent<ArcadeIdle::Tile::ResourceCluster>();
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      plants.push_back(App()
                           .Instantiate(App().GetAssets().Load<Engine::Template>("templates/plant")->Root(), {x, 0, 0},
                                        Engine::Quaternion(1, 0, 0, 0), &clusterObject)
                           .GetComponent<ResourceGrowable>());
    }
    cluster = &clusterObject;
    Engine::SceneObject& triggerObject = level->CreateObject("Trigger", &land);
    triggerObject.SetActive(false);
    trigger = &triggerObject.AddComponent<ArcadeIdle::Trigger::ResourceTriggerBase>();
    trigger->requiredResource = wood;
    trigger->requiredAmount = 2;

    Engine::SceneObject& tileObject = level->CreateObject("Tile", &land);
    tileObject.SetLayer(ArcadeIdle::Tile::TileBase::TileLayer);
    tileObject.GetTransform().SetPosition({0, -0.5f, 0});
    tileObject.AddComponent<Engine::BoxCollider>().size = {4, 1, 4};
    tileObject.SetActive(false);
    tile = &tileObject.AddComponent<TileConvertibleBase>();
    tileObject.SetActive(true);
    tile->onResourceComplete.Add(tileObject, [this] { ++cycles; });
    tile->onConvert.Add(tileObject, [this](TileConvertibleBase& converted) { converts.push_back(&converted); });

    Player().AddComponent<ArcadeIdle::Player::PlayerTileSensor>();
    MoveTo({10, 0, 0});
    harness.Step();
  }

  void CutAll() {
    for (ResourceGrowable* plant : plants) plant->Interact(4);
  }
  bool Offered() const { return trigger->GetSceneObject().ActiveSelf() && !cluster->ActiveSelf(); }

  std::vector<ResourceGrowable*> plants;
  Engine::SceneObject* cluster = nullptr;
  ArcadeIdle::Trigger::ResourceTriggerBase* trigger = nullptr;
  TileConvertibleBase* tile = nullptr;
  int cycles = 0;
  std::vector<TileConvertibleBase*> converts;
};

TEST_F(TileTest, TheLastPlantEndsTheCycleAndTheTriggerIsOfferedAPauseLater) {
  plants[0]->Interact(4);
  plants[1]->Interact(4);
  EXPECT_EQ(cycles, 0);
  plants[2]->Interact(4);
  EXPECT_EQ(cycles, 1);
  EXPECT_EQ(tile->ResetTimes(), 1);
  // The state counts Pending from the second cycle on, while every reset offers the trigger.
  EXPECT_EQ(tile->GetTileState(), State::Unconverted);

  harness.StepSeconds(0.9f);
  EXPECT_FALSE(Offered());
  harness.StepSeconds(0.2f);
  EXPECT_TRUE(Offered());

  tile->SetTileData({State::Unconverted, 1});
  harness.Step();
  EXPECT_FALSE(Offered());
  CutAll();
  EXPECT_EQ(cycles, 2);
  EXPECT_EQ(tile->GetTileState(), State::Pending);
}

TEST_F(TileTest, TheTriggerWaitsForThePlayerToLeaveTheTile) {
  MoveTo({0, 0, 0});
  harness.StepSeconds(0.4f);
  ASSERT_TRUE(tile->PlayerOnTile());
  CutAll();
  harness.StepSeconds(2);
  EXPECT_FALSE(Offered());

  MoveTo({10, 0, 0});
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(tile->PlayerOnTile());
  EXPECT_TRUE(Offered());
}

TEST_F(TileTest, FeedingTheTriggerConvertsTheTileOnce) {
  CutAll();
  harness.StepSeconds(1.1f);
  ASSERT_TRUE(Offered());
  harness.Step();
  trigger->ReceiveResource(*wood, 2);
  harness.Step();
  EXPECT_EQ(converts, std::vector<TileConvertibleBase*>{tile});
  EXPECT_EQ(tile->GetTileState(), State::Converted);
  EXPECT_FALSE(trigger->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(cluster->ActiveSelf());
}

TEST_F(TileTest, ARestoredStateShowsAtOnce) {
  tile->SetTileData({State::Converted, 3});
  EXPECT_EQ(tile->GetTileData(), (TileConvertibleBase::TileData{State::Converted, 3}));
  EXPECT_FALSE(trigger->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(cluster->ActiveSelf());
  EXPECT_TRUE(converts.empty());

  plants[0]->Interact(1);
  tile->SetTileData({State::Pending, 2});
  EXPECT_TRUE(Offered());

  tile->SetTileData({State::Unconverted, 0});
  harness.Step();
  EXPECT_TRUE(cluster->ActiveSelf());
  for (ResourceGrowable* plant : plants) {
    EXPECT_EQ(plant->GetGrowth(), 1);
    EXPECT_EQ(Visual(*plant), "tree");
    for (Engine::SceneObject* child : plant->GetSceneObject().Children()) {
      if (!child->IsDestroying()) {
        EXPECT_EQ(child->GetTransform().LocalPosition().y, 0);
      }
    }
  }
}

}  // namespace
}  // namespace GrowableTesting
