// The arcade-idle sample scene, opened by name and played only through the pointer: the on-screen stick walks the
// player to the mine, the beacon, the trees, the sawmill, the new field's sink and the shop, whose buy button is
// pressed; what the player sees changes (what is held, the beacon lit, the field raised, the walk bought, the goals
// done), and after a restart in the same data folder all of it is found again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "arcade_idle/checkpoint/checkpoint.h"
#include "arcade_idle/checkpoint/checkpoint_controller.h"
#include "arcade_idle/land/land_block.h"
#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/stats/stat.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "engine/device/pointer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "modules/views/view.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

using Engine::PointerAction;
using Engine::Vector2;
using Engine::Vector3;

// Plays one long session in which each stage needs what the one before it earned, so the order of
// the steps matters. The fixture composes the game and loads the scene, WalkTo and Tap turn goals
// into pointer events and step frames, and the lookups read the result from scene components by
// path or from data assets under home. Restart composes the game anew, so references taken before
// it belong to the earlier run and have to be looked up again.
constexpr const char* sceneName = "samples/arcade_idle";
constexpr const char* home = "samples/arcade_idle/data/";
/// Where the finger goes down for the stick, and how far it drags: within the stick's ring.
const Vector2 stickAt{540, 450};
// WalkTo scales a unit direction by this, so the stick is pushed equally far whichever way the
// player goes.
constexpr float drag = 120;

class ArcadeIdleSampleTest : public ::testing::Test {
 public:
  // Quits the application while the harness member still exists.
  ~ArcadeIdleSampleTest() override { harness.Quit(); }

 protected:
  ArcadeIdleSampleTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 3}) {
    Compose();
  }

  // The new run needs its types and its scene set up again, hence Compose once more.
  void Restart() {
    harness.Restart();
    Compose();
  }
  Engine::Application& App() { return harness.App(); }
  // Throws instead of returning null, so a wrong path ends the test with the path in its message.
  Engine::SceneObject& Find(const std::string& path) {
    Engine::Scene* scene = App().Scenes().ActiveScene();
    Engine::SceneObject* found = scene != nullptr ? scene->Find(path) : nullptr;
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return *found;
  }
  template <typename T>
  T& At(const std::string& path) {
    // The object must have a T, as the pointer is dereferenced directly.
    return *Find(path).GetComponent<T>();
  }
  float Held(const std::string& resource) {
    return At<ArcadeIdle::Player::PlayerStorage>("Character")
        .Resources()
        .Amount(*App().GetAssets().Load<ArcadeIdle::Resource::ResourceData>(home + resource));
  }
  ArcadeIdle::Checkpoint::CheckpointController& Goals() {
    return At<ArcadeIdle::Checkpoint::CheckpointController>("Goals");
  }
  bool Done(const std::string& goal) {
    // Reads the flag from the asset itself, which works because Load hands out the same object
    // that the running scene marks as completed.
    return App().GetAssets().Load<ArcadeIdle::Checkpoint::Checkpoint>(home + std::string("goals/") + goal)->completed;
  }
  ArcadeIdle::Stats::Stat& Speed() {
    return *App().GetAssets().Load<ArcadeIdle::Stats::Stat>(home + std::string("Speed"));
  }
  Vector3 Feet() { return Find("Character").GetTransform().Position(); }

  /// Drags the stick towards the object until the player's feet are within reach of it (on the ground), then lets
  /// go; false when maxSeconds pass first.
  bool WalkTo(const std::string& path, float reach = 0.4f, float maxSeconds = 20) {
    const Vector3 target = Find(path).GetTransform().Position();
    // Only x and z count, so a target's height does not keep the player from reaching it.
    return WalkTo(Vector2(target.x, target.z), reach, maxSeconds);
  }
  // Steers afresh each frame from where the feet are now, with world x and z mapped to screen x
  // and y: a target straight along +x puts the finger at 660, 450. Time is counted as 60 frames a
  // second.
  bool WalkTo(Vector2 target, float reach = 0.4f, float maxSeconds = 20) {
    Push(PointerAction::Down, stickAt);
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
      const Vector3 feet = Feet();
      const Vector2 towards = target - Vector2(feet.x, feet.z);
      // Checked before the direction is normalised, so with a positive reach a distance of zero
      // never gets to the division.
      if (glm::length(towards) < reach) {
        Push(PointerAction::Up, stickAt);
        harness.Step();
        return true;
      }
      Push(PointerAction::Move, stickAt + glm::normalize(towards) * drag);
      harness.Step();
    }
    // The finger is lifted on a timeout too, and a frame stepped to deliver it, so that the next
    // walk or tap starts with no press held.
    Push(PointerAction::Up, stickAt);
    harness.Step();
    return false;
  }
  /// Presses and releases the middle of a UI element.
  void Tap(const std::string& path) {
    const auto corners = At<Engine::RectTransform>(path).WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
    const Vector2 middle = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    Push(PointerAction::Down, middle);
    Push(PointerAction::Up, middle);
    harness.Step(2);
  }
  void Push(PointerAction action, Vector2 at) { App().GetPointer().Push({action, at}); }

  Testing::Harness harness;

 private:
  void Compose() {
    Engine::Application& app = App();
    Testing::ComposeGame(app);
    Testing::StartForSceneByName(app);
    app.Scenes().LoadScene(sceneName);
    // LoadScene only asks for the scene; these frames let it open and start before a test looks
    // anything up.
    harness.Step(3);
  }
};

