// The sample's installer and land saving, loaded from content: the installer gives a path land block the waypoint
// beside it, so paying the block's sink raises the block and opens its waypoint; the lock state is saved, and after
// a restart the block stands unlocked in its place at once, its waypoint open and its sink gone.
#include <gtest/gtest.h>

#include "arcade_idle/land/land_block_path.h"
#include "arcade_idle/pathfinding/node.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/ui/register_types.h"
#include "shell/register_types.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace SoundTesting {
namespace {

// Writes an ore asset and a small land scene as JSON, loads the scene and follows one land block
// from locked to unlocked and across a restart. Compose registers the component types, loads the
// scene and runs a frame; the constructor calls it once, and the test calls it again after
// Restart. Field, Block and Walkable look their object up through level on each call, so they read
// whichever scene was loaded last.
class SampleInstallerTest : public SoundTest {
 protected:
  SampleInstallerTest() {
    content.Put("data/ore.json", R"({"type": "ResourceData", "resourceId": 1})");
    // The sink asks for 3 ore and hides once it has them. Field carries both the land block, whose
    // trigger is the sink, and a waypoint Node, but nothing in this scene links the two; that is
    // left to the installer. The land saver keeps its state under the key "land".
    content.Put("scenes/land.json", R"({"objects": [
      {"name": "Context", "components": [
        {"type": "SceneContext", "installers": ["data/sound_player_installer"], "componentInstallers": ["Context"]},
        {"type": "ArcadeIdleSampleInstaller"}]},
      {"name": "Sounds", "components": [{"type": "SoundManager"}]},
      {"name": "Sink", "tag": "Trigger", "components": [
        {"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
        {"type": "ResourceTriggerSink", "requiredResource": "data/ore", "requiredAmount": 3, "hideAfterSatisfy": true},
        {"type": "ResourceFillerView", "ui": "Sink/Panel", "requiredText": "Sink/Panel/Required",
         "fillImg": "Sink/Panel/Fill", "previewImg": "Sink/Panel/Preview"}],
       "children": [{"name": "Panel", "children": [
         {"name": "Required", "components": [{"type": "Text"}]},
         {"name": "Fill", "components": [{"type": "Image"}]},
         {"name": "Preview", "components": [{"type": "Image"}]}]}]},
      {"name": "Land", "components": [
        {"type": "LandManager", "landObjectsParent": "Land"},
        {"type": "LandBlocksEntity"},
        {"type": "LandEntitySaver", "key": "land"}],
       "children": [{"name": "Field", "position": [0, 0, 10], "components": [
         {"type": "LandBlockPath", "trigger": "Sink"}, {"type": "Node"}]}]}
    ]})");
    Compose();
  }

  // Types are registered before the load because the scene names its components by type. The
  // content is not written here, so a second call relies on what the constructor put there.
  void Compose() {
    auto& types = App().Types();
    Engine::RegisterGraphicsTypes(types);
    Engine::RegisterUiTypes(types);
    Engine::RegisterPhysicsTypes(types);
    Ostwick::RegisterTypes(types);
    ArcadeIdle::RegisterTypes(types);
    // Set anew on each call, so the lookups below do not go on using the scene from before a
    // restart.
    level = &Load("land");
    harness.Step();
  }
  // The lookup has to find the block while it is inactive too, since the first checks read it
  // while hidden.
  Engine::SceneObject& Field() { return *level->Find("Land/Field"); }
  ArcadeIdle::Land::LandBlockPath& Block() { return *Field().GetComponent<ArcadeIdle::Land::LandBlockPath>(); }
  bool Walkable() { return Field().GetComponent<ArcadeIdle::Pathfinding::Node>()->walkable; }

  Engine::Scene* level = nullptr;
};

TEST_F(SampleInstallerTest, APaidSinkRaisesTheBlockAndOpensItsWaypointAndARestartFindsItUnlocked) {
  EXPECT_TRUE(Block().Locked());
  EXPECT_FALSE(Field().ActiveSelf()) << "a locked block is hidden";
  EXPECT_FALSE(Walkable());

  auto& sink = *level->Find("Sink")->GetComponent<ArcadeIdle::Trigger::ResourceTriggerSink>();
  // Pays exactly the required amount in one go. No frame runs before the checks that follow, so
  // unlocking, showing the block and opening its waypoint must all happen within this call.
  sink.ReceiveResource(*App().GetAssets().Load<ArcadeIdle::Resource::ResourceData>("data/ore"), 3);
  EXPECT_FALSE(Block().Locked());
  EXPECT_TRUE(Field().ActiveSelf());
  EXPECT_TRUE(Walkable()) << "the installer gave the block its waypoint";
  // The block appears RiseDepth below its place and has not started to move, as no time has passed
  // yet.
  EXPECT_FLOAT_EQ(Field().GetTransform().LocalPosition().y, -ArcadeIdle::Land::LandBlock::RiseDepth);
  // Long enough for the whole rise, after which the local height is back at 0.
  harness.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(Field().GetTransform().LocalPosition().y, 0) << "risen into its place";
  harness.ExpectNoErrors();

  // The sink reference above belongs to the scene from before the restart, so the later checks
  // look everything up again.
  Restart();
  Compose();
  EXPECT_FALSE(Block().Locked()) << "the saved state is back";
  EXPECT_TRUE(Field().ActiveSelf());
  // Only the single frame in Compose has run, too short for a rise like the one above, so a block
  // restored from the save must skip the animation.
  EXPECT_FLOAT_EQ(Field().GetTransform().LocalPosition().y, 0) << "shown in its place at once";
  EXPECT_TRUE(Walkable());
  EXPECT_FALSE(level->Find("Sink")->ActiveSelf()) << "its sink stays hidden";
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace SoundTesting
