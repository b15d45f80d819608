// Land blocks bought through their sinks in a real level: hidden and locked until the sink is satisfied, then
// shown once, rising into place; restored or authored unlocks show at once without announcement. The manager
// lists and restores the blocks and triggers below its parent, and a path block opens its waypoint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade_idle/land/land_block.h"
#include "arcade_idle/land/land_block_path.h"
#include "arcade_idle/land/land_item.h"
#include "arcade_idle/land/land_manager.h"
#include "arcade_idle/pathfinding/node.h"
#include "arcade_idle/pathfinding/pathfinding.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ArcadeIdle::Land::LandBlock;
using ArcadeIdle::Land::LandEntity;
using ArcadeIdle::Land::LandItem;
using ArcadeIdle::Land::LandManager;
using ArcadeIdle::Trigger::ResourceTriggerSink;
using ArcadeIdle::Trigger::TriggerEntity;
using Engine::Vector3;

// Builds sinks and land blocks under one parent object and checks how they change each other. A
// delivery that meets a sink's requirement unlocks its block, which shows the block, hides the
// sink and announces the unlock; a manager can bring about the same by command or from a restored
// list. The tests tell these ways apart by the unlocked counter and by the block's local height,
// since a fresh unlock rises and a restored one is in place at once. Helpers configure objects
// while they are inactive, so components start with their fields set.
class LandTest : public TriggerTesting::ResourceTriggerTest {
 protected:
  /// A sink below lands asking for required wood.
  ResourceTriggerSink& Sink(float required) {
    Engine::SceneObject& object = Inactive("Sink", {0, 0, 4}, lands);
    object.AddComponent<Engine::BoxCollider>().isTrigger = true;
    AddFillerView(object);
    auto& sink = object.AddComponent<ResourceTriggerSink>();
    sink.requiredResource = wood.get();
    sink.requiredAmount = required;
    // Activated last, after the collider, the filler view and the requirement are in place.
    object.SetActive(true);
    return sink;
  }
  /// A block of type T below parent at local position, bought through sink (none when null), counting its
  /// announcements in unlocked.
  template <typename T = LandBlock>
  T& Block(ResourceTriggerSink* sink, const Vector3& position = {2, 1, 5}, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = Inactive("Block", position, parent != nullptr ? parent : lands);
    T& block = object.AddComponent<T>();
    // Set while the object is inactive, so the block knows its sink when it starts and can hide
    // itself.
    block.trigger = sink;
    // Checks that the announcement carries the block it came from, and adds to one counter shared
    // by all blocks of the test.
    block.onLandBlockUnlocked.Add([this, &block](LandBlock& from) {
      EXPECT_EQ(&from, &block);
      ++unlocked;
    });
    object.SetActive(true);
    return block;
  }
  float LocalY(const LandBlock& block) const { return block.GetTransform().LocalPosition().y; }

  // Uses the base fixture's level, which is ready because base classes are constructed before the
  // members of this one.
  Engine::SceneObject* lands = &level->CreateObject("Lands");
  int unlocked = 0;
};