TEST_F(ArcadeIdleSampleTest, PlayedThroughThePointerEveryStepIsDoneAndARestartFindsItAgain) {
  ASSERT_EQ(App().Scenes().ActiveScene()->Name(), sceneName);
  EXPECT_EQ(Goals().ActiveCheckpoint()->Name(), "take_crystals");

  ASSERT_TRUE(WalkTo("Mine"));
  harness.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(Held("crystal"), 5) << "the mine gave its crystals";
  EXPECT_EQ(Find("Character/Stack").ChildCount(), 5u) << "carried on the back";
  EXPECT_TRUE(Done("take_crystals"));

  ASSERT_TRUE(WalkTo("Beacon"));
  harness.StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(Held("crystal"), 0);
  EXPECT_FLOAT_EQ(At<ArcadeIdle::Trigger::ResourceTriggerSink>("Beacon").CurrentRequiredAmount(), 0)
      << "the beacon is paid";
  EXPECT_TRUE(Find("Beacon/Model/Light/Lamp").ActiveInHierarchy()) << "and lit";
  EXPECT_TRUE(Done("light_beacon"));

  for (const char* tree : {"Grove/Tree 1", "Grove/Tree 2", "Grove/Tree 3", "Grove/Tree 4"}) {
    ASSERT_TRUE(WalkTo(tree, 1.0f)) << tree;
    harness.StepSeconds(1.5f);
  }
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(Held("wood"), 8) << "two cuts of a unit from each of the four trees";

  ASSERT_TRUE(WalkTo("Sawmill"));
  harness.StepSeconds(5);
  EXPECT_FLOAT_EQ(Held("coin"), 4) << "the sawmill turns four wood into four coins";
  EXPECT_TRUE(Done("make_coins"));
  // Walks off and returns for a second batch: the coins go from 4 to 8 as the eight wood run out.
  ASSERT_TRUE(WalkTo(Vector2(1, 8)));
  ASSERT_TRUE(WalkTo("Sawmill"));
  harness.StepSeconds(5);
  EXPECT_FLOAT_EQ(Held("wood"), 0);
  EXPECT_FLOAT_EQ(Held("coin"), 8);

  // Kept as a reference so that the lock can be read before and after the coins are paid.
  auto& field = At<ArcadeIdle::Land::LandBlock>("Land/North Field");
  EXPECT_TRUE(field.Locked());
  // This walk is meant to fail, so it gets 4 s instead of the usual 20.
  EXPECT_FALSE(WalkTo(Vector2(0, 18), 0.4f, 4)) << "the ground ends before the field is raised";
  ASSERT_TRUE(WalkTo("Land Sink"));
  harness.StepSeconds(3);
  EXPECT_FALSE(field.Locked());
  EXPECT_TRUE(Find("Land/North Field").ActiveSelf()) << "the field has risen";
  // Of the 8 coins the field took 4; the other 4 pay for the faster walk below and leave 0.
  EXPECT_FLOAT_EQ(Held("coin"), 4);
  EXPECT_TRUE(Done("raise_field"));

  ASSERT_TRUE(WalkTo("Land/North Field/Shop"));
  // The panel has to be open before the tap, which aims at where the Buy button is on the screen.
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(At<Views::View>("Screens/Shop/Panel").IsVisible()) << "standing at the shop opens it";
  EXPECT_TRUE(Done("open_shop"));
  EXPECT_EQ(Speed().GetLevel(), 1);
  Tap("Screens/Shop/Panel/Card/Row/Buy");
  EXPECT_EQ(Speed().GetLevel(), 2) << "the buy button bought the faster walk";
  EXPECT_FLOAT_EQ(Held("coin"), 0);
  EXPECT_EQ(Goals().ActiveCheckpoint()->Name(), "done");
  harness.StepSeconds(1.5f);
  harness.ExpectNoErrors();

  Restart();
  ASSERT_EQ(App().Scenes().ActiveScene()->Name(), sceneName);
  EXPECT_FLOAT_EQ(Held("coin"), 0);
  EXPECT_FLOAT_EQ(Held("crystal"), 0);
  EXPECT_FLOAT_EQ(At<ArcadeIdle::Trigger::ResourceTriggerSink>("Beacon").CurrentRequiredAmount(), 0)
      << "the beacon stays paid";
  // Looked up again, since field refers to the run before the restart.
  EXPECT_FALSE(At<ArcadeIdle::Land::LandBlock>("Land/North Field").Locked()) << "the field stays raised";
  EXPECT_TRUE(Find("Land/North Field").ActiveSelf());
  EXPECT_EQ(Speed().GetLevel(), 2) << "the bought walk is kept";
  for (const char* goal : {"take_crystals", "light_beacon", "make_coins", "raise_field", "open_shop"}) {
    EXPECT_TRUE(Done(goal)) << goal;
  }
  EXPECT_EQ(Goals().ActiveCheckpoint()->Name(), "done");
  ASSERT_TRUE(WalkTo("Land/North Field/Shop")) << "the raised field can be walked on again";
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace PlayTesting
