// Followers walk a path: the simple one at a constant speed from point to point, the complex one at a speed the
// nodes shape, stopping at trigger nodes, looping, announcing blocks; the aim turns to the next block's target.
#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "runner/follower/complex_path_follower.h"
#include "runner/follower/player_aim.h"
#include "runner/follower/simple_path_follower.h"
#include "runner/path/target.h"
#include "tests/runner/runner_fixture.h"

namespace RunnerTesting {
namespace {

using Engine::Vector3;
using Ostwick::PathCreator::ComplexPathFollower;
using Ostwick::PathCreator::SimplePathFollower;

// Expected distances, turns and easing are worked out from this step length, so it has to match
// the time one harness.Step() advances.
constexpr float frame = 1.0f / 60;

TEST_F(RunnerTest, ASimpleFollowerWalksAtItsSpeedAndSwitchesPointsWithinOneUnit) {
  // Two nodes 20 apart at resolution 20: points one unit apart, 0 to 19.
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 20}}}, 20);
  Engine::SceneObject& runner = harness.Object("Runner");
  auto& follower = runner.AddComponent<SimplePathFollower>();
  int ends = 0;
  follower.OnEndReached().Add([&] { ++ends; });
  // The follower is given no path, so it needs this frame to look one up. The start position is
  // read afterwards, and the check below measures only the next five frames.
  harness.Step();
  ASSERT_EQ(path.Positions().size(), 20u) << "found the scene's path by itself";
  const float start = runner.GetTransform().Position().z;
  harness.Step(5);
  // Five frames at 5 units a second: 5 * 5 / 60 is about 0.417 units. No speed is set here, so the
  // second 5 is the component's default.
  EXPECT_NEAR(runner.GetTransform().Position().z - start, 5 * 5 * frame, 1e-4f);
  // Heading for point 10 of 20 once within a unit of point 9.
  while (runner.GetTransform().Position().z <= 8.0f) harness.Step();
  // The relative position is the index of the point headed for over the number of points, 10 / 20.
  // A frame covers only about 0.083 units, so the loop ends just past z 8, well before the next
  // switch near 9.
  EXPECT_FLOAT_EQ(follower.RelativePosition(), 0.5f);

  // About 11 units remain, a little over two seconds of walking. The rest of the five seconds
  // shows that the end is not reported a second time.
  harness.StepSeconds(5);
  EXPECT_EQ(ends, 1);
  EXPECT_GT(runner.GetTransform().Position().z, 18) << "stops within a unit of the last point";
  EXPECT_LE(runner.GetTransform().Position().z, 19);
  // The end counts as exactly 1, whereas the last index alone would give 19 / 20 = 0.95.
  EXPECT_FLOAT_EQ(follower.RelativePosition(), 1);
  harness.ExpectNoErrors();
}

TEST_F(RunnerTest, ASimpleFollowerWithoutAPathLogsOneErrorAndStaysPut) {
  auto& follower = harness.Object("Runner").AddComponent<SimplePathFollower>();
  // Starting by hand and then running frames gives the missing path several chances to be noticed,
  // yet the count below must stay at one.
  follower.StartFollowPath();
  harness.Step(3);
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), 1);
  EXPECT_EQ(follower.GetTransform().Position(), Vector3(0, 0, 0));
}

class ComplexFollowerTest : public RunnerTest {
 protected:
  // Adds a follower at 6 units a second, which is 0.1 unit a frame while the speed multiplier is
  // 1. It does not start the walk, so a test can set modes, looping and listeners first.
  ComplexPathFollower& Follower(Ostwick::PathCreator::Path& path) {
    auto& follower = harness.Object("Runner").AddComponent<ComplexPathFollower>();
    follower.path = path;
    follower.moveSpeed = 6;
    return follower;
  }
};

TEST_F(ComplexFollowerTest, ANodeThatOverridesTheSpeedIsEasedIntoAndKept) {
  // The last node lies far off so that node 1 stays the active one throughout the easing. The 22
  // frames checked cover at most 22 * 0.2 = 4.4 units, even at double speed.
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 2}, {0, 0, 40}}}, 10);
  NodeAt(path, 1).overrideSpeed = true;
  NodeAt(path, 1).speedMultiplier = 2;
  auto& follower = Follower(path);
  follower.StartFollowPath();
  while (follower.ActiveNodeComplex().Get() != &NodeAt(path, 1)) harness.Step();
  // The frame that makes the node active still has the old multiplier; easing begins with the next
  // one.
  EXPECT_FLOAT_EQ(follower.SpeedMultiplier(), 1);
  harness.Step(6);
  // Six frames add 6 * 5 / 60 = 0.5, giving 1.5. Six more reach 2, and the ten after that would
  // overshoot if the value were not held at the node's multiplier.
  EXPECT_NEAR(follower.SpeedMultiplier(), 1 + 6 * 5 * frame, 1e-4f) << "5 a second";
  harness.Step(6);
  EXPECT_FLOAT_EQ(follower.SpeedMultiplier(), 2) << "after 0.2 seconds";
  harness.Step(10);
  EXPECT_FLOAT_EQ(follower.SpeedMultiplier(), 2);
}