TEST_F(LandTest, SatisfyingTheSinkShowsTheBlockOnceRisingIntoPlace) {
  ResourceTriggerSink& sink = Sink(3);
  LandBlock& block = Block(&sink);
  // A child of the block, added before the first step, so it has to find its parent block although
  // that block hides itself.
  LandItem& item = level->CreateObject("Crate", &block.GetSceneObject()).AddComponent<LandItem>();
  harness.Step();
  EXPECT_FALSE(block.GetSceneObject().ActiveSelf()) << "a locked block is hidden";
  EXPECT_EQ(item.LandParent().Get(), &block);
  EXPECT_TRUE(item.IsLocked());

  // Exactly the required amount, so the unlock happens inside this call and the checks below need
  // no frame.
  sink.ReceiveResource(*wood, 3);
  EXPECT_TRUE(block.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(sink.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(block.Locked());
  EXPECT_FALSE(item.IsLocked());
  EXPECT_EQ(unlocked, 1);
  // The rise starts 3 below the authored height of 1, so the block is first seen at -2.
  EXPECT_FLOAT_EQ(LocalY(block), 1 - 3);

  // Midway the block must have left -2 and not yet reached 1. The next 0.3 s makes 0.55 s in all,
  // by when it has to rest exactly at its authored height.
  harness.StepSeconds(0.25f);
  EXPECT_GT(LocalY(block), -2 + 0.1f);
  EXPECT_LT(LocalY(block), 1 - 0.1f);
  harness.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(LocalY(block), 1);
  EXPECT_EQ(block.GetTransform().LocalPosition().x, 2);
  // Still one: neither the rise nor its end announces the unlock again.
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(block.GetEntity(), LandEntity{false});
  harness.ExpectNoErrors();
}

TEST_F(LandTest, ARestoredUnlockShowsTheBlockInPlaceAtOnceAndLockedEntriesChangeNothing) {
  ResourceTriggerSink& sink = Sink(3);
  LandBlock& stays = Block(&sink, {0, 0, 0});
  ResourceTriggerSink& otherSink = Sink(3);
  LandBlock& opens = Block(&otherSink, {4, 1, 0});
  auto& gathering = Inactive("Manager").AddComponent<LandManager>();
  // Given before the manager is activated, since it gathers the blocks below this parent when it
  // starts.
  gathering.landObjectsParent = *lands;
  gathering.GetSceneObject().SetActive(true);
  harness.Step();
  ASSERT_EQ(gathering.Lands().size(), 2u);

  // Entries beyond the lands are ignored.
  gathering.SetEntity(std::vector<LandEntity>{{true}, {false}, {false}});
  // The first entry, {true}, means locked and leaves this block and its sink as they were; the
  // second, {false}, opens the other one.
  EXPECT_FALSE(stays.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(stays.Locked());
  EXPECT_TRUE(sink.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(opens.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(otherSink.GetSceneObject().ActiveSelf());
  // At its authored height straight away. The frames that follow confirm that no rise was started
  // later.
  EXPECT_FLOAT_EQ(LocalY(opens), 1);
  harness.Step(3);
  EXPECT_FLOAT_EQ(LocalY(opens), 1);
  // A restore is not a purchase, so listeners hear nothing.
  EXPECT_EQ(unlocked, 0);
  EXPECT_EQ(gathering.GetEntity(), (std::vector<LandEntity>{{true}, {false}}));
  harness.ExpectNoErrors();
}

TEST_F(LandTest, TheManagerUnlocksOnlyItsOwnBlocksAndDefaultsToTheAuthoredState) {
  ResourceTriggerSink& sink = Sink(3);
  LandBlock& locked = Block(&sink);
  ResourceTriggerSink& authoredSink = Sink(4);
  Engine::SceneObject& authoredObject = Inactive("Authored", {0, 2, 0}, lands);
  LandBlock& authored = authoredObject.AddComponent<LandBlock>();
  authored.trigger = &authoredSink;
  // Authored as unlocked, before activation, to give the default list a second kind of entry.
  authored._locked = false;
  authoredObject.SetActive(true);
  Engine::SceneObject& elsewhere = level->CreateObject("Elsewhere");
  // Has no sink and sits outside the manager's parent, so the manager does not list it.
  LandBlock& outside = Block(nullptr, {0, 0, 0}, &elsewhere);

  auto& manager = Inactive("Manager").AddComponent<LandManager>();
  manager.landObjectsParent = *lands;
  manager.GetSceneObject().SetActive(true);
  harness.Step();

  // A block that is not in the manager's list is left locked and hidden, and nothing is announced.
  manager.UnlockLand(outside);
  EXPECT_TRUE(outside.Locked());
  EXPECT_FALSE(outside.GetSceneObject().ActiveSelf());
  EXPECT_EQ(unlocked, 0);

  EXPECT_TRUE(authoredSink.GetSceneObject().ActiveSelf()) << "until the default state is applied";
  // More than a read: asking for the default also applies it, which is why the sink is active
  // before this line and hidden after it. The block stays at its authored height of 2, without a
  // rise.
  EXPECT_EQ(manager.GetEntityDefault(), (std::vector<LandEntity>{{true}, {false}}));
  EXPECT_FALSE(authoredSink.GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(LocalY(authored), 2);

  // Unlocking by command behaves like a purchase: one announcement, and a rise from 3 below.
  manager.UnlockLand(locked);
  EXPECT_EQ(unlocked, 1);
  EXPECT_FALSE(locked.Locked());
  EXPECT_FLOAT_EQ(LocalY(locked), 1 - 3) << "a first unlock rises";
  harness.ExpectNoErrors();
}

TEST_F(LandTest, TheManagerListsAndRestoresItsTriggersInOrder) {
  // The two requirements differ, so entries given to the wrong trigger would show in the amounts.
  ResourceTriggerSink& first = Sink(5);
  ResourceTriggerSink& second = Sink(8);
  auto& manager = Inactive("Manager").AddComponent<LandManager>();
  manager.landObjectsParent = *lands;
  manager.GetSceneObject().SetActive(true);
  harness.Step();

  first.ReceiveResource(*wood, 2);
  // Entries count what has been delivered, not what is left: 2 of the 5 for the first sink.
  EXPECT_EQ(manager.GetTriggerEntity(), (std::vector<TriggerEntity>{{2}, {0}}));
  // Entries beyond the triggers are ignored.
  manager.SetEntity(std::vector<TriggerEntity>{{1}, {6}, {3}});
  // 5 - 1. The restored amount replaces the 2 delivered earlier; adding to it would leave 2.
  EXPECT_EQ(first.CurrentRequiredAmount(), 4);
  EXPECT_EQ(second.CurrentRequiredAmount(), 2);
  // Asking for the default also resets the sinks, as the next two lines show: the full 5 and 8 are
  // required again.
  EXPECT_EQ(manager.GetTriggerEntityDefault(), (std::vector<TriggerEntity>{{0}, {0}}));
  EXPECT_EQ(first.CurrentRequiredAmount(), 5);
  EXPECT_EQ(second.CurrentRequiredAmount(), 8);
  harness.ExpectNoErrors();
}

TEST_F(LandTest, APathBlockOpensItsWaypointWhenUnlocked) {
  Engine::SceneObject& graph = level->CreateObject("Graph");
  // Makes a walkable waypoint below the graph object; the return type is spelled out so the lambda
  // gives a reference and not a copy.
  auto node = [&](const char* name, const Vector3& position) -> ArcadeIdle::Pathfinding::Node& {
    Engine::SceneObject& object = level->CreateObject(name, &graph);
    object.GetTransform().SetPosition(position);
    auto& added = object.AddComponent<ArcadeIdle::Pathfinding::Node>();
    added.walkable = true;
    return added;
  };
  auto& from = node("From", {0, 0, 0});
  auto& gate = node("Gate", {5, 0, 0});
  auto& to = node("To", {10, 0, 0});
  // The gate is the one link between the two ends, so closing it leaves no route at all.
  gate.walkable = false;
  from.AddNeighbor(gate);
  gate.AddNeighbor(to);
  // Added when the nodes and their links already exist below the same object.
  auto& search = graph.AddComponent<ArcadeIdle::Pathfinding::Pathfinding>();

  // Binds the gate as the level's Node before the block is made; the block is not handed its
  // waypoint in any other way.
  App().Service<Injection::Injector>().ContainerOf(*level)->Bind<ArcadeIdle::Pathfinding::Node>().ToInstance(gate);
  ResourceTriggerSink& sink = Sink(2);
  auto& block = Block<ArcadeIdle::Land::LandBlockPath>(&sink);
  harness.Step();
  // Shows that the way is closed first, so the path found after the purchase is due to the unlock.
  EXPECT_TRUE(search.FindPath({0, 0, 0}, {10, 0, 0}).empty());

  sink.ReceiveResource(*wood, 2);
  EXPECT_FALSE(block.Locked());
  // The delivery opened the waypoint within the call, and the search uses it without being
  // rebuilt.
  EXPECT_TRUE(gate.walkable);
  EXPECT_EQ(search.FindPath({0, 0, 0}, {10, 0, 0}).size(), 4u);
  EXPECT_EQ(unlocked, 1);
  harness.ExpectNoErrors();
}

TEST_F(LandTest, LoadedContentNamesTheBlockAndLinksItsActiveItems) {
  // Covers three placements of an item: directly below the block, on an inactive child, and nested
  // under a plain object.
  content.Put("templates/plot.json", R"({"name": "Plot", "components": [{"type": "LandBlock"}], "children": [
    {"name": "Crate", "components": [{"type": "LandItem"}]},
    {"name": "Off", "active": false, "components": [{"type": "LandItem"}]},
    {"name": "Shelf", "children": [{"name": "Jar", "components": [{"type": "LandItem"}]}]}
  ]})");
  auto plot = App().GetAssets().Load<Engine::Template>("templates/plot");
  Engine::SceneObject& copy = App().Instantiate(plot->Root());
  auto& block = *copy.GetComponent<LandBlock>();
  EXPECT_EQ(block.GetLandBlockName(), "Plot");
  // Crate and Jar. The inactive item is left out of the list, yet it still has the block as its
  // parent, as the loop below checks.
  ASSERT_EQ(block.LandItems().size(), 2u);
  EXPECT_EQ(&block.LandItems()[0]->GetSceneObject(), copy.Find("Crate"));
  EXPECT_EQ(&block.LandItems()[1]->GetSceneObject(), copy.Find("Shelf/Jar"));
  for (const char* path : {"Crate", "Off", "Shelf/Jar"}) {
    EXPECT_EQ(copy.Find(path)->GetComponent<LandItem>()->LandParent().Get(), &block) << path;
  }
  harness.ExpectNoErrors();
}

}  // namespace
