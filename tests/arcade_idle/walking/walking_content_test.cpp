// The walking player's pieces and its look, named in content under their registered names and fields.
#include <gtest/gtest.h>

#include <filesystem>

#include "arcade_idle/player/player_animation.h"
#include "arcade_idle/player/player_animation_set.h"
#include "arcade_idle/player/player_effects.h"
#include "arcade_idle/player/player_input.h"
#include "arcade_idle/player/player_mover.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/stats/stat.h"
#include "engine/animation/register_types.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/scene/scene_object.h"
#include "modules/animation_states/register_types.h"
#include "modules/motor/register_types.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

using ArcadeIdle::Player::PlayerAnimation;
using ArcadeIdle::Player::PlayerAnimationSet;
using ArcadeIdle::Player::PlayerEffects;
using ArcadeIdle::Player::PlayerInput;
using ArcadeIdle::Player::PlayerMover;

// Writes a small assets folder to disk, loads it through the registered types and checks that what
// the JSON says arrives in the C++ members. The JSON names types and assets as strings, so the
// test registers the types before its first Load. Each test value starts in a file written by the
// constructor and is read back from the loaded animation set or the template's root object. The
// folder is declared before the harness and so outlives it.
class Content final : public Testing::TempFolder {
 public:
  Content() {
    // The folders are made first, so that the files put below have a place to go.
    for (const char* folder : {"animations", "data", "templates"}) std::filesystem::create_directories(Path() / folder);
    Put("build.json", R"({"scenes": []})");
    Put("animations/idle.json", R"({"type": "AnimationClip", "length": 1, "wrap": "Loop"})");
    Put("animations/run.json", R"({"type": "AnimationClip", "length": 1, "wrap": "Loop"})");
    Put("animations/swing.json", R"({"type": "AnimationClip", "length": 0.3})");
    // The one clip here with an event; the test counts it again after the clip has been reached
    // through the look's hitClip.
    Put("animations/hit.json",
        R"({"type": "AnimationClip", "length": 0.3, "events": [{"time": 0.1, "action": "Hit"}]})");
    Put("data/speed.json", R"({"type": "Stat", "defaultValue": 250, "currentValue": 250})");
    // Clips are referred to by their path in the assets folder without the extension, at two
    // depths: inside the list of blend children and inside the attack and hit entries.
    Put("data/look.json", R"({"type": "PlayerAnimationSet",
      "moveBlendTransition": {"children": [{"clip": "animations/idle", "threshold": 0},
                                           {"clip": "animations/run", "threshold": 1}]},
      "attackClip": {"clip": "animations/swing"}, "hitClip": {"clip": "animations/hit"}})");
    // PlayerAnimation is given by its full dotted name and the other parts by their short ones, so
    // both forms have to be found. walkTrail holds the name of a child object, not an asset path.
    Put("templates/walker.json", R"({"name": "Walker", "components": [
      {"type": "PlayerInput", "normalizeInput": true},
      {"type": "PlayerMover", "turnSpeed": 12, "speedStat": "data/speed", "gravity": [0, -10, 0]},
      {"type": "ArcadeIdle.Player.PlayerAnimation", "regularAnimationSet": "data/look", "moveSmoothing": 4},
      {"type": "PlayerEffects", "walkTrail": "Trail"}],
      "children": [{"name": "Trail", "components": [{"type": "ParticleSystem"}]}]})");
  }
};

TEST(WalkingContent, TheWalkerAndItsLookLoadUnderTheirNames) {
  Content content;
  Testing::Harness harness({.assets = content.Path()});
  auto& types = harness.App().Types();
  Engine::RegisterGraphicsTypes(types);
  Engine::RegisterPhysicsTypes(types);
  Engine::RegisterAnimationTypes(types);
  AnimationStates::RegisterAnimationStatesTypes(types);
  Motor::RegisterMotorTypes(types);
  ArcadeIdle::RegisterTypes(types);

  const auto look = harness.App().GetAssets().Load<PlayerAnimationSet>("data/look");
  EXPECT_EQ(look->moveBlendTransition.children.size(), 2u);
  // An assertion, not an expectation, because the next line reads through the clip.
  ASSERT_TRUE(look->hitClip.clip);
  EXPECT_EQ(look->hitClip.clip->events.size(), 1u);

  const Engine::SceneObject& walker = harness.App().GetAssets().Load<Engine::Template>("templates/walker")->Root();
  EXPECT_TRUE(walker.GetComponent<PlayerInput>()->normalizeInput);
  const auto* mover = walker.GetComponent<PlayerMover>();
  EXPECT_EQ(mover->turnSpeed, 12);
  // The path data/speed has become a reference to the loaded stat, whose file gives 250 as both
  // default and current value.
  EXPECT_EQ(mover->speedStat->CurrentValue(), 250);
  EXPECT_EQ(mover->gravity, Engine::Vector3(0, -10, 0));
  const auto* animation = walker.GetComponent<PlayerAnimation>();
  // Comparing the references shows that loading data/look twice yields the same object, not a
  // second copy.
  EXPECT_EQ(animation->regularAnimationSet, look);
  EXPECT_EQ(animation->moveSmoothing, 4);
  // The name "Trail" in the template has been resolved to a component on that child, so asking the
  // component for its object leads back to the name.
  EXPECT_EQ(walker.GetComponent<PlayerEffects>()->walkTrail->GetSceneObject().Name(), "Trail");
  harness.ExpectNoErrors();
}

}  // namespace