TEST_F(ComplexFollowerTest, AStoppingTriggerStopsOnceButATriggerOnTheFirstNodeDoesNotHoldTheStart) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 3}, {0, 0, 6}}}, 10);
  NodeAt(path, 0).isTrigger = true;
  NodeAt(path, 1).isTrigger = true;
  NodeAt(path, 1).triggerIndex = 7;
  auto& follower = Follower(path);
  std::vector<int> reached;
  follower.onTriggerReached.Add([&](Ostwick::PathCreator::NodeComplex& node) { reached.push_back(node.triggerIndex); });

  follower.StartFollowPath();
  // No frame has run yet, so the first node's trigger is reported from within StartFollowPath
  // itself. Its index was left at the default of 0.
  EXPECT_EQ(reached, std::vector<int>{0});
  EXPECT_TRUE(follower.Follow()) << "the start keeps it moving";
  // Two seconds would cover 12 units, twice the length of the path, so a follower that ignored the
  // trigger would be far beyond the range checked below.
  harness.StepSeconds(2);
  EXPECT_EQ(reached, (std::vector<int>{0, 7}));
  EXPECT_FALSE(follower.Follow());
  const float stoppedAt = follower.GetTransform().Position().z;
  // Nodes 0 and 1 lie at z 0 and 3, which puts the midpoint at 1.5. Even with the tolerance, the
  // stop comes before node 1 itself.
  EXPECT_NEAR(stoppedAt, 1.5f, 0.7f) << "where node 1 becomes the closer one";
  harness.Step(10);
  EXPECT_EQ(follower.GetTransform().Position().z, stoppedAt);
}

TEST_F(ComplexFollowerTest, ALoopingFollowerReportsTheEndAndGoesOnFromTheFirstPointInTheSameFrame) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 3}}}, 10);
  auto& follower = Follower(path);
  follower.loop = true;
  int ends = 0;
  float atEnd = -1;
  follower.OnEndReached().Add([&] {
    ++ends;
    // The position has to be taken inside the callback: by the time Step() returns, the follower
    // has already jumped back to the start.
    atEnd = follower.GetTransform().Position().z;
  });
  follower.StartFollowPath();
  while (ends == 0) harness.Step();
  EXPECT_FLOAT_EQ(atEnd, path.Positions().back().z);
  EXPECT_TRUE(follower.Follow());
  // One frame moves 0.1 unit, so anything below 0.2 means that it restarted during the frame that
  // reported the end.
  EXPECT_LT(follower.GetTransform().Position().z, 0.2f) << "back at the start and moving on";
  EXPECT_LT(follower.RelativePosition(), 0.2f);
}

TEST_F(ComplexFollowerTest, ItAnnouncesEachNewBlockAheadAndItsAimTurnsToTheTargetThere) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 4}}, {{0, 0, 8}, {0, 0, 30}}}, 10);
  Engine::SceneObject& second = *path.GetSceneObject().Find("Block 2");
  // The target hangs under Block 2 because the aim looks for it in the block announced. At x 6 it
  // lies well off the path, so aiming at it needs a visible turn.
  harness.Object("Target", &second).GetTransform().SetPosition({6, 0, 20});
  second.Find("Target")->AddComponent<Ostwick::PathCreator::Target>();
  auto& follower = Follower(path);
  // As a child of the follower, the aim has a local rotation of identity when it looks straight
  // on, which the last check relies on.
  auto& aim = harness.Object("Aim", &follower.GetSceneObject()).AddComponent<Ostwick::PathCreator::PlayerAim>();
  std::vector<std::string> announced;
  follower.onApproachingBlock.Add(
      [&](Ostwick::PathCreator::Block* block) { announced.push_back(block->GetSceneObject().Name()); });
  harness.Step();
  follower.StartFollowPath();

  while (!aim.HasTarget() && follower.Follow()) harness.Step();
  // The block the walk starts in is not announced, only the one ahead.
  EXPECT_EQ(announced, std::vector<std::string>{"Block 2"});
  harness.StepSeconds(0.5f);
  const Vector3 facing = aim.GetTransform().Forward();
  // A sideways part of 0.2 in a unit vector is a turn of about 11.5 degrees from straight ahead.
  EXPECT_GT(facing.x, 0.2f) << "turned towards the target, to the right and ahead";

  while (follower.GetTransform().Position().z < 19.5f) harness.Step();
  // Two more seconds take the follower beyond the target's z of 20 and leave the aim time to swing
  // back.
  harness.StepSeconds(2);
  EXPECT_LT(Engine::Math::Angle(aim.GetTransform().LocalRotation(), Engine::Math::Identity()), 1.0f)
      << "straight on once the target is no longer ahead";
  harness.ExpectNoErrors();
}

