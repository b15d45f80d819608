// The player's shooting and its bullets: rates, weapon modes and recoil through the real motor, bullets through
// real physics contacts, at 60 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/assets.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/shooting/player_shooter.h"
#include "gameplay/shooting/shootable.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/stat/stat_variable.h"
#include "tests/gameplay/support/fall_fixture.h"

namespace {

using Engine::Vector3;
using Skarvel::Player::PlayerShooter;
using Skarvel::Player::Shootable;
using Skarvel::Player::Shooter;
using Skarvel::Stat::StatVariable;

// The pointers refer to components in the scene and own nothing. Gun and muzzle hang under the
// player object, so none of them may be used after a test destroys that object.
struct Gun {
  FallTesting::Player player;
  PlayerShooter* shooter;
  Shooter* muzzle;
};

// Tests set up a gun or send a bullet off directly, step whole frames, and then judge by which
// bullets are still alive and what the mover or a drone's health shows.
class ShootingTest : public FallTesting::FallTest {
 protected:
  // The value is set on the loaded asset's own stat. Guns that are alive together in these tests
  // are therefore given equal rates.
  Engine::Ref<StatVariable> Stat(const char* name, float value) {
    auto variable = App().GetAssets().Load<StatVariable>(std::string("data/shoot_") + name);
    variable->stat->SetValue(value);
    return variable;
  }
  /// The player at position with a shooter whose muzzle hangs half a unit below it.
  Gun MakeGun(Vector3 position, float rate, bool withMover = true) {
    FallTesting::Player player = MakePlayer(position, withMover);
    Engine::SceneObject& muzzleObject = Object("Muzzle", position + Vector3(0, -0.5f, 0), player.object);
    auto& muzzle = muzzleObject.AddComponent<Shooter>();
    muzzle.shootPivot = &muzzleObject;
    Engine::SceneObject& gunObject = Object("Gun", position, player.object);
    // The object stays inactive until motor, mover, muzzle, template and stats are all set, so the
    // shooter never starts half configured.
    gunObject.SetActive(false);
    auto& shooter = gunObject.AddComponent<PlayerShooter>();
    shooter.Motor = player.motor;
    shooter.Mover = player.mover;
    shooter.shootableTemplate = App().GetAssets().Load<Engine::Template>("templates/bullet");
    shooter.startingShooter = &muzzle;
    shooter.shootSpeedStat = Stat("speed", 20);
    shooter.shootDistanceStat = Stat("distance", 10);
    shooter.shootPerSecondStat = Stat("rate", rate);
    gunObject.SetActive(true);
    return {player, &shooter, &muzzle};
  }
  std::vector<Shootable*> Bullets() {
    std::vector<Shootable*> bullets;
    for (Engine::SceneObject* root : Level().RootObjects()) {
      // A bullet that is being destroyed can still be listed among the roots, and counting it
      // would make a spent bullet look alive.
      if (root->IsDestroying()) continue;
      if (auto* bullet = root->GetComponent<Shootable>()) bullets.push_back(bullet);
    }
    return bullets;
  }
  /// A bullet of the template at position, sent off as a muzzle would.
  Engine::Ref<Engine::SceneObject> Fire(Vector3 position, Vector3 direction, float speed, float distance) {
    // The returned reference turns false once the bullet is destroyed, which is how tests see that
    // it ended. Init comes straight after the copy is made, before any frame can run on it.
    auto bullet = App().GetAssets().Load<Engine::Template>("templates/bullet");
    Engine::SceneObject& copy = App().Instantiate(bullet->Root(), position, Engine::Math::Identity());
    copy.GetComponent<Shootable>()->Init(direction, speed, distance);
    return Engine::Ref<Engine::SceneObject>(copy);
  }
  /// A drone: health on the root, a box collider on a child.
  Skarvel::Damageable::Damageable& Drone(Vector3 position, Vector3 size = {1, 1, 1}, float health = 1) {
    Engine::SceneObject& root = Object("Drone", position);
    // Health and hull are in place before the root is switched on, so the drone starts with the
    // health asked for.
    root.SetActive(false);
    auto& damageable = root.AddComponent<Skarvel::Damageable::Damageable>();
    damageable.health = health;
    Box("Hull", position, size, &root);
    root.SetActive(true);
    return damageable;
  }
  /// Frames at which new bullets appeared, stepping frames one by one.
  std::vector<int> ShotFrames(int frames) {
    // A frame is recorded when the number of live bullets grows, so several bullets fired together
    // count as one shot. Frames are numbered from 1.
    std::vector<int> at;
    std::size_t seen = Bullets().size();
    for (int frame = 1; frame <= frames; ++frame) {
      harness.Step();
      const std::size_t now = Bullets().size();
      if (now > seen) at.push_back(frame);
      seen = now;
    }
    return at;
  }
};

TEST_F(ShootingTest, HeldInTheAirItFiresAtTheStatRateAndOnAPlatformNotAtAll) {
  Box("Floor", {20, -0.5f, 0}, {4, 1, 4});
  // The floor's top is at y 0, so this player starts 0.01 above it and stands, while the other one
  // at x 0 has nothing beneath it.
  Gun standing = MakeGun({20, 0.01f, 0}, 4, false);
  MakeGun({0, 0, 0}, 4);
  Press();
  harness.Step();
  ASSERT_TRUE(Driver().LevelRunning());
  // At 4 shots a second the gap is 0.25 s, or 15 frames, so 80 frames have room for at least four
  // shots.
  const std::vector<int> shots = ShotFrames(80);

  ASSERT_GE(shots.size(), 4u);
  for (std::size_t i = 1; i < shots.size(); ++i) {
    EXPECT_GE(shots[i] - shots[i - 1], 15) << "every 0.25 s ...";
    EXPECT_LE(shots[i] - shots[i - 1], 16) << "... plus up to one frame";
  }
  for (Shootable* bullet : Bullets()) {
    // The standing gun is at x 20, so any bullet of its own would break this limit.
    EXPECT_LT(std::abs(bullet->GetTransform().Position().x), 1) << "every bullet is the falling player's";
  }
  // The standing gun does have a muzzle, so its silence is not for want of one.
  EXPECT_EQ(standing.shooter->ActiveShooters().size(), 1u);
  harness.ExpectNoErrors();
}

TEST_F(ShootingTest, ARateAtOrBelowZeroFiresNothing) {
  for (float rate : {0.0f, -4.0f}) {
    SCOPED_TRACE(rate);
    Gun gun = MakeGun({rate * 10, 0, 0}, rate);
    // The finger is never lifted in this test, so the second pass still has it held down from the
    // first.
    if (!Driver().LevelRunning()) Press();
    const std::vector<int> shots = ShotFrames(60);
    EXPECT_TRUE(shots.empty());
    App().Destroy(*gun.player.object);
    harness.Step();
  }
  harness.ExpectNoErrors();
}

// Two muzzles times three directions make the six bullets. The directions are measured from the
// distance covered over a few frames.
TEST_F(ShootingTest, DualAndSpreadShotTogetherFireSixBulletsAShotInThreeDirections) {
  Gun gun = MakeGun({0, 0, 0}, 4);
  harness.Step();
  gun.shooter->SetDualShot();
  gun.shooter->SetDualShot();
  gun.shooter->SetSpreadShot();
  harness.Step();
  ASSERT_EQ(gun.shooter->ActiveShooters().size(), 2u) << "a second dual shot leaves two muzzles";
  const float muzzleX = gun.muzzle->GetTransform().Position().x;
  EXPECT_NEAR(gun.shooter->ActiveShooters()[0]->GetTransform().Position().x - muzzleX, 0.1f, 1e-4f);
  EXPECT_NEAR(gun.shooter->ActiveShooters()[1]->GetTransform().Position().x - muzzleX, -0.1f, 1e-4f);

  Press();
  // References are collected on the very frame of the first shot, and the loop then stops, so a
  // second shot cannot add to the six.
  std::vector<Engine::Ref<Shootable>> bullets;
  for (int frame = 0; frame < 40 && bullets.empty(); ++frame) {
    harness.Step();
    for (Shootable* bullet : Bullets()) bullets.emplace_back(bullet);
  }
  ASSERT_EQ(bullets.size(), 6u);
  std::vector<Vector3> starts;
  starts.reserve(bullets.size());
  for (const auto& bullet : bullets) starts.push_back(bullet->GetTransform().Position());
  // Three frames are 0.05 s, well inside the half second that a range of 10 at speed 20 lasts, so
  // all six bullets are still flying.
  harness.Step(3);
  std::vector<float> sideways;
  for (std::size_t i = 0; i < bullets.size(); ++i) {
    const Vector3 way = Engine::Math::Normalized(bullets[i]->GetTransform().Position() - starts[i]);
    sideways.push_back(way.x);
    EXPECT_NEAR(way.z, 0, 1e-4f);
  }
  // Sorting removes any dependence on the order in which muzzles and directions fire.
  std::sort(sideways.begin(), sideways.end());
  const float side = std::sin(5 * Engine::Math::Deg2Rad);  // about 0.087
  // A unit direction turned 5 degrees away from straight down has sin 5° as its x. Each of the
  // three values appears twice, once for each muzzle.
  const std::vector<float> expected = {-side, -side, 0, 0, side, side};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(sideways[i], expected[i], 1e-3f) << i;
}

TEST_F(ShootingTest, RecoilKicksOnlyAFastFallAndNeverOnTopOfAWaitingKick) {
  struct Case {
    float knockback;  ///< Upward kick waiting in the mover when the shooter runs, units a second.
    float fallFor;    ///< Seconds of fall before the finger goes down.
    float expected;   ///< What waits in the mover right after the first shot.
  };
  // A fall of 0.02 s is too slow for recoil. After 0.5 s the shot adds 5. With 3 already waiting
  // the result stays 3, not 8.
  for (const Case& c : {Case{0, 0.02f, 0}, Case{0, 0.5f, 5}, Case{3, 0.5f, 3}}) {
    SCOPED_TRACE(c.knockback);
    SCOPED_TRACE(c.fallFor);
    // The x positions come out as 0.2, 5 and 305, different for each case. A rate of 100 makes the
    // gap 0.01 s, shorter than a frame, so the rate hardly delays the first shot.
    Gun gun = MakeGun({100 * c.knockback + 10 * c.fallFor, 0, 0}, 100);
    auto& knock = Object("Knock").AddComponent<FallTesting::EarlyHook>();
    bool armed = false;
    knock.frame = [&] {
      if (armed) gun.player.mover->AddVelocity({0, c.knockback, 0});
    };
    if (!Driver().LevelRunning()) StartLevel();
    harness.StepSeconds(c.fallFor);
    const float fall = gun.player.mover->CurrentVelocity().y;
    Press();
    // The kick is armed only after the fall, because adding it earlier would slow the very fall
    // the case needs.
    armed = c.knockback > 0;
    std::size_t before = Bullets().size();
    // Stepping stops on the frame of the first bullet, so the mover is read before a later frame
    // can change what waits there.
    for (int frame = 0; frame < 5 && Bullets().size() == before; ++frame) harness.Step();
    ASSERT_GT(Bullets().size(), before);
    EXPECT_NEAR(gun.player.mover->InternalVelocityAdd().y, c.expected, 1e-4f) << "falling at " << fall;
    Release();
    armed = false;
    App().Destroy(*gun.player.object);
    // The hook's function refers to this pass's gun, case and flag, so it must not run on into the
    // next pass.
    App().Destroy(knock.GetSceneObject());
    harness.Step();
  }
}

TEST_F(ShootingTest, ABulletDamagesTheDroneItHitsThroughItsPartsAndEndsOnAWall) {
  auto& drone = Drone({0, 0, 0});
  Box("Wall", {5, 0, 0}, {1, 1, 1});
  auto intoDrone = Fire({0, 3, 0}, {0, -1, 0}, 20, 10);
  auto intoWall = Fire({5, 3, 0}, {0, -1, 0}, 20, 10);
  // Each bullet has 2.5 units to go to the box's top at 0.5, which takes 0.125 s at speed 20. Its
  // range would last 0.5 s, so being gone after 0.3 s points to the contact.
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(intoDrone);
  EXPECT_FALSE(intoWall);
  EXPECT_EQ(drone.HealthFill(), 0);
  harness.ExpectNoErrors();
}

// The hulls span x -0.6 to -0.1 and 0.1 to 0.6, so a bullet falling at x 0 meets both across the
// narrow gap.
TEST_F(ShootingTest, ABulletDoesItsDamageOnceWhateverItTouchesInOneStep) {
  auto& left = Drone({-0.35f, 0, 0}, {0.5f, 0.2f, 1}, 2);
  auto& right = Drone({0.35f, 0, 0}, {0.5f, 0.2f, 1}, 2);
  auto bullet = Fire({0, 2, 0}, {0, -1, 0}, 20, 10);
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(bullet);
  // Which drone takes the hit is left open, so the sum is checked: 0.5 + 1 = 1.5, where damage to
  // both would give 1.
  EXPECT_FLOAT_EQ(left.HealthFill() + right.HealthFill(), 1.5f) << "one hit of 1 on health 2, and one untouched";
}

TEST_F(ShootingTest, ABulletFliesItsRangeAndEndsThereAndOneWithoutSpeedOrRangeEndsAtOnce) {
  struct Case {
    float speed;
    float distance;
    bool flies;
  };
  // Zero and negative values of speed and of range are each tried with the other value valid, so
  // each alone must end the bullet on the first frame.
  for (const Case& c :
       {Case{20, 10, true}, Case{0, 10, false}, Case{-20, 10, false}, Case{20, 0, false}, Case{20, -10, false}}) {
    SCOPED_TRACE(c.speed);
    SCOPED_TRACE(c.distance);
    auto bullet = Fire({0, 50, 0}, {0, -1, 0}, c.speed, c.distance);
    harness.Step();
    ASSERT_EQ(static_cast<bool>(bullet), c.flies);
    if (!c.flies) continue;
    // With the first step this makes 28 frames, or 0.4667 s, just short of the half second the
    // range lasts.
    harness.StepSeconds(0.45f);
    ASSERT_TRUE(bullet);
    // A linear range of 10 over half a second, up to one frame's step of 20 x 1/60 ahead.
    EXPECT_NEAR(bullet->GetTransform().Position().y, 50 - 20 * 0.4667f, 0.5f);
    // Six more frames bring the flight to about 0.57 s, past the end of its range.
    harness.StepSeconds(0.1f);
    EXPECT_FALSE(bullet);
  }
  harness.ExpectNoErrors();
}

}  // namespace