TEST_F(ComplexFollowerTest, TurningModesTurnTowardsThePathAheadAtTheirOwnRates) {
  using Mode = ComplexPathFollower::FollowRotation;
  struct Case {
    Mode mode;
    float degreesAfterHalfASecond;  ///< Of the turn from +z towards the path's +x.
  };
  // Forward at its rotationSpeed of 60 degrees a second; a hard turn at 20 times the speed multiplier.
  const Case cases[] = {{Mode::None, 0}, {Mode::Forward, 30}, {Mode::HardTurn, 10}};
  harness.Step();  // the first frame of a run takes no time
  for (const auto& [mode, degrees] : cases) {
    auto& path = MakePath({{{0, 0, 0}, {20, 0, 0}}}, 20);
    auto& follower = Follower(path);
    follower.followRotation = mode;
    follower.rotationSpeed = 60;
    follower.StartFollowPath();
    // Thirty frames are half a second: 60 * 0.5 = 30 degrees for Forward and 20 * 1 * 0.5 = 10 for
    // HardTurn. Both fall short of the full 90, so the rate is measured and not the final facing.
    harness.Step(30);
    EXPECT_NEAR(Engine::Math::Angle(follower.GetTransform().Rotation(), Engine::Math::Identity()), degrees, 0.05f)
        << static_cast<int>(mode);
    // The angle above has no sign, so a turn the wrong way would pass it; this check tells the two
    // apart.
    EXPECT_GE(follower.GetTransform().Forward().x, 0) << "towards the path, not away";
    // Runner and path both go before the next case, which builds its own pair under the same
    // names.
    App().DestroyImmediate(follower.GetSceneObject());
    App().DestroyImmediate(path.GetSceneObject());
  }
}

TEST_F(ComplexFollowerTest, TheNormalModeStepsTheUpVectorTowardsThePathsNormals) {
  auto& path = MakePath({{{0, 0, 0}, {20, 0, 0}}}, 20);
  NodeAt(path, 1).GetTransform().SetRotation(Engine::Math::Euler({0, 0, 90}));  // its up is -x
  auto& follower = Follower(path);
  follower.followRotation = ComplexPathFollower::FollowRotation::Normal;
  harness.Step();  // the first frame of a run takes no time
  follower.StartFollowPath();
  harness.Step();
  const float first = Engine::Math::Angle(follower.GetTransform().Up(), Vector3(0, 1, 0));
  EXPECT_GT(first, 0);
  // Moving the tip of a unit vector by 1/60 turns it by at most about 0.95 degrees, which is under
  // this limit.
  EXPECT_LT(first, 1.5f) << "a step of 1/60 of the vector, not a turn onto the normal";
  while (follower.Follow()) harness.Step();
  EXPECT_LT(Engine::Math::Angle(follower.GetTransform().Up(), path.Normals().back()), 1.0f);
}

TEST_F(ComplexFollowerTest, SettingTheRelativePositionPutsTheObjectOnItsPointStoodUpAlongTheNormal) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 20}}}, 10);
  // Both nodes are rolled so that every normal is -x, which an object left at its default up of +y
  // cannot match by chance.
  for (std::size_t n = 0; n < 2; ++n) NodeAt(path, n).GetTransform().SetRotation(Engine::Math::Euler({0, 0, 90}));
  auto& complex = Follower(path);
  complex.relativePosition = 0.5f;
  complex.SetRelativePosition();
  ASSERT_EQ(path.Positions().size(), 10u);
  // 0.5 * 10 points gives index 5. A relative position of 1 would give 10, one past the end, and
  // so is held to index 9.
  EXPECT_EQ(complex.GetTransform().Position(), path.Positions()[5]);
  EXPECT_LT(Engine::Math::Angle(complex.GetTransform().Up(), Vector3(-1, 0, 0)), 0.01f);
  complex.relativePosition = 1;
  complex.SetRelativePosition();
  EXPECT_EQ(complex.GetTransform().Position(), path.Positions().back()) << "the last point at most";

  auto& simple = harness.Object("Simple").AddComponent<SimplePathFollower>();
  simple.path = path;
  simple.SetRelativePosition();
  EXPECT_EQ(simple.GetTransform().Position(), path.Positions()[0]);
  EXPECT_LT(Engine::Math::Angle(simple.GetTransform().Up(), Vector3(-1, 0, 0)), 0.01f);
}

TEST_F(ComplexFollowerTest, APlainNodeOnItsPathIsLoggedOnceAndTheFollowerStaysIdle) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 5}}}, 10);
  Engine::SceneObject& plain = harness.Object("Plain", path.GetSceneObject().Find("Block 1"));
  plain.GetTransform().SetPosition({0, 0, 9});
  // A NodeBase is not the NodeComplex this follower works with, and under Block 1 it becomes part
  // of the path.
  plain.AddComponent<Ostwick::PathCreator::NodeBase>();
  auto& follower = Follower(path);
  follower.StartFollowPath();
  // The second start meets the same node again and must not log a second error.
  follower.StartFollowPath();
  harness.Step(10);
  EXPECT_FALSE(follower.Follow());
  EXPECT_EQ(follower.GetTransform().Position(), Vector3(0, 0, 0));
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace RunnerTesting
